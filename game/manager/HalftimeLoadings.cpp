/*
 * Freezes the game behind a full-screen banner, then lets it run again. Build lays out the canvas
 * and attaches the component; ShowHalftTimeLoading writes the text and arms the timer, and Update
 * counts it down. PlayModeLoading also stores the match and the mode number, which Update uses
 * when the time is up.
 */
#include "game/manager/HalftimeLoadings.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/manager/ManagerMatchSeam.h"
#include "game/ui/UiKit.h"

namespace game {

engine::Template HalftimeLoadings::Template() {
    return {"halfTimeCanvas", &HalftimeLoadings::Build};
}

void HalftimeLoadings::Build(engine::GameObject& root) {
    engine::GameObject* canvas = UiKit::Canvas("HalfTimeCanvas", kSortOrder, &root.transform());
    // Over the whole screen, so nothing is pressed while the game stands still.
    UiKit::Panel(canvas->transform(), "HalfTimeShade", {0, 0}, {1, 1}, UiKit::kShade);
    engine::Text* text = UiKit::Banner(canvas->transform(), "HalfTimeBanner", "", 64, UiKit::kGold,
                                       {0.5f, 0.5f}, {0.5f, 0.5f}, UiKit::kNavy);
    text->SetBold(true);
    UiKit::ShrinkToLine(*text, 28);
    // The label's parent is the banner strip; with both anchors at the centre, these offsets make
    // it 600 wide and 140 high.
    auto* banner = text->transform().parent()->gameObject().GetComponent<engine::RectTransform>();
    banner->SetOffsetMin({-300, -70});
    banner->SetOffsetMax({300, 70});
    root.AddComponent<HalftimeLoadings>()->halfTimeT = text;
}

void HalftimeLoadings::Awake() {
    engine::DontDestroyOnLoad(&gameObject());
}

void HalftimeLoadings::Update() {
    if (!isActive) return;
    // Scaled time stands still at time scale 0, so the countdown would never end on it.
    timer += engine::Time::unscaledDeltaTime();
    if (timer <= kShowSeconds) {
        // Set again on every frame of the wait, so a time scale changed elsewhere does not let
        // play resume early.
        engine::Time::SetTimeScale(0.0f);
        return;
    }
    isActive = false;
    timer = 0.0f;
    engine::Destroy(&gameObject());
    // The scale goes back to 1 before the set piece starts, whatever it was before the overlay.
    engine::Time::SetTimeScale(1.0f);
    if (!waitForPlayMode || !managerMode) return;
    if (playModeNum == 1)
        managerMode->StartSinglePenalty();
    else if (playModeNum == 2)
        managerMode->StartFreekick();
}

void HalftimeLoadings::ShowHalftTimeLoading(const std::string& whichHalfTime) {
    UiKit::Write(halfTimeT, whichHalfTime);
    timer = 0.0f;
    isActive = true;
    engine::Time::SetTimeScale(0.0f);
}

void HalftimeLoadings::PlayModeLoading(ManagerMatchSeam* mn, int playModeN) {
    managerMode = mn;
    playModeNum = playModeN;
    waitForPlayMode = true;
    // Other mode numbers are stored but neither write a text nor start the timer.
    if (playModeN == 1)
        ShowHalftTimeLoading("Penalty");
    else if (playModeN == 2)
        ShowHalftTimeLoading("Freekick");
}

void HalftimeLoadings::StartTimer() {
    timer = 0.0f;
    isActive = true;
}

}  // namespace game
