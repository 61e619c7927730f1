#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Template.h"

namespace engine {
class GameObject;
}

namespace game {

// The manager-mode match's sound effects. Each sound number has a set of clips and plays a random
// one of it, each on a sound object of its own, so a second goal or a whistle over a roar is heard
// on top and nothing is cut off.
class ManModeSoundController : public engine::Component {
public:
    using Clips = std::vector<engine::AudioClipPtr>;
    static constexpr int kSets = 11;

    // A set the scene leaves empty is filled with the game's made takes of it (SoundNames).
    Clips goalClips;
    Clips autClips;
    Clips offsideClips;
    Clips freekickClips;
    Clips penaltyClips;
    Clips startWhistleClips;
    Clips redCardClips;
    Clips yellowCardClips;
    Clips yuuhClips;
    Clips refWhistleClips;
    Clips finalRefWhistleClips;
    // Left unset, a plain sound object (ManModeSound::Template).
    engine::Template manModeSoundP;
    engine::Ref<engine::GameObject> tempManModeSoundO;

    // 0 goal, 1 aut, 2 offside, 3 free kick, 4 penalty, 5 start whistle, 6 red card, 7 yellow card,
    // 8 yuuh, 9 set-piece whistle, 10 final whistle; any other number plays nothing.
    void PlayThisSound(int num);
    void PlayGoalSounds();
    void PlayAutSounds();
    void PlayOffsideSounds();
    void PlayFreekickSounds();
    void PlayPenaltySounds();
    void PlayStartWhistleSounds();
    void PlayRedSounds();
    void PlayYellowSounds();
    void PlayYuuhSounds();
    void PlayRefWhistleSounds();
    void PlayFinalRefWhistleSounds();

    // The set sound num plays from; null for a number that plays nothing.
    Clips* SetFor(int num);
    // The made sounds (SoundLibrary names) an empty set num is filled with.
    static std::vector<std::string> SoundNames(int num);

    void Awake() override;

private:
    void PlaySet(int num);
    // The clip at pick, or the next one of the set that is made already; null when none is.
    engine::AudioClipPtr ReadyClip(int num, int pick);

    // Per set, by slot, the made sound still to be fetched into it; empty for slots the scene filled.
    std::array<std::vector<std::string>, kSets> pending;
};

}  // namespace game
