/*
 * Puts up a simple screen: a camera, an event system and a canvas with the scene's name, title and
 * description. Any scene but MainMenu also gets a button that asks the game manager to load the
 * main menu. Under autoplay a small component on the same canvas presses that button by its object
 * name, so the name "MenuButton" has to match in both places.
 */
#include "game/scenes/PlaceholderScene.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTest.h"
#include "game/core/Autoplay.h"
#include "game/core/GameManager.h"
#include "game/scenes/CoreTemplates.h"
#include "game/ui/UiKit.h"

namespace game {

using engine::TextAnchor;

namespace {

// Under --autoplay, a screen that is not built yet is passed by tapping its way back to the menu,
// so a bot run from a fresh data folder can still reach the modes that exist.
class PlaceholderPasser : public engine::Component {
public:
    void Update() override {
        // Unscaled time keeps the wait running even when the game's time scale is zero.
        waited += engine::Time::unscaledDeltaTime();
        // The result of Click is kept, so a tap that returns false is tried again on the next
        // update, and none follow one that returns true.
        if (!tapped && waited > 1.0f) tapped = engine::UiTest::Click("MenuButton");
    }

private:
    float waited = 0.0f;
    bool tapped = false;
};

}  // namespace

void PlaceholderScene::Build(const std::string& sceneName, const std::string& title,
                             const std::string& description) {
    CoreTemplates::EnsureGameManager();
    engine::GameObject* cameraObject = engine::GameObject::Create("Main Camera");
    cameraObject->tag = "MainCamera";
    cameraObject->AddComponent<engine::Camera>()->backgroundColor = UiKit::kNavy;
    engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();

    engine::GameObject* canvas = UiKit::Canvas("Canvas", 0);
    engine::Transform& root = canvas->transform();
    UiKit::Panel(root, "Backdrop", {0, 0}, {1, 1}, UiKit::kNavy);
    UiKit::Panel(root, "PitchBand", {0, 0}, {1, 0.18f}, UiKit::kPitch);
    UiKit::Label(root, "SceneName", sceneName, 22, UiKit::kGold, TextAnchor::UpperLeft, {0.04f, 0.86f},
                 {0.6f, 0.96f});
    engine::Text* heading = UiKit::Label(root, "Title", "<b>" + title + "</b>", 58, UiKit::kWhite,
                                         TextAnchor::MiddleCenter, {0.08f, 0.56f}, {0.92f, 0.76f});
    heading->SetBold(true);
    UiKit::Label(root, "Description", description, 28, UiKit::kMist, TextAnchor::UpperCenter, {0.14f, 0.3f},
                 {0.86f, 0.54f});
    if (sceneName != "MainMenu") {
        UiKit::Button(root, "MenuButton", "Main menu", {0.5f, 0.09f}, {320, 72}, UiKit::kGold, [] {
            // The manager is looked up when the button is pressed, not when it is built; with
            // none, the press does nothing.
            if (GameManager::manager) GameManager::manager->LoadSceneWithName("MainMenu", false);
        });
        if (Autoplay::Enabled()) canvas->AddComponent<PlaceholderPasser>();
    }
}

}  // namespace game
