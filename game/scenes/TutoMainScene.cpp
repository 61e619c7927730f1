/*
 * Builds the short introduction shown before a lesson: a coach on the pitch, a card with the
 * lesson's text, and a button to go on. Both coaches and a black cover are built hidden, and
 * MainTuto receives pointers to them, to the card's lesson text and to the fade animator, so that
 * it can pick what to show. The lesson number is read once from the game manager and here only
 * chooses the card's description. Unlike the training ground, positions are in world coordinates,
 * with no set-piece frame.
 */
#include "game/scenes/TutoMainScene.h"

#include "engine/animation/AnimationLoader.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/HumanoidLook.h"
#include "engine/animation/HumanoidRig.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/Autoplay.h"
#include "game/core/GameManager.h"
#include "game/core/PitchGeometry.h"
#include "game/penalty/BallScript.h"
#include "game/pitch/Stadium.h"
#include "game/scenes/CoreTemplates.h"
#include "game/training/MainTuto.h"
#include "game/training/TrainingAnimators.h"
#include "game/training/TrainingBot.h"
#include "game/ui/UiKit.h"

namespace game {

using engine::GameObject;
using engine::TextAnchor;
using engine::Vector3;
using engine::Vector4;

namespace {

// The coach stands 17 in front of the goal line, and the camera values follow from his place, so
// changing this one moves the whole shot. The camera is 4.6 behind him and aims right of him: at
// his depth the middle of the view is at x 0.4 + 0.5 * 4.6 / 7.6, about 0.7, while he is at -0.75.
// That leaves the right half free for the card.
constexpr float kCoachZ = PitchGeometry::kGoalLineZ - 17.0f;
const Vector3 kCameraAt{0.4f, 1.55f, kCoachZ - 4.6f};
const Vector3 kCameraLooksAt{0.9f, 1.25f, kCoachZ + 3.0f};
const Vector3 kCoachAt{-0.75f, 0.0f, kCoachZ};

// What differs between the two coaches. It is filled by position in Build, so a change in the
// order of the fields must be made there too.
struct CoachLook {
    const char* name;
    Vector4 tracksuit;
    Vector4 trim;
    int hair;
    int beard;
};

// Makes a new controller at each call, with one looping state so that the coach keeps moving while
// the card is read. defaultState is matched by name to the state added below it, and Compile comes
// last, when the layer is complete.
std::shared_ptr<engine::AnimatorController> CoachIdle() {
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->name = "Coach";
    engine::AnimatorLayer& base = controller->AddLayer("Base");
    base.defaultState = "Idle";
    base.AddState("Idle", engine::AnimationLoader::LoadClip("clips/idle.json")).loop = true;
    controller->Compile();
    return controller;
}

// A coach in his tracksuit, turned a little toward the camera, hidden until the lesson is his.
GameObject* BuildCoach(const CoachLook& look, bool withBall) {
    GameObject* coach = GameObject::Create(look.name);
    coach->transform().SetPosition(kCoachAt);
    // At 180 degrees he would look straight back along the pitch. The camera is 1.15 to his side
    // and 4.6 away, about 14 degrees off that line, so 165 turns him almost exactly to it.
    coach->transform().SetEulerAngles({0.0f, 165.0f, 0.0f});
    engine::HumanoidLook body;
    body.shirtColour = look.tracksuit;
    body.shortsColour = look.tracksuit;
    body.socksColour = look.trim;
    body.numberColour = look.trim;
    body.backNumber = 0;
    body.hairType = look.hair;
    body.beardType = look.beard;
    body.hairColour = engine::HumanoidLook::HairColour(2);
    // Copied after the hair colour is set, so beard and hair match.
    body.beardColour = body.hairColour;
    engine::HumanoidRig::Create("Model", body, &coach->transform());
    coach->AddComponent<engine::Animator>()->SetRuntimeAnimatorController(CoachIdle());
    if (withBall) {
        GameObject* ball = GameObject::Create("Ball", &coach->transform());
        // Local to the coach, so the ball turns with him, and raised by its radius to rest on the
        // ground. It is only a mesh, with no collider or body.
        ball->transform().SetLocalPosition({0.35f, BallScript::kRadius, 0.45f});
        ball->AddComponent<engine::MeshRenderer>(engine::Primitives::Sphere(BallScript::kRadius, 20, 14),
                                                 engine::Material::Lit({0.97f, 0.97f, 0.95f, 1.0f}));
    }
    coach->SetActive(false);
    return coach;
}

// Any number other than the penalty lesson gets the free-kick text, including the 0 used when
// there is no game manager.
const char* LessonDescription(int tutoNum) {
    if (tutoNum == MainTuto::kPenaltyLesson)
        return "Swipe to aim, hold to power up,\nand hit the three targets in the goal.";
    return "Draw the ball's path with your finger\nand send it through the target in the goal.";
}

void BuildCard(engine::Transform& canvas, MainTuto& intro, int tutoNum) {
    engine::Image* card =
        UiKit::Panel(canvas, "LessonCard", {0.46f, 0.2f}, {0.96f, 0.8f}, UiKit::kNavyGlass, 26.0f);
    engine::Transform& root = card->transform();
    UiKit::Panel(root, "Accent", {0.06f, 0.86f}, {0.2f, 0.875f}, UiKit::kGold, 2.0f);
    engine::Text* camp = UiKit::Label(root, "Camp", "<b>TRAINING CAMP</b>", 22, UiKit::kGold,
                                      TextAnchor::MiddleLeft, {0.06f, 0.76f}, {0.94f, 0.85f});
    camp->SetBold(true);
    // Left empty here and passed to MainTuto through intro.lessonText, while the description below
    // is fixed when the card is built.
    engine::Text* lesson = UiKit::Label(root, "LessonText", "", 38, UiKit::kWhite, TextAnchor::MiddleLeft,
                                        {0.06f, 0.52f}, {0.94f, 0.74f});
    lesson->SetBold(true);
    intro.lessonText = lesson;
    UiKit::Label(root, "Description", LessonDescription(tutoNum), 24, UiKit::kMist, TextAnchor::UpperLeft,
                 {0.06f, 0.24f}, {0.94f, 0.5f});
    // intro is captured by reference; it is a component of the canvas that holds this card, so it
    // lasts as long as the button.
    UiKit::Button(root, MainTuto::kNextButton, "Let's go!", {0.5f, 0.13f}, {280, 70}, UiKit::kGold,
                  [&intro] { intro.NextButton(); });
}

}  // namespace

void TutoMainScene::Build() {
    CoreTemplates::EnsureGameManager();
    const int tutoNum = GameManager::manager ? GameManager::manager->tutoNum : 0;
    Stadium::Options options;
    options.streamFans = 500;
    const Stadium::Parts stadium = Stadium::Build(options);
    // The stadium may give no camera; the scene is then built without setting up the view.
    if (stadium.camera) {
        stadium.camera->transform().SetPosition(kCameraAt);
        stadium.camera->transform().LookAt(kCameraLooksAt);
        stadium.camera->fieldOfView = 40.0f;
    }
    GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();

    GameObject* canvas = UiKit::Canvas("TutoMainCanvas", 10);
    auto* intro = canvas->AddComponent<MainTuto>();
    auto* fader = canvas->AddComponent<engine::Animator>();
    fader->SetRuntimeAnimatorController(TrainingAnimators::IntroFade());
    intro->animator = fader;
    // Both coaches stand on the same spot, so no more than one should be active at a time. The
    // free-kick coach has the ball beside him, the penalty coach has none.
    intro->coach1 = BuildCoach({"FreekickCoach", {0.08f, 0.12f, 0.3f, 1}, UiKit::kGold, 1, 1}, true);
    intro->coach2 = BuildCoach({"PenaltyCoach", {0.12f, 0.12f, 0.14f, 1}, UiKit::kRed, 0, 3}, false);
    BuildCard(canvas->transform(), *intro, tutoNum);

    // Over everything, and hidden unless the lesson asks for it.
    GameObject* coverCanvas = UiKit::Canvas("FadeCanvas", 50);
    // Fully opaque black over the whole screen. Its canvas is given 50 against the card's 10, so
    // it covers the card as well once it is switched on.
    engine::Image* cover = UiKit::Panel(coverCanvas->transform(), "FadeCover", {0, 0}, {1, 1}, {0, 0, 0, 1});
    cover->gameObject().SetActive(false);
    intro->fadeScreen = cover;
    if (Autoplay::Enabled()) GameObject::Create("TrainingBot")->AddComponent<TrainingBot>();
}

}  // namespace game
