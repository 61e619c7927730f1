#pragma once

#include <cstdint>

namespace engine {

// Version stamps unique across the whole run. GPU caches key uploads on them, so a mesh or texture
// freed and another allocated at the same address can never be mistaken for the old one.
class ContentVersion {
public:
    static std::uint64_t Next();
};

}  // namespace engine
