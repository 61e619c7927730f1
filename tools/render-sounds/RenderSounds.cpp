// render-sounds OUTDIR [--seed N] [--line TEXT] [--voices LINES.json]
// Writes each made sound and one commentary line as 32-bit float WAV into OUTDIR and prints
// their length, peak and loudness, so a change to a generator can be heard and measured. With
// --voices it speaks every line of a commentary file with every voice instead, and prints each
// voice's time to make a sentence, its length and its pitch, so voices can be compared.

#include <algorithm>
#include <chrono>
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
#include "VoiceMeasure.h"
#include <nlohmann/json.hpp>

namespace {

// Writes the lowest byte first whatever the machine's own byte order, as WAV requires: 0x01020304
// goes out as 04 03 02 01.
void PutU32(std::ostream& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out.put(static_cast<char>((v >> (8 * i)) & 0xFFu));
}
void PutU16(std::ostream& out, std::uint16_t v) {
    out.put(static_cast<char>(v & 0xFFu));
    out.put(static_cast<char>(v >> 8));
}

// Returns false when the file cannot be opened or when any write fails. An existing file is
// replaced.
bool WriteWav(const std::filesystem::path& path, const engine::AudioClip& clip) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    const auto channels = static_cast<std::uint16_t>(clip.channels());
    const auto rate = static_cast<std::uint32_t>(clip.frequency());
    const std::vector<float> samples = clip.Samples();
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * sizeof(float));
    out.write("RIFF", 4);
    // The RIFF size leaves out its own 8-byte header: 4 for "WAVE", 24 for the format chunk and 8
    // for the data header make 36, then the samples.
    PutU32(out, 36 + dataBytes);
    out.write("WAVEfmt ", 8);
    PutU32(out, 16);
    PutU16(out, 3);  // IEEE float
    PutU16(out, channels);
    PutU32(out, rate);
    // Bytes per second, then bytes per frame over all channels: stereo at 48000 gives 384000 and
    // 8.
    PutU32(out, rate * channels * 4);
    PutU16(out, static_cast<std::uint16_t>(channels * 4));
    PutU16(out, 32);
    out.write("data", 4);
    PutU32(out, dataBytes);
    for (float s : samples) {
        std::uint32_t bits;
        static_assert(sizeof bits == sizeof s);
        // memcpy reads the float's bits without breaking the aliasing rules. 1.0f becomes
        // 0x3F800000 and is stored as 00 00 80 3F.
        std::memcpy(&bits, &s, sizeof bits);
        PutU32(out, bits);
    }
    // Closing first flushes the buffer, so a write that fails only at that point, as on a full
    // disk, still shows in the result.
    out.close();
    return static_cast<bool>(out);
}

struct Levels {
    float peak = 0.0f;
    // Stands for silence and for an empty clip, where the logarithm has no finite value.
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
    // Ten times the log of the mean square equals twenty times the log of the RMS, so no root is
    // needed. A constant 0.5 has a mean square of 0.25, about -6.0 dB.
    if (!samples.empty() && sum > 0.0) l.rmsDb = 10.0 * std::log10(sum / static_cast<double>(samples.size()));
    return l;
}

// Expects an object whose values are arrays of strings and passes over anything of another shape.
// The sets come in sorted key order, not file order, which decides which lines count as the first
// few.
std::vector<std::string> CommentaryLines(const std::filesystem::path& path) {
    std::vector<std::string> lines;
    std::ifstream in(path);
    // With exceptions off, a missing or malformed file gives a discarded value. It is not an
    // object, so the caller gets an empty list.
    const nlohmann::json doc = nlohmann::json::parse(in, nullptr, false);
    if (!doc.is_object()) return lines;
    for (const auto& [set, list] : doc.items()) {
        if (!list.is_array()) continue;
        for (const auto& line : list) {
            if (line.is_string()) lines.push_back(line.get<std::string>());
        }
    }
    return lines;
}

// Every voice over the same lines; the first few lines of each are written out to be heard.
int CompareVoices(const std::filesystem::path& outDir, const std::filesystem::path& linesFile) {
    const std::vector<std::string> lines = CommentaryLines(linesFile);
    if (lines.empty()) {
        std::cerr << "render-sounds: no lines in " << linesFile << "\n";
        return 1;
    }
    constexpr size_t kWritten = 4;
    // The column widths here must match those of the row printed for each voice below.
    std::printf("%-16s %6s %9s %9s %7s %7s %8s %8s %6s\n", "voice", "lines", "s/line", "spoken s", "rms dB",
                "voiced", "pitch Hz", "spread st", "glide");
    for (const engine::SpeechSynth::Voice& voice : engine::SpeechSynth::Voices()) {
        const std::string label = engine::SpeechSynth::VoiceLabel(voice);
        // A voice that is not available is reported and left out; it does not change the exit
        // code.
        if (!engine::SpeechSynth::Available(voice)) {
            std::fprintf(stderr, "render-sounds: %s is not available\n", label.c_str());
            continue;
        }
        engine::SpeechSynth speech(voice);
        speech.Render("Warming up.");  // the voice's set-up is not a line's cost
        double making = 0.0, spoken = 0.0, rms = 0.0, voiced = 0.0, pitch = 0.0, spread = 0.0, glide = 0.0;
        for (size_t i = 0; i < lines.size(); ++i) {
            const auto start = std::chrono::steady_clock::now();
            const engine::AudioClipPtr clip = speech.Render(lines[i]);
            // The clock stops before measuring and writing, so only the synthesis is counted.
            making += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            spoken += clip->length();
            // This averages decibels, not energy: lines at -20 and -40 give -30, where their mean
            // energy would give about -23.
            rms += Measure(*clip).rmsDb;
            const VoiceMeasure m = VoiceMeasure::Of(clip->Samples(), clip->frequency());
            voiced += m.voicedShare;
            pitch += m.medianHz;
            spread += m.spreadSemitones;
            glide += m.glideSemitones;
            if (i < kWritten) {
                std::string file = label + "_" + std::to_string(i + 1) + ".wav";
                std::replace(file.begin(), file.end(), ' ', '_');
                WriteWav(outDir / file, *clip);
            }
        }
        // Cannot be zero, as an empty list has already returned.
        const auto n = static_cast<double>(lines.size());
        std::printf("%-16s %6zu %9.3f %9.2f %7.1f %7.2f %8.0f %8.2f %6.2f\n", label.c_str(), lines.size(), making / n,
                    spoken / n, rms / n, voiced / n, pitch / n, spread / n, glide / n);
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::cerr << "usage: render-sounds OUTDIR [--seed N] [--line TEXT]\n";
        // Exit code 2 marks a wrong command line, 1 a run that failed.
        return 2;
    }
    const std::filesystem::path outDir = argv[1];
    std::uint64_t seed = 1;
    std::string line = "What a goal! He has smashed it into the top corner!";
    std::filesystem::path voicesFrom;
    // Options come in pairs of flag and value; the bound on i + 1 keeps the value's index inside
    // argv.
    for (int i = 2; i + 1 < argc; i += 2) {
        const std::string flag = argv[i];
        if (flag == "--seed") {
            seed = std::stoull(argv[i + 1]);
        } else if (flag == "--line") {
            line = argv[i + 1];
        } else if (flag == "--voices") {
            voicesFrom = argv[i + 1];
        } else {
            std::cerr << "render-sounds: unknown option " << flag << "\n";
            return 2;
        }
    }
    std::error_code error;
    // The error_code form reports a failure here instead of throwing, and a directory that already
    // exists is no error.
    std::filesystem::create_directories(outDir, error);
    if (error) {
        std::cerr << "render-sounds: cannot make " << outDir << ": " << error.message() << "\n";
        return 1;
    }
    // Comparing voices replaces the normal run, so the seed and the single line play no part in
    // it.
    if (!voicesFrom.empty()) return CompareVoices(outDir, voicesFrom);

    std::vector<std::pair<std::string, engine::AudioClipPtr>> clips;
    for (const auto& entry : engine::SoundLibrary::Entries()) {
        clips.emplace_back(entry.name, engine::SoundLibrary::Render(entry.name, seed));
    }
    engine::SpeechSynth speech;
    // Speech joins the same list as the sounds, so one loop writes, measures and reports them all.
    clips.emplace_back("speech", speech.Render(line));

    int failures = 0;
    std::printf("%-16s %8s %8s %9s\n", "sound", "seconds", "peak", "rms dBFS");
    // One failure does not stop the rest: it is counted, and the exit code turns to 1 at the end.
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
