/*
 * Picks a commentary line for each moment of a shoot-out or free kick and has it spoken without
 * cutting off the one before. Awake loads the sets, the penalty ones filling reference copies from
 * which FullyListed deals the bags that Draw empties. Draw or SpeakRandom leaves the choice in
 * playClip, and SpeakTalk then publishes it and plays it, or parks it in due (voice not made) or
 * waiting (source busy) for Update to finish. LoadLines has to run before any talk, as the choices
 * come from its sets.
 */
#include "game/pitch/Speeker.h"

#include <limits>
#include <nlohmann/json.hpp>
#include <utility>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/SpeechSynth.h"
#include "engine/core/AssetPath.h"
#include "engine/core/DataFile.h"
#include "engine/core/Events.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/pitch/ShootoutRule.h"

namespace game {

Speeker* Speeker::speeker = nullptr;

namespace {

// The sets in the lines file, by key, with the member each one fills.
struct SetKey {
    const char* key;
    Speeker::Lines Speeker::*lines;
};

// Sets with a bag are loaded into their D member, the full copy; the bag itself is filled later by
// FullyListed. A set added here becomes required, since LoadLines rejects a file without it.
constexpr SetKey kSets[] = {
    {"matchFinish", &Speeker::matchFinish},
    {"preFirstPenalty", &Speeker::preFirstPenalty},
    {"prePenalty", &Speeker::prePenaltyD},
    {"preLastPenaltyW", &Speeker::preLastPenaltyWD},
    {"preLastPenaltyL", &Speeker::preLastPenaltyLD},
    {"goals", &Speeker::goalsD},
    {"missSaved", &Speeker::missSavedD},
    {"missAut", &Speeker::missAutD},
    {"missPost", &Speeker::missPostD},
    {"freekickGoals", &Speeker::freekickGoals},
    {"freekickMisses", &Speeker::freekickMisses},
    {"freekickKeeperSave", &Speeker::freekickKeeperSave},
    {"freekickPre", &Speeker::freekickPre},
};

}  // namespace

void Speeker::Awake() {
    speeker = this;
    draws.Seed(static_cast<std::uint64_t>(engine::Random::Range(0, std::numeric_limits<int>::max())));
    LoadLines(engine::AssetPath::Resolve(kRelativePath));
}

void Speeker::OnDestroy() {
    if (speeker == this) speeker = nullptr;
}

bool Speeker::LoadLines(const std::string& path) {
    // Nothing half-loaded survives a failure: a silent commentator is better than a lopsided one.
    for (const SetKey& set : kSets) (this->*set.lines).clear();
    loadError.clear();
    std::string text;
    std::string why;
    nlohmann::json doc;
    if (!engine::DataFile::Read(path, text, why)) {
        loadError = "commentary lines file cannot be read: " + path + " (" + why + ")";
    } else {
        // With exceptions off, text that fails to parse gives a discarded value, which is not an
        // object and so falls into the check below.
        doc = nlohmann::json::parse(text, nullptr, false);
        if (!doc.is_object()) loadError = "commentary lines file is not a JSON object: " + path;
    }
    for (const SetKey& set : kSets) {
        if (!loadError.empty()) break;
        const auto it = doc.find(set.key);
        if (it == doc.end() || !it->is_array() || it->empty()) {
            loadError = std::string("commentary set '") + set.key + "' is missing or empty in " + path;
            break;
        }
        for (const auto& line : *it) {
            if (!line.is_string() || line.get<std::string>().empty()) {
                loadError =
                    std::string("commentary set '") + set.key + "' holds a line that is not text in " + path;
                break;
            }
            (this->*set.lines).push_back(line.get<std::string>());
        }
    }
    if (!loadError.empty()) {
        for (const SetKey& set : kSets) (this->*set.lines).clear();
        engine::Log::Error(loadError, "; the commentary stays silent");
    }
    // Runs after a failure too: copying the cleared sets empties the bags, so lines from an
    // earlier load cannot linger.
    FullyListed();
    PrepareVoices();
    return loadError.empty();
}

void Speeker::PrepareVoices() const {
    engine::AudioSystem* audio = engine::AudioSystem::Find();
    if (!audio) return;
    for (const SetKey& set : kSets) {
        for (const std::string& line : this->*set.lines) audio->Speech().Prepare(line);
    }
}

void Speeker::FullyListed() {
    prePenalty = prePenaltyD;
    preLastPenaltyW = preLastPenaltyWD;
    preLastPenaltyL = preLastPenaltyLD;
    goals = goalsD;
    missSaved = missSavedD;
    missAut = missAutD;
    missPost = missPostD;
}

// Moves one random line out of the bag into playClip, refilling the bag from the full set once it
// is empty. A set of three is heard through before one returns, though the first draw after a
// refill may repeat the last line. With both empty, playClip is cleared so that SpeakTalk says
// nothing.
void Speeker::Draw(Lines& bag, const Lines& full) {
    if (bag.empty()) bag = full;
    if (bag.empty()) {
        playClip.clear();
        return;
    }
    deletedNum = draws.RangeInt(0, static_cast<int>(bag.size()));
    playClip = std::move(bag[static_cast<size_t>(deletedNum)]);
    bag.erase(bag.begin() + deletedNum);
}

void Speeker::SpeakRandom(const Lines& set) {
    if (set.empty()) return;
    playClip = set[static_cast<size_t>(draws.RangeInt(0, static_cast<int>(set.size())))];
    SpeakTalk();
}

// Judges the coming kick by trying both results in ShootoutRule, first a goal, then a miss. shotNo
// counts from 0, so after shot 9 ten kicks are taken; with the player first and leading 4-3, the
// opponent's goal would only level it but a miss loses, so LossPenalty draws the line. False means
// a regular line was only drawn, and SpeakTalk has yet to be called for it.
bool Speeker::TalkPrepare(int shotNo, int t1S, int t2S, bool isPT1) {
    isImportant = false;
    if (shotNo <= 0) {
        SpeakRandom(preFirstPenalty);
        return true;
    }
    const bool playerKicks = (shotNo % 2 == 0) == isPT1;
    const int total = shotNo + 1;
    using Outcome = ShootoutRule::Outcome;
    const Outcome takerWins = playerKicks ? Outcome::Won : Outcome::Lost;
    const Outcome takerLoses = playerKicks ? Outcome::Lost : Outcome::Won;
    const Outcome afterGoal =
        ShootoutRule::Decide(total, t1S + (playerKicks ? 1 : 0), t2S + (playerKicks ? 0 : 1), isPT1);
    if (afterGoal == takerWins) {
        WinPenalty();
    } else if (ShootoutRule::Decide(total, t1S, t2S, isPT1) == takerLoses) {
        LossPenalty();
    } else {
        RegularPrePen();
        return false;
    }
    isImportant = true;
    SpeakTalk();
    return true;
}

void Speeker::TalkGoal() {
    Draw(goals, goalsD);
    SpeakTalk();
}

void Speeker::TalkMiss(int num) {
    if (num <= 0) {
        Draw(missSaved, missSavedD);
    } else if (num == 1) {
        Draw(missAut, missAutD);
    } else {
        Draw(missPost, missPostD);
    }
    SpeakTalk();
}

void Speeker::MatchFinished() {
    Invoke(&Speeker::MatchFinishedLateSpeak, 2.0f);
}

void Speeker::MatchFinishedLateSpeak() {
    SpeakRandom(matchFinish);
}

void Speeker::WinPenalty() {
    Draw(preLastPenaltyW, preLastPenaltyWD);
}

void Speeker::LossPenalty() {
    Draw(preLastPenaltyL, preLastPenaltyLD);
}

void Speeker::RegularPrePen() {
    Draw(prePenalty, prePenaltyD);
}

void Speeker::SpeakTalk() {
    if (playClip.empty()) return;
    // Emitted before the audio checks, so the line's text goes out even when there is no source or
    // audio system.
    engine::Events::Emit({{"event", "commentary"}, {"line", playClip}});
    if (!source) return;
    engine::AudioSystem* audio = engine::AudioSystem::Find();
    if (!audio) return;
    // The newest line replaces one still due or waiting, as it would be stale by then.
    engine::AudioClipPtr spoken = audio->Speech().Ready(playClip);
    // Remembered until Update finds the voice made; a voice already there clears any older line
    // still due.
    due = spoken ? "" : playClip;
    if (!spoken) {
        waiting = nullptr;
        return;
    }
    if (source->isPlaying()) {
        waiting = std::move(spoken);
        return;
    }
    source->clip = std::move(spoken);
    source->Play();
}

void Speeker::Update() {
    if (!due.empty()) {
        engine::AudioSystem* audio = engine::AudioSystem::Find();
        // Once made, the voice moves into waiting, and it can start in this same call if the
        // source is idle.
        if (engine::AudioClipPtr made = audio ? audio->Speech().Ready(due) : nullptr) {
            waiting = std::move(made);
            due.clear();
        }
    }
    if (!waiting || !source || source->isPlaying()) return;
    source->clip = std::move(waiting);
    waiting = nullptr;
    source->Play();
}

void Speeker::FreekickGoalSpeak() {
    SpeakRandom(freekickGoals);
}

void Speeker::FreekickMissesSpeak() {
    SpeakRandom(freekickMisses);
}

void Speeker::FreekickKeeperSaveSpeak() {
    SpeakRandom(freekickKeeperSave);
}

void Speeker::FreekickPreSpeak() {
    SpeakRandom(freekickPre);
}

}  // namespace game
