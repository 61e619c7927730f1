#include <gtest/gtest.h>

#include <limits>

#include "game/core/GameManager.h"
#include "game/penalty/HudPlayManager.h"
#include "game/penalty/PlayManager.h"
#include "tests/game/penalty/PlayModeFixture.h"

namespace game::test {
namespace {

constexpr int kMost = std::numeric_limits<int>::max();

class MatchReward : public PlayModeScene {};

// A save edited by hand can hold any counter at the top of its range; every credit stays there.
TEST_F(MatchReward, CreditsOnCountersFromAnEditedSaveStopAtTheTop) {
    const struct {
        const char* label;
        int result;
        int reward;  // an advert's doubling after the win, or 0
    } cases[] = {
        {"a win", 1, 0},
        {"a loss", 2, 0},
        {"a win with the gems doubled", 1, HudPlayManager::kDoubleGemsReward},
        {"a win with the experience doubled", 1, HudPlayManager::kDoubleExpReward},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        PlayManager& director = Play(true, true);
        GameManager& gm = *GameManager::manager;
        gm.gem = kMost;
        gm.exp = kMost - 1;
        director.hudPlayManager->MatchEnd(c.result);
        if (c.reward) director.hudPlayManager->MeQuickReward(c.reward);
        EXPECT_EQ(gm.gem, kMost);
        EXPECT_EQ(gm.exp, kMost);
    }
}

}  // namespace
}  // namespace game::test
