#pragma once

#include <string>
#include <vector>

namespace engine {

// A tune as written, before it is played: its sections in order, each with a chord a bar, a
// melody and how the drums go. The whole score is one loop; beats count from a section's start.
struct MusicScore {
    struct Note {
        double beat;
        double beats;
        float midi;
        bool operator==(const Note&) const = default;
    };
    enum class Groove { None, HalfTime, Full, Driving };
    enum class Voice { Lead, Bell };  // what plays the melody
    struct Section {
        std::string name;
        std::vector<std::vector<float>> chords;  // one a bar, MIDI notes
        std::vector<float> roots;                // the bass's note, one a bar
        std::vector<Note> melody;
        Groove groove = Groove::Full;
        bool fillAtEnd = false;  // the drums roll into the next section
        Voice melodyVoice = Voice::Lead;
        int bars() const { return static_cast<int>(chords.size()); }
    };

    double bpm = 120.0;
    std::vector<Section> sections;

    double BeatSeconds() const { return 60.0 / bpm; }
    int Bars() const;
    double Seconds() const { return Bars() * 4 * BeatSeconds(); }
    // Seconds from the start of the score to the start of section index.
    double SectionStart(size_t index) const;
};

}  // namespace engine
