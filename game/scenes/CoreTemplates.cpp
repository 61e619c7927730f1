/*
 * Describes the core's shared objects as templates, each a name and a function that fills an empty
 * root when an instance is made. EnsureGameManager creates the one GameManager and hands it these
 * templates, along with two from FrontendTemplates, so the manager can make the objects when it
 * needs them. Both loading overlays come from the same Overlay function and differ in name alone.
 * Sort orders are shared knowledge here: the message box at 900 stays under the overlays at 1000.
 */
#include "game/scenes/CoreTemplates.h"

#include <array>

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/AdvertBot.h"
#include "game/core/Autoplay.h"
#include "game/core/EffectSound.h"
#include "game/core/GameManager.h"
#include "game/core/LoadingScreen.h"
#include "game/core/SystemMessager.h"
#include "game/scenes/FrontendTemplates.h"
#include "game/ui/UiKit.h"

namespace game::CoreTemplates {

using engine::GameObject;
using engine::TextAnchor;
using engine::Vector2;

engine::Template MessageBox() {
    return {"SystemMessage", [](GameObject& root) {
                GameObject* canvas = UiKit::Canvas("MessageCanvas", 900, &root.transform());
                // The box hangs on a single point 12% up the screen and gets its size from the
                // offsets: 760 by 68 units, whatever the screen's width.
                engine::Image* box =
                    UiKit::Panel(canvas->transform(), "MessageBox", {0.5f, 0.12f}, {0.5f, 0.12f},
                                 UiKit::kNavyGlass, 30.0f, {-380, -34}, {380, 34});
                engine::Text* text = UiKit::Label(box->transform(), "MessageText", "", 26, UiKit::kWhite,
                                                  TextAnchor::MiddleCenter);
                // The messager sits on the root and not on the canvas, and reaches the label
                // through messageBoxT.
                auto* messager = root.AddComponent<SystemMessager>();
                messager->messageBoxT = text;
            }};
}

namespace {

// One loading picture: a colour wash, the game's name and a tip.
void AddLoadingPicture(engine::Transform& parent, int index, engine::Vector4 wash, const char* tip) {
    // Covers the whole parent, so a picture hides whatever lies behind it; the washes passed in
    // are fully opaque for that reason.
    engine::Image* picture = UiKit::Panel(parent, "Picture" + std::to_string(index), {0, 0}, {1, 1}, wash);
    UiKit::Panel(picture->transform(), "Stripe", {0, 0.46f}, {1, 0.54f}, {1, 1, 1, 0.06f});
    engine::Text* title = UiKit::Label(picture->transform(), "Title", "<b>STOPPAGE TIME</b>", 72,
                                       UiKit::kWhite, TextAnchor::MiddleCenter, {0, 0.5f}, {1, 0.75f});
    title->SetBold(true);
    UiKit::Label(picture->transform(), "Tip", tip, 26, UiKit::kMist, TextAnchor::MiddleCenter, {0.1f, 0.2f},
                 {0.9f, 0.4f});
    UiKit::Label(picture->transform(), "Loading", "Loading...", 24, UiKit::kGold, TextAnchor::LowerRight,
                 {0.6f, 0.04f}, {0.97f, 0.12f});
}

// The function runs when an instance is made, after this call has returned, so sortOrder is
// captured by value.
engine::Template Overlay(const char* name, int sortOrder) {
    return {name, [sortOrder](GameObject& root) {
                // The pictures are direct children of the overlay, so LoadingScreen picks one of them.
                const std::array<const char*, 4> tips = {
                    "Swipe further for more power, and aim low to beat the keeper.",
                    "Draw your free kick over the wall: a bending stroke curls the ball.",
                    "Tired legs miss chances. Rest your squad between matches.",
                    "A goal in stoppage time counts as much as any other.",
                };
                const std::array<engine::Vector4, 4> washes = {{{0.04f, 0.1f, 0.22f, 1},
                                                                {0.05f, 0.22f, 0.12f, 1},
                                                                {0.18f, 0.06f, 0.1f, 1},
                                                                {0.08f, 0.08f, 0.1f, 1}}};
                // The count has to match both arrays above: a fifth picture needs a fifth tip, a
                // fifth wash and a new limit here. Each picture gets a canvas of its own at the
                // same sort order, as one of them is meant to be seen at a time.
                for (int i = 0; i < 4; ++i) {
                    GameObject* holder =
                        UiKit::Canvas("Picture" + std::to_string(i), sortOrder, &root.transform());
                    AddLoadingPicture(holder->transform(), i, washes[static_cast<size_t>(i)],
                                      tips[static_cast<size_t>(i)]);
                }
                // Added after the pictures, so they are already children of the root when the
                // component looks for them.
                root.AddComponent<LoadingScreen>();
            }};
}

}  // namespace

// Holds the same four pictures as the tutorial's overlay; the separate name tells the two apart in
// the scene.
engine::Template LoadingOverlay() {
    return Overlay("Loading", 1000);
}
engine::Template TutorialLoadingOverlay() {
    return Overlay("TutorialLoading", 1000);
}

engine::Template TrainingMusic() {
    return {"TrainingMusic", [](GameObject& root) {
                // Made once per run (ahead, from the start); the loop is seamless, so it can play
                // through every lesson.
                auto* source = root.AddComponent<engine::AudioSource>();
                // The clip is taken when an instance is built, not when the template is handed to
                // the manager, so a run that never makes this object does not ask for the theme
                // here.
                source->clip = EffectSound::Take(EffectSound::kTrainingTheme);
                // The lessons never play the menu's theme (its opening is kept for the way back).
                EffectSound::Release(EffectSound::kMenuTheme);
                source->loop = true;
                source->group = engine::AudioGroup::Music;
                source->volume = 0.7f;
                source->playOnAwake = true;
            }};
}

// Can be called at the start of any scene: once GameManager::manager is set, further calls return
// at once, so there is no second manager and the templates are not assigned again.
void EnsureGameManager() {
    if (GameManager::manager) return;
    GameObject* go = GameObject::Create("GameManager");
    auto* gm = go->AddComponent<GameManager>();
    // These fields receive descriptions, not live objects; nothing is on screen until the manager
    // makes an instance.
    gm->loadingPrefab = LoadingOverlay();
    gm->tutoLoadingP = TutorialLoadingOverlay();
    gm->systemMessageP = MessageBox();
    gm->trainingMusicP = TrainingMusic();
    gm->admobP = FrontendTemplates::Adverts();
    gm->rateUsP = FrontendTemplates::RateUsPrompt();
    // The bot's advert answers live with the manager, so they hold in every scene.
    if (Autoplay::Enabled()) go->AddComponent<AdvertBot>();
}

}  // namespace game::CoreTemplates
