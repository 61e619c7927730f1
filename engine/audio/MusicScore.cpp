/*
 * Adds up bars to get lengths and start times; an index past the last section gives the whole
 * score's duration.
 */
#include "engine/audio/MusicScore.h"

namespace engine {

int MusicScore::Bars() const {
    int bars = 0;
    for (const Section& s : sections) bars += s.bars();
    return bars;
}

double MusicScore::SectionStart(size_t index) const {
    int bars = 0;
    for (size_t i = 0; i < index && i < sections.size(); ++i) bars += sections[i].bars();
    return bars * 4 * BeatSeconds();
}

}  // namespace engine
