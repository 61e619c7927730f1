// render-sounds OUTDIR [--seed N] [--line TEXT]
// Writes each made sound and one commentary line as 32-bit float WAV into OUTDIR and prints
// their length, peak and loudness, so a change to a generator can be heard and measured.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/SoundLibrary.h"
#include "engine/audio/SpeechSynth.h"

namespace {

void PutU32(std::ostream& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out.put(static_cast<char>((v >> (8 * i)) & 0xFFu));
}
void PutU16(std::ostream& out, std::uint16_t v) {
    out.put(static_cast<char>(v & 0xFFu));
    out.put(static_cast<char>(v >> 8));
}

bool WriteWav(const std::filesystem::path& path, const engine::AudioClip& clip) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    const auto channels = static_cast<std::uint16_t>(clip.channels());
    const auto rate = static_cast<std::uint32_t>(clip.frequency());
    const std::vector<float> samples = clip.Samples();
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * sizeof(float));
    out.write("RIFF", 4);
    PutU32(out, 36 + dataBytes);
    out.write("WAVEfmt ", 8);
    PutU32(out, 16);
    PutU16(out, 3);  // IEEE float
    PutU16(out, channels);
    PutU32(out, rate);
    PutU32(out, rate * channels * 4);
    PutU16(out, static_cast<std::uint16_t>(channels * 4));
    PutU16(out, 32);
    out.write("data", 4);
    PutU32(out, dataBytes);
    for (float s : samples) {
        std::uint32_t bits;
        static_assert(sizeof bits == sizeof s);
        std::memcpy(&bits, &s, sizeof bits);
        PutU32(out, bits);
    }
    out.close();
    return static_cast<bool>(out);
}

struct Levels {
    float peak = 0.0f;
    double rmsDb = -200.0;
};

Levels Measure(const engine::AudioClip& clip) {
    Levels l;
    double sum = 0.0;
    const std::vector<float> samples = clip.Samples();
    for (float s : samples) {
        l.peak = std::max(l.peak, std::fabs(s));
        sum += static_cast<double>(s) * s;
    }
    if (!samples.empty() && sum > 0.0) l.rmsDb = 10.0 * std::log10(sum / static_cast<double>(samples.size()));
    return l;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::cerr << "usage: render-sounds OUTDIR [--seed N] [--line TEXT]\n";
        return 2;
    }
    const std::filesystem::path outDir = argv[1];
    std::uint64_t seed = 1;
    std::string line = "What a goal! He has smashed it into the top corner!";
    for (int i = 2; i + 1 < argc; i += 2) {
        const std::string flag = argv[i];
        if (flag == "--seed") {
            seed = std::stoull(argv[i + 1]);
        } else if (flag == "--line") {
            line = argv[i + 1];
        } else {
            std::cerr << "render-sounds: unknown option " << flag << "\n";
            return 2;
        }
    }
    std::error_code error;
    std::filesystem::create_directories(outDir, error);
    if (error) {
        std::cerr << "render-sounds: cannot make " << outDir << ": " << error.message() << "\n";
        return 1;
    }

    std::vector<std::pair<std::string, engine::AudioClipPtr>> clips;
    for (const auto& entry : engine::SoundLibrary::Entries()) {
        clips.emplace_back(entry.name, engine::SoundLibrary::Render(entry.name, seed));
    }
    engine::SpeechSynth speech;
    clips.emplace_back("speech", speech.Render(line));

    int failures = 0;
    std::printf("%-16s %8s %8s %9s\n", "sound", "seconds", "peak", "rms dBFS");
    for (const auto& [name, clip] : clips) {
        if (!clip) {
            std::fprintf(stderr, "render-sounds: %s: nothing rendered\n", name.c_str());
            ++failures;
            continue;
        }
        const std::filesystem::path path = outDir / (name + ".wav");
        if (!WriteWav(path, *clip)) {
            std::fprintf(stderr, "render-sounds: could not write %s\n", path.string().c_str());
            ++failures;
            continue;
        }
        const Levels l = Measure(*clip);
        std::printf("%-16s %8.3f %8.3f %9.1f\n", name.c_str(), clip->length(), l.peak, l.rmsDb);
    }
    return failures == 0 ? 0 : 1;
}
