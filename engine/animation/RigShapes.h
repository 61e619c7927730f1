#pragma once

#include "engine/animation/RigPart.h"
#include "engine/render/Mesh.h"

namespace engine {

// The shapes a rig's parts are made of, built in the part's own space (its centre at the origin).
class RigShapes {
public:
    // The part's shape at its size; coarse ones have about a quarter of the facets. Numbers and
    // emblems come out as the cells of their picture.
    static Mesh Shaped(const RigPart& part, bool coarse);

private:
    static Mesh Tube(const RigPart& part, bool coarse);
    static Mesh Cells(const RigPart& part);
};

}  // namespace engine
