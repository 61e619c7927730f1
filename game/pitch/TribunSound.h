#pragma once

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "game/pitch/CrowdMood.h"

namespace engine {
class AudioSource;
class CrowdRenderer;
}  // namespace engine

namespace game {

// The crowd's voice. Reactions to a penalty get bigger the longer the shoot-out runs: the early
// pairs draw from several milder clips, sudden death from one roaring clip per outcome.
class TribunSound : public engine::Component {
public:
    static constexpr int kClips = 17;
    static constexpr int kFreekickGoal = 16;
    static constexpr int kFreekickMiss = 6;

    static TribunSound* tribunSound;

    // Synthesised on a worker thread once a mode asks for them (each takes up to 0.4 s) and shared
    // by every later scene; a clip is fetched here the first time this scene plays it.
    std::array<engine::AudioClipPtr, kClips> clips;
    std::vector<std::string> anons;
    engine::Ref<engine::AudioSource> audioSource;
    int tempRndAudioNum = -1;
    // The stands that jump with the noise: each reaction lifts them to its clip's intensity, and
    // they settle back to a murmur.
    std::vector<engine::Ref<engine::CrowdRenderer>> crowds;
    static constexpr float kCalmExcitement = 0.1f;
    static constexpr float kSettlePerSecond = 0.2f;
    float excitement = kCalmExcitement;
    // What the murmur's and the songs' loudness follow.
    CrowdMood mood;

    void PlayThisSound(int num);
    void TribunSoundsPenalty(int which, int shNum);
    void TribunSoundsFreekick(bool isGoal);
    void PlayAnons();
    // A moment the stands react to beyond the reaction's clip (a save, the woodwork, a run-up).
    void Moment(CrowdMood::Moment moment);

    // The clip a penalty reaction plays: which 0 goal, 1 miss, 2 tension or time-out; shNum the pair.
    static int ClipFor(int which, int shNum, engine::RandomGenerator& draws);
    // The first and last clip ClipFor draws from.
    static std::pair<int, int> ClipRange(int which, int shNum);
    // Has the reactions a mode will play made ahead, off the game's thread: a free kick's two, or
    // those of this penalty's stage of a shoot-out and of the next.
    static void PrepareFreekick();
    static void PreparePenalties(int shNum);
    // How loud and frantic the crowd in clip num is, 0 to 1.
    static float Intensity(int num);

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    static engine::AudioClipPtr Render(int num);
    static void Prepare(int num);

    // Its own draws, seeded once from the game's: which cheer plays must not shift the kicks.
    engine::RandomGenerator draws;
};

}  // namespace game
