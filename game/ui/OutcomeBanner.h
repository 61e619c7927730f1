#pragma once

#include <optional>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"

namespace engine {
class CanvasGroup;
class Image;
class RectTransform;
class Text;
class Transform;
}  // namespace engine

namespace game {

enum class ShotOutcome { Goal, Saved, Post, Missed };

// The word over the pitch as a kick is decided: "GOAL!", "SAVED!", "POST!" or "MISSED" on its own
// backing, popping in, holding and fading on real time (BannerMotion), with a flash of the screen
// on a goal. Presentation only: it reads nothing and decides nothing, and lets every touch through.
class OutcomeBanner : public engine::Component {
public:
    // Built hidden under `canvas`.
    static OutcomeBanner* Create(engine::Transform& canvas);

    // What a decided kick shows; nothing after a time-out, which has its own banner.
    static std::optional<ShotOutcome> Of(bool goal, bool timedOut, bool saved, bool post);
    static std::string_view TextOf(ShotOutcome outcome);

    void Show(ShotOutcome outcome);
    bool IsShowing() const;
    // The word on show ("GOAL!"), empty when hidden.
    std::string_view Message() const;

    void Update() override;

private:
    void Apply(float seconds);

    engine::Ref<engine::Image> flash;    // the whole screen, clear but for a goal's flash
    engine::Ref<engine::Image> backing;  // the banner's plate
    engine::Ref<engine::Text> label;
    engine::Ref<engine::CanvasGroup> group;
    engine::Ticks shownAt = 0;  // real time
    ShotOutcome shown = ShotOutcome::Missed;
};

}  // namespace game
