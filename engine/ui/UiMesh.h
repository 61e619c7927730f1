#pragma once

#include <cstdint>
#include <vector>

#include "engine/ui/UiShapes.h"

namespace engine {

// One draw call: a run of the mesh's indices drawn the same way, under one scissor.
struct UiDrawCommand {
    UiDrawKind kind;
    std::uintptr_t texture;
    UiClip clip;
    std::uint32_t firstIndex, indexCount;
};

// A canvas's draw list, kept between frames: the renderer uploads it again only when version
// changes. Indices are 32-bit and absolute, so a canvas of any size is one buffer pair.
struct UiMesh {
    std::vector<UiVertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<UiDrawCommand> commands;
    std::uint64_t id = 0;       // stands for the canvas; never reused
    std::uint64_t version = 0;  // bumped whenever the contents change
    bool coversScreen = false;  // starts with an opaque rectangle over the whole screen
};

}  // namespace engine
