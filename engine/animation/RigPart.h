#pragma once

#include <string>
#include <vector>

#include "engine/animation/HumanBone.h"
#include "engine/core/MathTypes.h"

namespace engine {

enum class RigShape {
    Box,       // a box, narrowing or widening toward its top by taper
    Cylinder,  // an elliptic cylinder along Y, likewise tapered
    Sphere,    // an ellipsoid with size as its diameters
    Capsule,   // along Y: size.x the diameter, size.y the length end to end
    Tube,      // along Y in rings, tapered, bulging by bulge in the middle, with rounded ends
};

enum class RigMaterial { Skin, Eyes, Hair, Beard, Shirt, Shorts, Socks, Boots, Gloves, Emblem, Number };

// One piece of the humanoid, carried by a bone. The pieces are joined into one skinned mesh, and
// their vertices near a joint also follow the bone across it, so the body bends there smoothly.
struct RigPart {
    std::string name;
    HumanBone bone = HumanBone::Hips;
    RigShape shape = RigShape::Box;
    Vector3 size{0.1f};    // width (x), height (y), depth (z) at the bottom
    float taper = 1.0f;    // top width and depth over bottom width and depth
    float bulge = 0.0f;    // Tube: how much wider its middle is (0.1 a tenth)
    Vector3 offset{0.0f};  // centre, in the bone's space
    Quaternion rotation{1.0f, 0.0f, 0.0f, 0.0f};
    RigMaterial material = RigMaterial::Skin;
    Vector4 colour{1.0f};
    int variant = 0;    // Boots: shoe material index; Number: the number on the back; Emblem: columns
    std::string label;  // Emblem: the emblem's picture name
    std::vector<Vector4> swatch;  // Emblem: its picture's colours, row by row from the top
    // Number and Emblem: the half-width of the trunk they are printed on, whose surface they
    // follow round; 0 keeps them flat.
    float wrapHalfWidth = 0.0f;
};

}  // namespace engine
