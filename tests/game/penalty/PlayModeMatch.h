#pragma once

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/core/GameManager.h"
#include "game/penalty/HudPlayManager.h"
#include "game/penalty/PlayManager.h"

namespace game::test {

// The match the play-scene tests and benchmarks play: team 2, the player's country, against
// team 7, with the first-run lessons done. Scenes must be registered and the data folder set.
struct PlayModeMatch {
    bool elimination = true;  // a knock-out
    bool quickMatch = false;

    // Loads "PlayMode" with this match and lets it start; null if the scene did not come up.
    PlayManager* Load(engine::Engine& eng) const {
        eng.LoadSceneNow("PlayMode");
        GameManager* gm = GameManager::manager;
        if (!gm) return nullptr;
        gm->tutoDone = true;
        gm->isEliminationGame = elimination;
        gm->isItQuickMatch = quickMatch;
        gm->playingTeam1 = 2;
        gm->playingTeam2 = 7;
        gm->tempSelectedCountyForQuickMatch = 2;
        gm->selectedCountry = 2;
        eng.Step(3);
        return PlayManager::playManager;
    }

    // Removes whatever set piece is on the pitch and its panels, at normal speed, so a test or a
    // benchmark can start the one it wants.
    static PlayManager& ClearSetPieces(engine::Engine& eng) {
        PlayManager& play = *PlayManager::playManager;
        if (play.objectsPenalties) engine::Destroy(play.objectsPenalties.Get());
        if (play.objectsFreekick) engine::Destroy(play.objectsFreekick.Get());
        eng.Step(1);
        engine::Time::SetTimeScale(1.0f);
        if (play.hudPlayManager) {
            play.hudPlayManager->HideTryAgain();
            if (play.hudPlayManager->matchEndP) play.hudPlayManager->matchEndP->SetActive(false);
        }
        play.isThereAFreekick = false;
        return play;
    }
};

}  // namespace game::test
