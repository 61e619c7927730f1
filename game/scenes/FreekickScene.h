#pragma once

#include "engine/core/Template.h"

namespace game {

// The free-kick mode the play scene spawns for each free kick, and the "tutoFreekick" lesson scene
// that plays the same mode with no wall, crowd, countdown or commentary.
class FreekickScene {
public:
    static constexpr const char* kTutorialName = "tutoFreekick";
    static constexpr int kLessons = 3;

    static engine::Template Freekicks();
    static void BuildTutorial();
};

}  // namespace game
