/*
 * Start fills randomNums with every index into fanClips and plays the first song; Update calls
 * AnotherSong whenever the source has gone quiet. AnotherSong draws an index, removes it and
 * refills the list once it is empty.
 */
#include "game/core/RandomSortAudioList.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"

namespace game {

void RandomSortAudioList::Start() {
    source = GetComponent<engine::AudioSource>();
    randomNums.clear();
    for (int i = 0; i < static_cast<int>(fanClips.size()); ++i) randomNums.push_back(i);
    AnotherSong();
}

void RandomSortAudioList::Update() {
    if (singing && source && !source->isPlaying()) AnotherSong();
}

void RandomSortAudioList::AnotherSong() {
    if (!source || fanClips.empty()) return;
    const int songs = static_cast<int>(fanClips.size());
    if (randomNums.empty()) {
        for (int i = 0; i < songs; ++i) randomNums.push_back(i);
    }
    const int left = static_cast<int>(randomNums.size());
    int pick = draws.RangeInt(0, left);
    // A new round must not open with the song that closed the last one.
    if (sungOnce && left > 1 && randomNums[static_cast<size_t>(pick)] == tempInt) {
        // Steps on by 1 to left - 1 places, so it cannot land on the same entry: with 4 left and
        // pick 2, the draw 0, 1 or 2 gives 3, 0 or 1. A lone song has no alternative and repeats.
        pick = (pick + 1 + draws.RangeInt(0, left - 1)) % left;
    }
    tempInt = randomNums[static_cast<size_t>(pick)];
    randomNums.erase(randomNums.begin() + pick);
    sungOnce = true;
    source->clip = fanClips[static_cast<size_t>(tempInt)];
    source->Play();
}

}  // namespace game
