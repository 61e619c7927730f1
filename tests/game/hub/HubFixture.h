#pragma once

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTest.h"
#include "game/career/LoadoutSc.h"
#include "game/core/DeviceClock.h"
#include "game/core/GsWorld.h"
#include "tests/game/frontend/MenuFixture.h"

namespace game::test {

// A headless game opened on the hub with a career in its save: team 7, a group team, at the
// group stage's first match-day, the tutorial done. The device's clock stands still at kNow.
class HubFixture : public MenuFixture {
protected:
    static constexpr engine::NrbfDateTime kNow{638700000000000000, engine::NrbfDateTime::Kind::Local};

    HubFixture() {
        DeviceClock::Set(kNow);
        save.continueTour = true;
        save.loadoutTutoDone = true;
        save.selectedCountry = 7;
        save.currentRound = 5;
        save.cash = 1000;
        save.motivation = 60.0f;
        save.tired = 40.0f;
        save.level = 1;
        // The play-offs are over: their three qualifiers stand in their group slots.
        GsWorld world;
        world.StartingGroupsSet();
        save.playoffWinners = {1, 6, 25};
        for (size_t i = 0; i < GsWorld::kPlayoffSlots.size(); ++i) {
            const auto [row, slot] = GsWorld::kPlayoffSlots[i];
            world.grp[static_cast<size_t>(row)][static_cast<size_t>(slot)] = save.playoffWinners[i];
        }
        save.grp = world.grp;
    }
    ~HubFixture() override { DeviceClock::Set(std::nullopt); }

    // Writes `save` and starts the game in the hub, past its start cover.
    LoadoutSc& LaunchHub(int frames = 70) {
        Launch(1);
        return Reopen(frames);
    }
    // The hub again in the same run, as the play scene's exit opens it.
    LoadoutSc& Reopen(int frames = 70) {
        run->LoadSceneNow("Loadout");
        run->Step(frames);
        return Hub();
    }
    // Back to the hub after a career match with this result.
    LoadoutSc& AfterMatch(int result) {
        if (!run) LaunchHub();
        Gm().afterGame = true;
        Gm().matchResult = result;
        return Reopen();
    }
    static LoadoutSc& Hub() {
        LoadoutSc* hub = engine::FindObjectOfType<LoadoutSc>();
        EXPECT_NE(hub, nullptr);
        return *hub;
    }
    // Taps a control and lets the tap land.
    void Tap(const std::string& name) {
        ASSERT_TRUE(engine::UiTest::Click(name)) << name;
        run->Step(3);
    }
    // Kills the game where it stands (only what reached the disk stays) and starts it again.
    LoadoutSc& Restart() {
        run.reset();
        save = SavedOnDisk();
        return LaunchHub();
    }
    PlayerData SavedOnDisk() const {
        PlayerData data;
        std::string error;
        EXPECT_TRUE(PlayerDataFile::Load(GameManager::SaveFilePath(), data, error)) << error;
        return data;
    }
    static bool Shown(const engine::Ref<engine::GameObject>& object) { return object && object->activeInHierarchy(); }
    static std::string TextOf(const engine::Ref<engine::Text>& text) { return text ? text->text() : "<none>"; }
};

}  // namespace game::test
