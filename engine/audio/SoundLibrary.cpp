/*
 * Keeps the table of sounds that can be made and renders them by name. Render finds the entry,
 * looks in the disk cache, and synthesises only when nothing usable is there, storing the new clip
 * for later. Encode and Decode are the two halves of the cache format and have to change together.
 * With synthesis off, the caller gets silence of the entry's length and the cache is left alone.
 */
#include "engine/audio/SoundLibrary.h"

#include <cstring>

#include "engine/audio/CrowdSynth.h"
#include "engine/audio/EffectSynth.h"
#include "engine/audio/MatchSoundSynth.h"
#include "engine/audio/MusicComposer.h"
#include "engine/audio/MusicSynth.h"
#include "engine/audio/SynthMath.h"
#include "engine/core/DiskCache.h"
#include "engine/core/Log.h"

namespace engine {

namespace {

constexpr double kCrowdLoopSeconds = 8.0;

// The manager-mode match's sounds: every take of every kind under its own name.
std::vector<SoundLibrary::Entry> WithMatchTakes(std::vector<SoundLibrary::Entry> list) {
    for (int kind = 0; kind < MatchSoundSynth::kKinds; ++kind) {
        for (int take = 0; take < MatchSoundSynth::kTakes; ++take) {
            // kind and take are captured by value because the function runs after this loop has
            // ended.
            list.push_back(
                {MatchSoundSynth::TakeName(kind, take), AudioGroup::Effects, false,
                 MatchSoundSynth::Kinds()[static_cast<size_t>(kind)].seconds,
                 [kind, take](std::uint64_t s) { return MatchSoundSynth::Render(kind, take, s); }});
        }
    }
    return list;
}

constexpr const char* kCacheKind = "sound";
// Bump when any made sound changes, so no run plays one kept from before.
constexpr int kSynthVersion = 3;

// What decides the sound has to be in the key, or one sound would be played for another. The entry
// "kick" with seed 7 gives "kick seed 7 synth 3".
std::string CacheKey(const SoundLibrary::Entry& e, std::uint64_t seed) {
    return e.name + " seed " + std::to_string(seed) + " synth " + std::to_string(kSynthVersion);
}

// The clip as it is, its name and samples and all: a cached sound plays exactly as made.
std::vector<std::uint8_t> Encode(const AudioClip& clip) {
    // The layout is three 32-bit numbers (12 bytes), the name, then the samples, with no padding
    // and in the machine's own byte order.
    const std::uint32_t head[3] = {static_cast<std::uint32_t>(clip.channels()),
                                   static_cast<std::uint32_t>(clip.frequency()),
                                   static_cast<std::uint32_t>(clip.name().size())};
    const size_t sampleBytes = clip.pcm().size() * sizeof(std::int16_t);
    std::vector<std::uint8_t> bytes(sizeof head + clip.name().size() + sampleBytes);
    std::memcpy(bytes.data(), head, sizeof head);
    std::memcpy(bytes.data() + sizeof head, clip.name().data(), clip.name().size());
    // An empty vector may hand out a null pointer, which memcpy must not be given even for zero
    // bytes.
    if (sampleBytes) std::memcpy(bytes.data() + sizeof head + clip.name().size(), clip.pcm().data(), sampleBytes);
    return bytes;
}

// Null for bytes that do not make a clip.
AudioClipPtr Decode(const std::vector<std::uint8_t>& bytes) {
    std::uint32_t head[3] = {0, 0, 0};
    if (bytes.size() < sizeof head) return nullptr;
    std::memcpy(head, bytes.data(), sizeof head);
    const auto [channels, rate, nameSize] = head;
    // The order of these tests matters. The channel test keeps the modulo from dividing by zero,
    // and the name must be known to fit before its size is subtracted, or the unsigned result
    // would wrap round. A stereo clip named "kick" in 416 bytes leaves 400 for samples, which is
    // 100 whole frames of 4 bytes.
    if (channels < 1 || channels > 8 || rate < 1 || rate > 384000 || nameSize > 256 ||
        bytes.size() - sizeof head < nameSize || (bytes.size() - sizeof head - nameSize) % (sizeof(std::int16_t) * channels) != 0) {
        return nullptr;
    }
    const auto* at = bytes.data() + sizeof head;
    std::string name(reinterpret_cast<const char*>(at), nameSize);
    std::vector<std::int16_t> samples((bytes.size() - sizeof head - nameSize) / sizeof(std::int16_t));
    // Copied instead of read in place, since a name of odd length leaves the samples misaligned
    // for 16-bit access.
    if (!samples.empty()) std::memcpy(samples.data(), at + nameSize, samples.size() * sizeof(std::int16_t));
    return AudioClip::FromPcm(std::move(name), static_cast<int>(channels), static_cast<int>(rate),
                              std::move(samples));
}

}  // namespace

// The list is built on the first call and never changes afterwards, so references and pointers to
// its entries stay valid.
const std::vector<SoundLibrary::Entry>& SoundLibrary::Entries() {
    constexpr auto kCrowd = static_cast<float>(kCrowdLoopSeconds);
    constexpr AudioGroup fx = AudioGroup::Effects, music = AudioGroup::Music;
    // The themes' lengths are worked out with seed 1, which serves for all seeds because a seed
    // alters notes but not bars or tempo. The 3.0 added to each opening has to equal kTail in
    // MusicSynth.cpp.
    static const std::vector<Entry> entries = WithMatchTakes({
        {"whistle", fx, false, 0.9f, &EffectSynth::Whistle},
        {"whistle_long", fx, false, 1.6f, &EffectSynth::WhistleLong},
        {"whistle_final", fx, false, 2.6f, &EffectSynth::WhistleFinal},
        {"offside", fx, false, 1.2f, &EffectSynth::Offside},
        {"kick", fx, false, 0.5f, &EffectSynth::Kick},
        {"net", fx, false, 1.3f, &EffectSynth::Net},
        {"post", fx, false, 2.4f, &EffectSynth::Post},
        {"ui_click", fx, false, 0.09f, &EffectSynth::UiClick},
        {"card", fx, false, 1.8f, &EffectSynth::Card},
        {"crowd_calm", fx, true, kCrowd,
         [](std::uint64_t s) { return CrowdSynth::Ambience(0.15f, kCrowdLoopSeconds, s); }},
        {"crowd_tense", fx, true, kCrowd,
         [](std::uint64_t s) { return CrowdSynth::Ambience(0.5f, kCrowdLoopSeconds, s); }},
        {"crowd_wild", fx, true, kCrowd,
         [](std::uint64_t s) { return CrowdSynth::Ambience(1.0f, kCrowdLoopSeconds, s); }},
        {"cheer", fx, false, 4.5f, &CrowdSynth::Cheer},
        {"groan", fx, false, 3.2f, &CrowdSynth::Groan},
        {"applause", fx, false, 4.5f, &CrowdSynth::Applause},
        {"music_menu", music, true, static_cast<float>(MusicComposer::MenuScore(1).Seconds()), &MusicSynth::MenuTheme},
        {"music_menu_opening", music, false, static_cast<float>(MusicSynth::MenuOpeningSeconds() + 3.0),
         &MusicSynth::MenuThemeOpening},
        {"music_training", music, true, static_cast<float>(MusicComposer::TrainingScore(1).Seconds()),
         &MusicSynth::TrainingTheme},
        {"music_training_opening", music, false, static_cast<float>(MusicSynth::TrainingOpeningSeconds() + 3.0),
         &MusicSynth::TrainingThemeOpening},
        {"fan_song_1", music, false, static_cast<float>(MusicSynth::FanSongSeconds(0)),
         [](std::uint64_t s) { return MusicSynth::FanSong(0, s); }},
        {"fan_song_2", music, false, static_cast<float>(MusicSynth::FanSongSeconds(1)),
         [](std::uint64_t s) { return MusicSynth::FanSong(1, s); }},
        {"fan_song_3", music, false, static_cast<float>(MusicSynth::FanSongSeconds(2)),
         [](std::uint64_t s) { return MusicSynth::FanSong(2, s); }},
    });
    return entries;
}

// Null for an unknown name; if a name were listed twice, the first entry would win.
const SoundLibrary::Entry* SoundLibrary::FindEntry(std::string_view name) {
    for (const Entry& e : Entries()) {
        if (e.name == name) return &e;
    }
    return nullptr;
}

AudioClipPtr SoundLibrary::Render(std::string_view name, std::uint64_t seed) {
    if (const Entry* e = FindEntry(name)) {
        // Tested before the cache, so silence is never stored under a real sound's key.
        if (!AudioClip::SynthesisEnabled()) return AudioClip::Silent(e->name, 2, synth::kRate, e->seconds);
        const std::string key = CacheKey(*e, seed);
        if (auto cached = DiskCache::Load(kCacheKind, key)) {
            // Bytes that do not decode fall through to a new render, which is stored under the
            // same key.
            if (AudioClipPtr clip = Decode(*cached)) return clip;
        }
        AudioClipPtr clip = e->render(seed);
        // A null clip is returned without being cached, so the next call tries again.
        if (clip) DiskCache::Store(kCacheKind, key, Encode(*clip));
        return clip;
    }
    Log::Error("no made sound named '", name, "'");
    return nullptr;
}

}  // namespace engine
