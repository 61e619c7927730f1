#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/MusicSynth.h"
#include "engine/audio/SoundLibrary.h"
#include "engine/audio/SpeechSynth.h"

namespace {

// A fresh line each time, so no cache can help: the cost a new commentary line really has.
void AudioBenchSpeechTenWords(benchmark::State& state) {
    engine::SpeechSynth speech;
    if (!engine::SpeechSynth::Available()) {
        state.SkipWithError("espeak-ng is not available");
        return;
    }
    int n = 0;
    for (auto _ : state) {
        const std::string line = "And he steps up, number " + std::to_string(n++) + " shoots, what a goal!";
        benchmark::DoNotOptimize(speech.Render(line));
    }
}
BENCHMARK(AudioBenchSpeechTenWords)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// One 10 ms device block at 48 kHz with 32 voices playing, some pitched, some looping.
void AudioBenchMix32Voices(benchmark::State& state) {
    engine::AudioMixer mixer;
    mixer.SetRendererAttached(true);
    const engine::AudioClipPtr crowd = engine::SoundLibrary::Render("crowd_calm");
    const engine::AudioClipPtr kick = engine::SoundLibrary::Render("kick");
    for (int v = 0; v < 32; ++v) {
        engine::VoiceSettings s;
        s.loop = true;
        s.pitch = 0.75f + 0.05f * static_cast<float>(v % 10);
        s.pan = static_cast<float>(v % 5) * 0.5f - 1.0f;
        s.volume = 0.1f;
        mixer.Play(v % 2 == 0 ? crowd : kick, s);
    }
    constexpr int kFrames = 480;
    std::vector<float> block(kFrames * 2);
    for (auto _ : state) {
        mixer.Render(block.data(), kFrames);
        benchmark::DoNotOptimize(block.data());
    }
}
BENCHMARK(AudioBenchMix32Voices)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

namespace {

// Synthesising one of the crowd's reactions, as a set piece's result calls for it.
void AudioBenchCrowdReaction(benchmark::State& state, const char* name) {
    std::uint64_t seed = 1;
    for (auto _ : state) benchmark::DoNotOptimize(engine::SoundLibrary::Render(name, seed++));
}
BENCHMARK_CAPTURE(AudioBenchCrowdReaction, cheer, "cheer")->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK_CAPTURE(AudioBenchCrowdReaction, groan, "groan")->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK_CAPTURE(AudioBenchCrowdReaction, applause, "applause")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

}  // namespace

namespace {

// Making a whole tune, uncached, as the clip worker does once per run (and a theme's opening
// before the menu or the first lesson can play anything at a cold start).
void AudioBenchMusic(benchmark::State& state, engine::AudioClipPtr (*make)(std::uint64_t)) {
    std::uint64_t seed = 1;
    for (auto _ : state) benchmark::DoNotOptimize(make(seed++));
}
BENCHMARK_CAPTURE(AudioBenchMusic, menu, &engine::MusicSynth::MenuTheme)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_CAPTURE(AudioBenchMusic, menu_opening, &engine::MusicSynth::MenuThemeOpening)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
BENCHMARK_CAPTURE(AudioBenchMusic, training, &engine::MusicSynth::TrainingTheme)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
BENCHMARK_CAPTURE(AudioBenchMusic, training_opening, &engine::MusicSynth::TrainingThemeOpening)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
BENCHMARK_CAPTURE(AudioBenchMusic, fan_song_1, +[](std::uint64_t s) { return engine::MusicSynth::FanSong(0, s); })
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
BENCHMARK_CAPTURE(AudioBenchMusic, fan_song_2, +[](std::uint64_t s) { return engine::MusicSynth::FanSong(1, s); })
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
BENCHMARK_CAPTURE(AudioBenchMusic, fan_song_3, +[](std::uint64_t s) { return engine::MusicSynth::FanSong(2, s); })
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

}  // namespace
