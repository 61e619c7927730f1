#pragma once

#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"

namespace engine {
class AudioSource;
}

namespace game {

// The commentator. Each situation has a set of lines; a kick's lines are drawn like cards from a
// bag so that none repeats before the whole set has been heard. Lines are spoken by the speech
// engine and come from assets/commentary/lines.json.
class Speeker : public engine::Component {
public:
    using Lines = std::vector<std::string>;
    static constexpr const char* kRelativePath = "commentary/lines.json";

    static Speeker* speeker;

    int deletedNum = 0;
    bool isImportant = false;
    engine::Ref<engine::AudioSource> source;
    std::string playClip;
    Lines matchFinish;
    Lines preFirstPenalty;
    Lines prePenalty;
    Lines prePenaltyD;
    Lines preLastPenaltyW;
    Lines preLastPenaltyWD;
    Lines preLastPenaltyL;
    Lines preLastPenaltyLD;
    Lines goals;
    Lines goalsD;
    Lines missSaved;
    Lines missSavedD;
    Lines missAut;
    Lines missAutD;
    Lines missPost;
    Lines missPostD;
    Lines freekickGoals;
    Lines freekickMisses;
    Lines freekickKeeperSave;
    Lines freekickPre;
    // Why the lines could not be loaded; empty when they were. Without lines the commentator is silent.
    std::string loadError;

    // Reads every set from a lines file; false (and loadError) when it is missing or malformed.
    bool LoadLines(const std::string& path);

    bool TalkPrepare(int shotNo, int t1S, int t2S, bool isPT1);
    void TalkGoal();
    void TalkMiss(int num);
    void MatchFinished();
    void MatchFinishedLateSpeak();
    void WinPenalty();
    void LossPenalty();
    void RegularPrePen();
    void SpeakTalk();
    void FullyListed();
    void FreekickGoalSpeak();
    void FreekickMissesSpeak();
    void FreekickKeeperSaveSpeak();
    void FreekickPreSpeak();

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Draw(Lines& bag, const Lines& full);
    void SpeakRandom(const Lines& set);
    // Has every line's voice made ahead, off the game's thread.
    void PrepareVoices() const;

    // Its own draws, seeded once from the game's: which line is said must not shift the kicks.
    engine::RandomGenerator draws;
    // A line said while another is still being spoken waits for it instead of cutting it off; a
    // newer one replaces a waiting one, which would be stale by then.
    engine::AudioClipPtr waiting;
    // A line whose voice was not made yet when it was said: it is said once made (a frame or
    // three later), as a waiting line, rather than stalling the frame for it.
    std::string due;
};

}  // namespace game
