#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class AudioSource;
}

namespace game {

// Plays a looping theme on its object's audio source without ever waiting for it to be made. At
// a cold start the theme takes seconds to synthesise, so its opening (the first section, sample
// for sample, quick to make) plays meanwhile and the theme takes over where the opening is.
class ThemeMusic : public engine::Component {
public:
    std::string opening;
    std::string theme;
    engine::Ref<engine::AudioSource> source;

    // One step of it: true once the theme plays. Each call starts whichever is ready, so calling
    // it every frame until then gives music from the first frame either is made.
    static bool Play(engine::AudioSource& source, const std::string& opening, const std::string& theme);

    void Update() override;

private:
    bool playing = false;
};

}  // namespace game
