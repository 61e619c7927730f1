/*
 * Writes two scores as plain data; no sound is made here. Each builder seeds one noise source and
 * sets its themes down as notes on a four-bar, 16-beat phrase. Where a section spans eight bars of
 * a theme, it joins one pass to a second shifted 16 beats later. Vary reworks passes by stepping
 * along a scale from MajorScale, so altered notes stay in key. The noise runs on from section to
 * section, so adding or dropping a draw changes the sections written after it.
 */
#include "engine/audio/MusicComposer.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/SynthNoise.h"

namespace engine {

namespace {

using Note = MusicScore::Note;
using Chord = std::vector<float>;
using Groove = MusicScore::Groove;
using Voice = MusicScore::Voice;

// Lists the major-scale notes of tonic that lie within low and high, both ends included. Tonic 62
// with the range 66 to 83 gives 66, 67, 69, 71, 73, 74, 76, 78, 79, 81, 83. The result has to be
// ascending because Vary does a binary search on it.
std::vector<float> MajorScale(float tonic, float low, float high) {
    constexpr int steps[] = {0, 2, 4, 5, 7, 9, 11};
    std::vector<float> scale;
    // Three octaves either way reach from tonic - 36 to tonic + 47; a range beyond that would come
    // out cut short.
    for (float octave = -36; octave <= 36; octave += 12) {
        for (int s : steps) {
            const float n = tonic + octave + static_cast<float>(s);
            if (n >= low && n <= high) scale.push_back(n);
        }
    }
    std::sort(scale.begin(), scale.end());
    return scale;
}

// Joins the notes as they stand, so b must already be shifted to its place after a.
std::vector<Note> Concat(std::vector<Note> a, const std::vector<Note>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Long notes on the top of each bar's chord, rising or falling to the next: a bridge's slow line.
std::vector<Note> Sustained(const std::vector<Chord>& chords, float above, SynthNoise& noise) {
    std::vector<Note> line;
    for (size_t bar = 0; bar < chords.size(); ++bar) {
        const Chord& c = chords[bar];
        // Two separate draws from the bar's chord: one note held for beats 0 to 2.5, another for
        // beats 3 to 4, with half a beat open between them. The chord must hold a note, and the
        // index is valid only if RangeInt leaves out its upper bound.
        const float top = c[static_cast<size_t>(noise.RangeInt(0, static_cast<int>(c.size())))] + above;
        line.push_back({bar * 4.0, 2.5, top});
        line.push_back({bar * 4.0 + 3.0, 1.0, c[static_cast<size_t>(noise.RangeInt(0, static_cast<int>(c.size())))] + above});
    }
    return line;
}

}  // namespace

// Walks the tune once and asks the noise about each inner note: first whether to move it, then, if
// it lasts a beat or more, whether to split it. The two halves of a split fill the same span, so
// the timing of the rest is untouched.
std::vector<Note> MusicComposer::Vary(const std::vector<Note>& tune, const std::vector<float>& scale, float amount,
                                      SynthNoise& noise) {
    std::vector<Note> out;
    if (scale.empty()) return tune;
    // Index of the scale note a pitch belongs to. The 0.5 of slack lets a scale note find itself;
    // a pitch between two scale notes takes the upper one, and a pitch above the top takes the
    // last index. In the menu scale 74 gives 5.
    auto degree = [&](float midi) {
        const auto at = std::lower_bound(scale.begin(), scale.end(), midi - 0.5f);
        return static_cast<int>(std::min<std::ptrdiff_t>(at - scale.begin(), static_cast<std::ptrdiff_t>(scale.size()) - 1));
    };
    const int top = static_cast<int>(scale.size()) - 1;
    for (size_t i = 0; i < tune.size(); ++i) {
        Note n = tune[i];
        // Leaving out the last note also keeps tune[i + 1] below within range.
        const bool end = i == 0 || i + 1 == tune.size();
        if (!end && noise.Unit() < amount) {
            const int moves[] = {-2, -1, 1, 2};
            // One or two scale steps, held at the scale's ends: in the menu scale 74 at index 5
            // with -2 becomes 71, while 81 at index 9 with 2 is held at index 10, which is 83.
            n.midi = scale[static_cast<size_t>(std::clamp(degree(n.midi) + moves[noise.RangeInt(0, 4)], 0, top))];
        }
        if (!end && n.beats >= 1.0 && noise.Unit() < amount * 0.5f) {
            // Half the note, then a step towards the next note.
            const float next = tune[i + 1].midi;
            // Compares the note as it may just have been moved with the next note as written;
            // equal pitches step down. A one-beat 78 before a 76 becomes half a beat of 78 and
            // half a beat of 76.
            const int d = degree(n.midi) + (next > n.midi ? 1 : -1);
            const double half = n.beats * 0.5;
            out.push_back({n.beat, half, n.midi});
            out.push_back({n.beat + half, half, scale[static_cast<size_t>(std::clamp(d, 0, top))]});
            continue;
        }
        out.push_back(n);
    }
    return out;
}

std::vector<Note> MusicComposer::Shift(std::vector<Note> tune, double beats) {
    for (Note& n : tune) n.beat += beats;
    return tune;
}

MusicScore MusicComposer::MenuScore(std::uint64_t seed) {
    SynthNoise noise(seed ^ 0x3E7E5C0Eu);
    const Chord D = {62, 66, 69}, A = {61, 64, 69}, Bm = {62, 66, 71}, G = {62, 67, 71}, Em = {64, 67, 71},
                Fsm = {61, 66, 69};
    const std::vector<float> scale = MajorScale(62, 66, 83);
    // Four bars of the main tune, and of the middle eight's.
    const std::vector<Note> tune = {
        {0, 0.5, 74},   {0.5, 0.5, 76},  {1, 1, 78},    {2, 0.5, 76},    {2.5, 0.5, 74}, {3, 1, 76},
        {4, 0.5, 73},   {4.5, 0.5, 74},  {5, 1, 76},    {6, 1.5, 69},    {7.5, 0.5, 73}, {8, 0.5, 74},
        {8.5, 0.5, 76}, {9, 1, 78},      {10, 0.5, 81}, {10.5, 0.5, 78}, {11, 1, 76},    {12, 1, 74},
        {13, 0.5, 76},  {13.5, 0.5, 74}, {14, 1.5, 71}, {15.5, 0.5, 73}};
    std::vector<Note> landing = tune;
    landing.back() = {15, 1, 74};  // the phrase's answer comes home to the tonic
    // The note at beat 14 lasted 1.5 beats and would run half a beat into the new last note at
    // beat 15.
    landing[landing.size() - 2].beats = 1.0;
    const std::vector<Note> middle = {{0, 1.5, 71},  {1.5, 0.5, 69}, {2, 2, 67},    {4, 1, 69},
                                      {5, 1, 73},    {6, 2, 76},     {8, 1.5, 78},  {9.5, 0.5, 76},
                                      {10, 2, 74},   {12, 1, 71},    {13, 1, 73},   {14, 2, 69}};
    MusicScore score;
    score.bpm = 120.0;
    const std::vector<Chord> verse = {D, A, Bm, G, D, A, Bm, G};
    const std::vector<float> verseRoots = {38, 45, 47, 43, 38, 45, 47, 43};
    // Chords and roots need the same length here and below, because the player indexes both by
    // bar.
    score.sections.push_back({"A", verse, verseRoots, Concat(tune, Shift(Vary(landing, scale, 0.2f, noise), 16)),
                              Groove::Full, true});
    score.sections.push_back({"A'", verse, verseRoots,
                              Concat(Vary(tune, scale, 0.35f, noise), Shift(Vary(landing, scale, 0.45f, noise), 16)),
                              Groove::Driving, true});
    score.sections.push_back({"B", {Em, A, Fsm, Bm, G, A, Bm, A}, {40, 45, 42, 47, 43, 45, 47, 45},
                              Concat(middle, Shift(Vary(middle, scale, 0.4f, noise), 16)), Groove::Full, true});
    const std::vector<Chord> bridge = {Bm, G, D, A, Bm, G, Em, A};
    score.sections.push_back({"bridge", bridge, {47, 43, 38, 45, 47, 43, 40, 45}, Sustained(bridge, 12, noise),
                              Groove::HalfTime, true});
    score.sections.push_back({"A''", verse, verseRoots,
                              Concat(Vary(tune, scale, 0.5f, noise), Shift(Vary(landing, scale, 0.3f, noise), 16)),
                              Groove::Driving, true});
    return score;
}

MusicScore MusicComposer::TrainingScore(std::uint64_t seed) {
    SynthNoise noise(seed ^ 0x7A1E5C0Eu);
    const Chord Am = {57, 60, 64}, F = {57, 60, 65}, C = {55, 60, 64}, G = {55, 59, 62}, Dm = {57, 62, 65},
                Em = {55, 59, 64};
    const std::vector<float> scale = MajorScale(60, 67, 88);  // A minor's notes
    // The second and fourth bars, beats 4 to 8 and 12 to 16, are left empty.
    const std::vector<Note> bell = {{0, 1, 88}, {1, 1, 84}, {2, 2, 86}, {8, 1, 84}, {9, 1, 83}, {10, 2, 79}};
    const std::vector<Note> answer = {{0, 1.5, 81}, {1.5, 0.5, 79}, {2, 2, 77}, {4, 1, 76}, {5, 1, 77},
                                      {6, 2, 79},   {8, 1.5, 81},   {9.5, 0.5, 83}, {10, 2, 84}, {12, 4, 81}};
    const std::vector<Note> lead = {{0, 1, 76}, {1, 0.5, 74}, {1.5, 0.5, 72}, {2, 2, 71}, {4, 1, 72},
                                    {5, 1, 74}, {6, 2, 76},   {8, 1, 79},     {9, 1, 77}, {10, 2, 76},
                                    {12, 1, 74}, {13, 1, 72}, {14, 2, 69}};
    MusicScore score;
    score.bpm = 100.0;
    const std::vector<Chord> verse = {Am, F, C, G, Am, F, C, G};
    const std::vector<float> verseRoots = {45, 41, 48, 43, 45, 41, 48, 43};
    score.sections.push_back(
        {"A", verse, verseRoots, Concat(bell, Shift(Vary(bell, scale, 0.3f, noise), 16)), Groove::HalfTime, true, Voice::Bell});
    score.sections.push_back({"B", {Dm, Am, F, C, Dm, Am, Em, G}, {38, 45, 41, 48, 38, 45, 40, 43},
                              Concat(answer, Shift(Vary(answer, scale, 0.35f, noise), 16)), Groove::Full, true, Voice::Bell});
    score.sections.push_back({"A'", verse, verseRoots,
                              Concat(Vary(lead, scale, 0.2f, noise), Shift(Vary(lead, scale, 0.4f, noise), 16)),
                              Groove::Full, true});
    // Only four chords, so a single pass of the bell theme fills the section without a shifted
    // repeat.
    score.sections.push_back({"breakdown", {F, G, Am, Am}, {41, 43, 45, 45},
                              Vary(bell, scale, 0.5f, noise), Groove::None, true, Voice::Bell});
    return score;
}

}  // namespace engine
