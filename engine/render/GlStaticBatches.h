#pragma once

#include <cstdint>
#include <map>
#include <tuple>
#include <vector>

#include "engine/core/MathTypes.h"
#include "engine/render/Mesh.h"

namespace engine {

class Material;
class MeshRenderer;

// One mesh to draw this frame: a renderer's own, or a batch standing in for several renderers.
struct MeshDraw {
    const MeshRenderer* renderer;  // material, shadow flags and layer
    const Mesh* mesh;
    Matrix4 model;
    const Mesh* farMesh = nullptr;  // the renderer's coarse version, where it has one
};

// Static scenery merged, per material and per patch of ground, into meshes already in world space:
// a software rasteriser pays for every draw call, and a stadium is hundreds of small blocks.
// A batch is rebuilt when a member's mesh version or transform changes, or a member comes or goes.
// A frame whose draws match the last one's in everything grouping looks at reuses its answer.
class GlStaticBatches {
public:
    // Replaces the static renderers in `draws` that share a batch with others by that batch.
    void Update(std::vector<MeshDraw>& draws);
    int batchCount() const { return static_cast<int>(batches.size()); }

private:
    struct Member {
        const MeshRenderer* renderer;
        const Mesh* mesh;
        std::uint64_t version;
        Matrix4 model;
        bool operator==(const Member&) const = default;
    };
    struct Batch {
        std::vector<Member> members;
        Mesh merged;
    };
    // Material, cast, receive, layer, draw order, then the ground patch (x, z).
    using Key = std::tuple<const Material*, bool, bool, int, int, int, int>;
    // Everything about one incoming draw that Update's answer depends on.
    struct Input {
        Member draw;
        const Material* material;
        bool batchable, castShadows, receiveShadows;
        int layer, drawOrder;
        bool operator==(const Input&) const = default;
    };

    static bool Batchable(const MeshRenderer& renderer);
    static Key KeyOf(const MeshDraw& draw);
    void Group(std::vector<MeshDraw>& draws);

    std::map<Key, Batch> batches;
    std::vector<Input> lastInputs;
    std::vector<MeshDraw> lastOutput;
};

}  // namespace engine
