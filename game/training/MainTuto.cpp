/*
 * Shows the introduction card for the lesson held in the GameManager and opens that lesson's scene
 * on the button. For the free kicks Start triggers the fade, Update lowers the cover's alpha while
 * that state plays, and FadeAnimDone switches the cover off. The penalty card skips the fade.
 */
#include "game/training/MainTuto.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/ui/UiKit.h"

namespace game {

namespace {
int TutoNum() {
    // Zero matches no lesson, so without a manager the card stays as the scene set it up.
    return GameManager::manager ? GameManager::manager->tutoNum : 0;
}

void ShowImage(const engine::Ref<engine::Image>& image, bool shown) {
    if (image) image->gameObject().SetActive(shown);
}
}  // namespace

const char* MainTuto::LessonScene(int tutoNum) {
    switch (tutoNum) {
        case kFreekickLessons:
            return "tutoFreekick";
        case kPenaltyLesson:
            return "tutoPenalty";
        default:
            return nullptr;
    }
}

void MainTuto::Awake() {
    if (!animator) animator = GetComponent<engine::Animator>();
    // The clip's event arrives as a message under this name, which must equal the one in
    // TrainingAnimators::IntroFade.
    RegisterMessage("FadeAnimDone", [this](const engine::MessageArgument&) { FadeAnimDone(); });
}

void MainTuto::Start() {
    switch (TutoNum()) {
        case kFreekickLessons:
            UiKit::Write(lessonText, "Next lesson: Freekicks");
            if (animator) animator->SetTrigger("fade");
            UiKit::Show(coach1, true);
            ShowImage(fadeScreen, true);
            break;
        case kPenaltyLesson:
            UiKit::Write(lessonText, "Next lesson: Penalties");
            ShowImage(fadeScreen, false);
            UiKit::Show(coach2, true);
            break;
        default:
            break;
    }
}

void MainTuto::Update() {
    // The cover fades out over the "fade" state; the clip's last event hides it.
    if (!animator || !fadeScreen || !fadeScreen->gameObject().activeSelf()) return;
    const engine::AnimatorStateInfo state = animator->GetCurrentAnimatorStateInfo(0);
    if (!state.IsName("fade")) return;
    engine::Vector4 shade = fadeScreen->color();
    // Alpha is the part of the clip still to play: at normalized time 0.25 it is 0.75. The clamp
    // keeps it within 0 to 1 if the time runs past the end.
    shade.w = 1.0f - std::clamp(state.normalizedTime, 0.0f, 1.0f);
    fadeScreen->SetColor(shade);
}

void MainTuto::NextButton() {
    const char* scene = LessonScene(TutoNum());
    // A number without a scene gives null and the button does nothing.
    if (scene && GameManager::manager) GameManager::manager->LoadSceneWithName(scene);
}

void MainTuto::FadeAnimDone() {
    ShowImage(fadeScreen, false);
}

}  // namespace game
