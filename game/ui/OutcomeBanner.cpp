/*
 * Announces how a shot ended with a short animated plate, plus a screen flash for a goal. Create
 * builds the hidden objects, and Show sets words and colours, notes the time and activates them.
 * Each Update then turns the elapsed real time into a pose from BannerMotion, which Apply writes
 * to the flash, the group and the plate. When the pose is over, Apply deactivates the object, and
 * that active state is also what IsShowing reports. A new Show during a banner restarts it with
 * the new outcome.
 */
#include "game/ui/OutcomeBanner.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ui/BannerMotion.h"
#include "game/ui/UiKit.h"

namespace game {

namespace {

struct Look {
    engine::Vector4 backing;
    engine::Vector4 text;
};

// Missed leaves the switch for the final return, which also covers a value outside the enum.
// Without a default case, compilers can warn about an outcome added later.
Look LookOf(ShotOutcome outcome) {
    switch (outcome) {
        case ShotOutcome::Goal:
            return {UiKit::kGold, UiKit::kNavy};
        case ShotOutcome::Saved:
            return {UiKit::kNavyGlass, UiKit::kWhite};
        case ShotOutcome::Post:
            return {UiKit::kSlate, UiKit::kGold};
        case ShotOutcome::Missed:
            break;
    }
    return {UiKit::kRed, UiKit::kWhite};
}

}  // namespace

OutcomeBanner* OutcomeBanner::Create(engine::Transform& canvas) {
    // Starts with zero opacity; Apply raises it for a goal.
    engine::Image* screen = UiKit::Panel(canvas, "OutcomeFlash", {0, 0}, {1, 1}, {1, 1, 1, 0});
    screen->SetRaycastTarget(false);
    auto* banner = screen->gameObject().AddComponent<OutcomeBanner>();
    banner->flash = screen;
    // High on the screen: the close-ups that follow a kick put the footballer in the middle.
    engine::Text* text = UiKit::Banner(screen->transform(), "OutcomeBanner", "", 84, UiKit::kWhite,
                                       {0.3f, 0.68f}, {0.7f, 0.84f});
    UiKit::ShrinkToLine(*text, 28);
    banner->label = text;
    // The label's parent is the plate, so scaling and fading the plate carries the text along.
    engine::GameObject& plate = text->transform().parent()->gameObject();
    banner->backing = plate.GetComponent<engine::Image>();
    banner->group = plate.AddComponent<engine::CanvasGroup>();
    screen->gameObject().SetActive(false);
    return banner;
}

// The order of the tests decides between flags that are set together. A timeout without a goal
// gives no outcome even if the ball was saved or hit the post, and a save that also touched the
// post reads as saved.
std::optional<ShotOutcome> OutcomeBanner::Of(bool goal, bool timedOut, bool saved, bool post) {
    if (goal) return ShotOutcome::Goal;  // in off the woodwork is still a goal
    if (timedOut) return std::nullopt;
    if (saved) return ShotOutcome::Saved;
    if (post) return ShotOutcome::Post;
    return ShotOutcome::Missed;
}

std::string_view OutcomeBanner::TextOf(ShotOutcome outcome) {
    switch (outcome) {
        case ShotOutcome::Goal:
            return "GOAL!";
        case ShotOutcome::Saved:
            return "SAVED!";
        case ShotOutcome::Post:
            return "POST!";
        case ShotOutcome::Missed:
            break;
    }
    return "MISSED";
}

void OutcomeBanner::Show(ShotOutcome outcome) {
    const Look look = LookOf(outcome);
    UiKit::Write(label, "<b>" + std::string(TextOf(outcome)) + "</b>");
    if (label) label->SetColor(look.text);
    if (backing) backing->SetColor(look.backing);
    // Stored before Apply runs, because Apply reads it to decide on the flash.
    shown = outcome;
    // Counted from the frame's clock, so the time is the same whether this frame's Update has run yet.
    shownAt = engine::Time::Current().unscaledTime;
    gameObject().SetActive(true);
    // Puts the opening pose in place at once, so nothing of the previous banner's last pose is
    // drawn: scale 1.8, opacity 0 and, for a goal, the flash at 0.55.
    Apply(0.0f);
}

bool OutcomeBanner::IsShowing() const {
    return gameObject().activeSelf();
}

std::string_view OutcomeBanner::Message() const {
    // shown keeps the last outcome after the banner has gone, so the active state has to be asked
    // first. The views point at string literals and stay valid.
    return IsShowing() ? TextOf(shown) : std::string_view();
}

void OutcomeBanner::Update() {
    // Unscaled time keeps the banner's pace when the game is slowed or paused. The ticks are
    // subtracted before the narrowing to float, which keeps short intervals exact in a long
    // session.
    Apply(static_cast<float>(engine::TicksToSeconds(engine::Time::Current().unscaledTime - shownAt)));
}

void OutcomeBanner::Apply(float seconds) {
    const BannerMotion::Pose pose = BannerMotion::At(seconds, shown == ShotOutcome::Goal);
    // Reached 1.7 seconds after Show (0.25 in, 1.1 held, 0.35 out). Deactivating also ends the
    // Update calls until the next Show.
    if (!pose.shown) {
        gameObject().SetActive(false);
        return;
    }
    if (flash) flash->SetColor({1.0f, 0.96f, 0.82f, pose.flash});
    if (group) group->SetAlpha(pose.alpha);
    if (backing) {
        backing->transform().SetLocalScale({pose.scale, pose.scale, 1.0f});
        if (engine::RectTransform* rect = backing->rectTransform())
            rect->SetAnchoredPosition({0.0f, pose.rise});
    }
}

}  // namespace game
