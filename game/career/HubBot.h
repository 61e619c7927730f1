#pragma once

#include "engine/core/Component.h"
#include "game/core/BotPace.h"

namespace game {

class LoadoutSc;
class Upgrade;

// Plays the hub for --autoplay, only by tapping: answers its dialogs, takes the after-match
// boost with an advert (ads=complete) and continues, recharges a match right with the watch-advert
// panel, looks after the squad (care=yes) and shops (upgrades=yes) when it can pay, then presses
// next round and plays the round's match.
class HubBot : public engine::Component {
public:
    // The squad is cared for up to these, so the cash is not all spent at once.
    static constexpr float kMotivationGoal = 70.0f;
    static constexpr float kTiredGoal = 30.0f;

    bool care = false;
    bool upgrades = false;
    bool watchAdverts = true;
    int careers = 1;  // careers to play in this run before it ends
    int rounds = 0;   // with a number: stop the career at this round
    // Careers this run has seen to their end; kept across the hub's scene loads.
    static int endedCareers;

    void Awake() override;
    void Update() override;

private:
    bool Act(LoadoutSc& hub);
    bool Shop(Upgrade& shop);
    // The round's page: its screen's OK or start button, or back when it is only a look.
    bool Tour();
    // The champion or eliminated panel: the next career from the menu, or the end of the run.
    bool CareerOver(LoadoutSc& hub);
    void Done(const char* why, int round);

    // The first level of the shop the gems pay for, as its button number; 0 for none.
    static int Affordable(const Upgrade& shop, int gems);

    BotPace pace;
    bool boostAsked = false;
    bool rightAsked = false;
    bool shopped = false;
    bool ended = false;
};

}  // namespace game
