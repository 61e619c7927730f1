#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {
class Image;
class Transform;
}  // namespace engine

namespace game {

class ManagerMatchSeam;
class RefereeTolerance;

// The six touchline buttons. A shout goes to the match and to the referee, then every button is
// locked until the pressed one has refilled on match time. Each button's own image and its first
// child's are the refill; its second child is the cover shown while it cannot be pressed.
class ManModeButtons : public engine::Component {
public:
    static constexpr std::array<const char*, 6> kLabels = {"Keep Going",    "Push Up",      "Park the Bus",
                                                           "Open the Game", "Get Stuck In", "Slow It Down"};

    bool increasing = false;
    bool isGameOn = false;
    bool isRedCard = false;
    int selectedBut = 0;
    std::vector<engine::Ref<engine::GameObject>> buttons;
    engine::Ref<engine::Image> selectedButtonFillImg0;
    engine::Ref<engine::Image> selectedButtonFillImg1;
    // Fill per second of match time: a shout locks the bench for five minutes.
    float incNumber = 0.2f;
    engine::Ref<RefereeTolerance> refereeTolerance;
    engine::Ref<ManagerMatchSeam> managerModeMatch;

    // The buttons ManagerButton0..5 in a grid of `columns`, filling the parent; place the returned
    // object's rectangle.
    static ManModeButtons* Create(engine::Transform& parent, int columns,
                                  const std::string& name = "ManModeButtons");
    // A refilling fill after scaledSeconds of match time; it stops at 1.
    static float Refilled(float fill, float scaledSeconds, float incNumber);

    void Start() override;
    void Update() override;

    void ButtonClick(int num);
    void IsPlaying(bool isPlaying);
    void ResetValues(bool backFromPlayModes);
    void RedCard();
    void DisableAll();
    engine::Routine WaitButton(int num);

    // Button num's own fill image (which 0) or its first child's (which 1); null when missing.
    engine::Image* FillImage(int num, int which) const;
    bool IsCovered(int num) const;

private:
    int Count() const { return static_cast<int>(buttons.size()); }
    void ShowCover(int num, bool shown);
    static void Fill(const engine::Ref<engine::Image>& image, float amount);

    engine::RoutineHandle waiting;
};

}  // namespace game
