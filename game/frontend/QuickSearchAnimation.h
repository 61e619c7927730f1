#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Image;
}

namespace game {

class FlagGraphic;
class TeamsScriptable;

// Keeps the quick-match search screen moving while it waits: a ring of dots whose bright one runs
// round, and the opponent's flag flicking through the nations until the draw is shown. It runs on
// real time and draws nothing at random, so a seeded run plays the same.
class QuickSearchAnimation : public engine::Component {
public:
    static constexpr float kSpinStep = 0.1f;   // seconds per dot
    static constexpr float kFlagStep = 0.35f;  // seconds per nation
    static constexpr engine::Vector4 kDotOff{1.0f, 1.0f, 1.0f, 0.25f};

    std::vector<engine::Ref<engine::Image>> dots;
    engine::Ref<FlagGraphic> opponent;
    const std::vector<std::shared_ptr<TeamsScriptable>>* teams = nullptr;

    // Flicks through every nation but the player's.
    void StartCycling(int playerTeam);
    // The opponent is drawn: its flag stays.
    void StopCycling();
    bool Cycling() const { return cycling; }
    int LitDot() const { return lit; }

    void Update() override;

private:
    void ShowNextFlag();

    bool cycling = false;
    int playerTeam = -1;
    int shownTeam = -1;
    int lit = 0;
    float spinTime = 0.0f;
    float flagTime = 0.0f;
};

}  // namespace game
