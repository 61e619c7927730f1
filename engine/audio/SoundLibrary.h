#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"

namespace engine {

// Every made sound of the game by name, with what the game expects of it, so scenes, tests and
// the render tool ask for the same things the same way.
class SoundLibrary {
public:
    struct Entry {
        std::string name;
        AudioGroup group;
        bool loop;      // meant to repeat seamlessly
        float seconds;  // the intended length
        std::function<AudioClipPtr(std::uint64_t seed)> render;
    };

    static const std::vector<Entry>& Entries();
    static const Entry* FindEntry(std::string_view name);
    // Null (with a log line) for an unknown name.
    static AudioClipPtr Render(std::string_view name, std::uint64_t seed = 1);
};

}  // namespace engine
