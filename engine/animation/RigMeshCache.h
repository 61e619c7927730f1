#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/animation/RigPart.h"

namespace engine {

class Mesh;

// Body meshes built once per distinct look and shared by every humanoid that looks the same: a
// match spawns each footballer again for every kick, and building the meshes was a tenth of a
// headless match.
class RigMeshCache {
public:
    // What SkinnedRigModel::BodyMesh builds for these parts; callers must not edit it.
    static std::shared_ptr<Mesh> BodyMesh(const std::vector<RigPart>& parts, bool coarse);
    // Past this many meshes, those no longer in use go, the least recently asked for first.
    static constexpr size_t kCapacity = 64;

private:
    struct Entry {
        std::shared_ptr<Mesh> mesh;
        std::uint64_t lastUse = 0;
    };
    // Everything the mesh is built from, byte for byte.
    static std::string Key(const std::vector<RigPart>& parts, bool coarse);
    static void Trim();

    static std::unordered_map<std::string, Entry> entries;
    static std::uint64_t uses;
};

}  // namespace engine
