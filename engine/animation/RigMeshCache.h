#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/animation/HumanBone.h"
#include "engine/animation/RigPart.h"

namespace engine {

class Mesh;

// Bone meshes built once per distinct set of parts and shared by every humanoid that looks the
// same there: a match spawns each footballer again for every kick, and building the meshes was a
// tenth of a headless match. A head depends only on skin, eyes and hair, so teammates share most
// of their bones even where their numbers differ.
class RigMeshCache {
public:
    // What RigModel::BoneMesh builds for these parts of the bone; callers must not edit it.
    static std::shared_ptr<Mesh> BoneMesh(const std::vector<RigPart>& parts, HumanBone bone, bool coarse);
    // Past this many meshes, those no longer in use go, the least recently asked for first.
    static constexpr size_t kCapacity = 256;

private:
    struct Entry {
        std::shared_ptr<Mesh> mesh;
        std::uint64_t lastUse = 0;
    };
    // Everything the mesh is built from, byte for byte.
    static std::string Key(const std::vector<RigPart>& parts, HumanBone bone, bool coarse);
    static void Trim();

    static std::unordered_map<std::string, Entry> entries;
    static std::uint64_t uses;
};

}  // namespace engine
