#pragma once

#include <string>

#include "engine/animation/HumanBone.h"
#include "engine/core/MathTypes.h"

namespace engine {

enum class RigShape {
    Box,       // a box, narrowing or widening toward its top by taper
    Cylinder,  // an elliptic cylinder along Y, likewise tapered
    Sphere,    // an ellipsoid with size as its diameters
    Capsule,   // along Y: size.x the diameter, size.y the length end to end
};

enum class RigMaterial { Skin, Eyes, Hair, Beard, Shirt, Shorts, Socks, Boots, Gloves, Emblem, Number };

// One rigid piece of the humanoid, carried by a bone. The renderer builds a mesh for it;
// no skinning is needed because every piece moves with its bone.
struct RigPart {
    std::string name;
    HumanBone bone = HumanBone::Hips;
    RigShape shape = RigShape::Box;
    Vector3 size{0.1f};    // width (x), height (y), depth (z) at the bottom
    float taper = 1.0f;    // top width and depth over bottom width and depth
    Vector3 offset{0.0f};  // centre, in the bone's space
    Quaternion rotation{1.0f, 0.0f, 0.0f, 0.0f};
    RigMaterial material = RigMaterial::Skin;
    Vector4 colour{1.0f};
    int variant = 0;    // Boots: shoe material index; Number: the number on the back
    std::string label;  // Emblem: the emblem's picture name
};

}  // namespace engine
