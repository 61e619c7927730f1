#pragma once

#include <vector>

// What can be read off a spoken line without ears: how much of it is voiced, where its pitch sits
// and how far it moves. A flat, evenly stepped pitch is what makes a voice sound machine-made.
struct VoiceMeasure {
    double voicedShare = 0.0;     // of the frames with sound in them
    double medianHz = 0.0;        // pitch over the voiced frames
    double spreadSemitones = 0.0; // standard deviation of the pitch
    double glideSemitones = 0.0;  // mean change of pitch from one voiced frame to the next

    static VoiceMeasure Of(const std::vector<float>& mono, int rate);
};
