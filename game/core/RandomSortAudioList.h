#pragma once

#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"

namespace engine {
class AudioSource;
}

namespace game {

// Keeps the fans' songs going one after another in a shuffled order: every song once per round,
// then a new round, never the same song twice in a row.
class RandomSortAudioList : public engine::Component {
public:
    engine::Ref<engine::AudioSource> source;
    std::vector<engine::AudioClipPtr> fanClips;
    std::vector<int> randomNums;  // songs not yet sung this round
    int tempInt = 0;              // the song last chosen
    bool singing = true;          // false: the song playing ends and no other starts

    void Start() override;
    void Update() override;
    void AnotherSong();

private:
    bool sungOnce = false;
    // Its own draws: which song the fans sing must not move the game's generator.
    engine::RandomGenerator draws{0xFA75u};
};

}  // namespace game
