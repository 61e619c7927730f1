#include "game/manager/ManModeSoundController.h"

#include "engine/audio/SoundLibrary.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "game/core/EffectSound.h"
#include "game/manager/ManModeSound.h"

namespace game {

namespace {

using Controller = ManModeSoundController;

struct Set {
    Controller::Clips Controller::*clips;
    const char* sound;  // the made takes are sound_1, sound_2, ...
};

constexpr Set kSetsByNumber[Controller::kSets] = {
    {&Controller::goalClips, "match_goal"},
    {&Controller::autClips, "match_aut"},
    {&Controller::offsideClips, "match_offside"},
    {&Controller::freekickClips, "match_freekick"},
    {&Controller::penaltyClips, "match_penalty"},
    {&Controller::startWhistleClips, "match_start_whistle"},
    {&Controller::redCardClips, "match_red_card"},
    {&Controller::yellowCardClips, "match_yellow_card"},
    {&Controller::yuuhClips, "match_yuuh"},
    {&Controller::refWhistleClips, "match_ref_whistle"},
    {&Controller::finalRefWhistleClips, "match_final_whistle"},
};

// Which clip of a set plays is drawn here, never from the game's generator: the match's seeded
// draws must come out the same with sound or without. One for the whole run, so every match does
// not open with the same takes.
engine::RandomGenerator& Draws() {
    static engine::RandomGenerator draws(0x5E75u);
    return draws;
}

}  // namespace

std::vector<std::string> ManModeSoundController::SoundNames(int num) {
    std::vector<std::string> names;
    if (num < 0 || num >= kSets) return names;
    for (int take = 1;; ++take) {
        std::string name = std::string(kSetsByNumber[num].sound) + "_" + std::to_string(take);
        if (!engine::SoundLibrary::FindEntry(name)) return names;
        names.push_back(std::move(name));
    }
}

ManModeSoundController::Clips* ManModeSoundController::SetFor(int num) {
    if (num < 0 || num >= kSets) return nullptr;
    return &(this->*kSetsByNumber[num].clips);
}

void ManModeSoundController::Awake() {
    if (!manModeSoundP) manModeSoundP = ManModeSound::Template();
    for (int num = 0; num < kSets; ++num) {
        Clips& set = *SetFor(num);
        if (!set.empty()) continue;
        pending[static_cast<size_t>(num)] = SoundNames(num);
        set.assign(pending[static_cast<size_t>(num)].size(), nullptr);
    }
    // Made on the clip worker, a take costing a few tenths of a second that no frame can spare. Only
    // each set's first for now: the worker is shared, and the pitch modes' crowd must not queue
    // behind every take of every set.
    for (const auto& names : pending) {
        if (!names.empty()) EffectSound::Prepare(names.front());
    }
}

engine::AudioClipPtr ManModeSoundController::ReadyClip(int num, int pick) {
    Clips& set = *SetFor(num);
    const std::vector<std::string>& names = pending[static_cast<size_t>(num)];
    const int count = static_cast<int>(set.size());
    for (int step = 0; step < count; ++step) {
        const auto slot = static_cast<size_t>((pick + step) % count);
        if (!set[slot] && slot < names.size()) set[slot] = EffectSound::Made(names[slot]);
        if (set[slot]) return set[slot];
    }
    return nullptr;
}

void ManModeSoundController::PlaySet(int num) {
    const Clips* set = SetFor(num);
    if (!set || set->empty()) return;
    const int pick = Draws().RangeInt(0, static_cast<int>(set->size()));
    // A take not made yet gives way to one of the set that is; with none made (the first moments
    // of the first match) the sound is left out rather than synthesised on this frame.
    const engine::AudioClipPtr clip = ReadyClip(num, pick);
    // The set's other takes are made while this one plays (nothing for those asked for already).
    for (const std::string& name : pending[static_cast<size_t>(num)]) EffectSound::Prepare(name);
    if (!clip) return;
    tempManModeSoundO = engine::Instantiate(manModeSoundP);
    if (auto* sound = tempManModeSoundO->GetComponent<ManModeSound>()) sound->SetAudioAndPlay(clip);
}

void ManModeSoundController::PlayThisSound(int num) {
    PlaySet(num);
}

void ManModeSoundController::PlayGoalSounds() {
    PlaySet(0);
}
void ManModeSoundController::PlayAutSounds() {
    PlaySet(1);
}
void ManModeSoundController::PlayOffsideSounds() {
    PlaySet(2);
}
void ManModeSoundController::PlayFreekickSounds() {
    PlaySet(3);
}
void ManModeSoundController::PlayPenaltySounds() {
    PlaySet(4);
}
void ManModeSoundController::PlayStartWhistleSounds() {
    PlaySet(5);
}
void ManModeSoundController::PlayRedSounds() {
    PlaySet(6);
}
void ManModeSoundController::PlayYellowSounds() {
    PlaySet(7);
}
void ManModeSoundController::PlayYuuhSounds() {
    PlaySet(8);
}
void ManModeSoundController::PlayRefWhistleSounds() {
    PlaySet(9);
}
void ManModeSoundController::PlayFinalRefWhistleSounds() {
    PlaySet(10);
}

}  // namespace game
