/*
 * Voices the crowd and sets how high the stands jump. A penalty's outcome and pair number pick a
 * range of clips, a draw picks one, and PlayThisSound raises the excitement, fetches the clip from
 * the shared baker on first use and plays it. Update then lets the excitement settle and hands it
 * to the stands, stepping the mood alongside. Preparing clips early matters only for timing, since
 * PlayThisSound asks for a clip it lacks.
 */
#include "game/pitch/TribunSound.h"

#include <algorithm>
#include <limits>
#include <string>
#include <utility>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/ClipBaker.h"
#include "engine/audio/CrowdSynth.h"
#include "engine/audio/SoundLibrary.h"
#include "engine/audio/SpeechSynth.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/CrowdRenderer.h"

namespace game {

// Null until an Awake has run; StadiumAmbience reads it each frame and keeps its plain volume
// without it.
TribunSound* TribunSound::tribunSound = nullptr;

namespace {

enum class Kind { Cheer, Groan, Roar };

struct ClipDesign {
    Kind kind;
    float intensity;
};

// Index by index: 0-5 goals (0 the sudden-death roar), 6-10 misses (6 also a missed free kick),
// 11-15 the tension before a kick, 16 a free-kick goal.
constexpr ClipDesign kDesigns[TribunSound::kClips] = {
    {Kind::Cheer, 1.0f},  {Kind::Cheer, 0.7f},  {Kind::Cheer, 0.7f},  {Kind::Cheer, 0.45f},
    {Kind::Cheer, 0.45f}, {Kind::Cheer, 0.45f}, {Kind::Groan, 1.0f},  {Kind::Groan, 0.7f},
    {Kind::Groan, 0.7f},  {Kind::Groan, 0.45f}, {Kind::Groan, 0.45f}, {Kind::Roar, 0.95f},
    {Kind::Roar, 0.65f},  {Kind::Roar, 0.65f},  {Kind::Roar, 0.3f},   {Kind::Roar, 0.3f},
    {Kind::Cheer, 0.8f},
};

constexpr double kTensionSeconds = 6.0;

// Silent stand-ins (synthesis off) are kept apart from the real clips.
std::string ClipKey(int num) {
    return "tribune " + std::to_string(num) + (engine::AudioClip::SynthesisEnabled() ? "" : " silent");
}

}  // namespace

void TribunSound::Awake() {
    tribunSound = this;
    draws.Seed(static_cast<std::uint64_t>(engine::Random::Range(0, std::numeric_limits<int>::max())));
    if (anons.empty()) {
        anons = {"Welcome to the stadium. Please enjoy the match.",
                 "Will supporters please stay behind the advertising boards.",
                 "Tonight's attendance is a sell-out. Thank you for your support."};
    }
}

void TribunSound::OnDestroy() {
    // A newer instance may have taken the pointer already, and an older one going must not clear
    // it.
    if (tribunSound == this) tribunSound = nullptr;
}

std::pair<int, int> TribunSound::ClipRange(int which, int shNum) {
    // [which][stage]: first and last clip of the range drawn from.
    static constexpr int kRanges[3][3][2] = {
        {{3, 5}, {1, 2}, {0, 0}},
        {{9, 10}, {7, 8}, {6, 6}},
        {{14, 15}, {12, 13}, {11, 11}},
    };
    // Values outside the table fall into its nearest row or stage. A miss (1) in pair 5 takes row
    // 1, stage 1: clips 7 to 8.
    const int row = which <= 0 ? 0 : (which == 1 ? 1 : 2);
    const int stage = shNum <= 3 ? 0 : (shNum <= 8 ? 1 : 2);
    return {kRanges[row][stage][0], kRanges[row][stage][1]};
}

int TribunSound::ClipFor(int which, int shNum, engine::RandomGenerator& draws) {
    const auto [first, last] = ClipRange(which, shNum);
    return draws.RangeInt(first, last + 1);
}

float TribunSound::Intensity(int num) {
    return num >= 0 && num < kClips ? kDesigns[num].intensity : 0.0f;
}

engine::AudioClipPtr TribunSound::Render(int num) {
    // There is no range check here: num must be 0 to kClips - 1, which PlayThisSound and the
    // ranges above ensure.
    const ClipDesign& design = kDesigns[num];
    // A fixed seed per clip makes it come out the same each time and sets clips of one kind apart;
    // the groans, 6 to 10, are rendered from the seed alone, whatever their intensity.
    const auto seed = static_cast<std::uint64_t>(num + 1);
    switch (design.kind) {
        case Kind::Cheer:
            return engine::SoundLibrary::Render(design.intensity >= 0.7f ? "cheer" : "applause", seed);
        case Kind::Groan:
            return engine::SoundLibrary::Render("groan", seed);
        case Kind::Roar:
            break;
    }
    return engine::CrowdSynth::Ambience(design.intensity, kTensionSeconds, seed);
}

void TribunSound::Prepare(int num) {
    engine::ClipBaker::Shared().Prepare(ClipKey(num), [num] { return Render(num); });
}

void TribunSound::PrepareFreekick() {
    Prepare(kFreekickGoal);
    Prepare(kFreekickMiss);
}

void TribunSound::PreparePenalties(int shNum) {
    // This kick's stage and the next, so the clips are made before the shoot-out gets there.
    for (const int kick : {shNum, shNum <= 3 ? 4 : 9}) {
        for (int which = 0; which < 3; ++which) {
            const auto [first, last] = ClipRange(which, kick);
            for (int num = first; num <= last; ++num) Prepare(num);
        }
    }
}

void TribunSound::PlayThisSound(int num) {
    if (num < 0 || num >= kClips) return;
    // Raised before the clip is looked for, so the stands jump even if no sound can play; a milder
    // reaction never lowers a stronger one.
    excitement = std::max(excitement, Intensity(num));
    if (!clips[static_cast<size_t>(num)]) {
        Prepare(num);  // nothing if asked for already
        clips[static_cast<size_t>(num)] = engine::ClipBaker::Shared().Take(ClipKey(num));
    }
    if (!audioSource || !clips[static_cast<size_t>(num)]) return;
    audioSource->PlayOneShot(clips[static_cast<size_t>(num)], 0.4f + 0.6f * Intensity(num));
}

void TribunSound::Moment(CrowdMood::Moment moment) {
    mood.React(moment);
}

void TribunSound::Update() {
    mood.Step(engine::Time::deltaTime());
    // From a full 1.0 the crowd is back at the calm 0.1 in 4.5 seconds.
    excitement = std::max(kCalmExcitement, excitement - kSettlePerSecond * engine::Time::deltaTime());
    for (const auto& crowd : crowds) {
        if (crowd) crowd->excitement = excitement;
    }
}

void TribunSound::TribunSoundsPenalty(int which, int shNum) {
    PreparePenalties(shNum);
    tempRndAudioNum = ClipFor(which, shNum, draws);
    PlayThisSound(tempRndAudioNum);
    // A miss is told apart (saved, the woodwork, wide) where the kick's result is known.
    if (which <= 0) mood.React(CrowdMood::Moment::Goal);
    if (which >= 2) mood.React(CrowdMood::Moment::RunUp);
}

void TribunSound::TribunSoundsFreekick(bool isGoal) {
    PlayThisSound(isGoal ? kFreekickGoal : kFreekickMiss);
    if (isGoal) mood.React(CrowdMood::Moment::Goal);
}

void TribunSound::PlayAnons() {
    if (anons.empty() || !audioSource) return;
    engine::AudioSystem* audio = engine::AudioSystem::Find();
    if (!audio) return;
    // The empty list was turned away above, so the draw has at least one line to choose from.
    const auto pick = static_cast<size_t>(draws.RangeInt(0, static_cast<int>(anons.size())));
    audioSource->PlayOneShot(audio->Speech().Speak(anons[pick]));
}

}  // namespace game
