#pragma once

#include <optional>

#include "engine/core/Component.h"
#include "engine/core/MathTypes.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/core/BotPace.h"

namespace game {

class FreekickPlayManager;

// Plays free kicks for --autoplay with taps and touches only: dismisses the how-to panel, taps the
// start panel, waits for the freeze at contact and draws the stroke: from the ball through
// `curve`'s middle point to its release point (screen fractions), or a random one at the goal.
// In the lessons it aims at the lesson's target (with tutorial=miss1, off it once in lesson 1).
class FreekickBot : public engine::Component {
public:
    static constexpr float kThinkTime = 0.8f;
    static constexpr int kStrokeMoves = 16;  // moves on each leg of the stroke, one a frame

    // Middle crossing and release point, as fractions of the screen from the bottom-left.
    struct Curve {
        engine::Vector2 middle{0.0f};
        engine::Vector2 release{0.0f};
    };
    std::optional<Curve> curve;  // none: random
    bool missFirstLesson = false;

    // Lessons missed on purpose in this run, across scene loads.
    static int missedLessons;

    // Adds the bot with the autoplay settings.
    static void Add();
    // "MX:MY:TX:TY" as a curve; nullopt for "random" or anything malformed.
    static std::optional<Curve> ParseCurve(const std::string& text);

    void Update() override;

    // Where a point of the director's frame is on the screen.
    static engine::Vector2 OnScreen(const FreekickPlayManager& director, const engine::Vector3& framePoint);
    // The stroke for this kick: ball, middle and release in screen pixels.
    Curve PlanStroke(const FreekickPlayManager& director);

private:
    // A random shot at the goal, over the wall or round it, that slips off the point meant as a
    // person's does (now and then wide or over); target and middle in the frame.
    static void RandomShot(const FreekickPlayManager& director, engine::Vector3& target,
                           engine::Vector3& middle);
    // The point a person means to hit, before the stroke slips.
    static void Aim(const FreekickPlayManager& director, engine::Vector3& target, engine::Vector3& middle);
    bool Act();
    engine::Routine Stroke(engine::Vector2 start, engine::Vector2 middle, engine::Vector2 release);

    BotPace pace;
    float frozenFor = 0.0f;
    bool stroking = false;
    engine::Ref<FreekickPlayManager> strokeFor;
    int strokesForKick = 0;
};

}  // namespace game
