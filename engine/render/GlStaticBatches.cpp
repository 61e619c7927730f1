/*
 * Replaces groups of compatible static draws with single merged meshes. Update takes a snapshot of
 * the incoming draws and, if it equals the last one, returns the stored output; otherwise Group
 * sorts them by key and rebuilds only the batches whose members differ. The stored output points
 * into the batches, which change only in Group, and Update overwrites that output right after.
 */
#include "engine/render/GlStaticBatches.h"

#include <cmath>
#include <optional>

#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

namespace engine {

namespace {
// Batches span patches this wide, so the ones out of view are still culled and the rest still
// sort front to back well enough for early depth rejection.
constexpr float kPatchSize = 24.0f;
}  // namespace

bool GlStaticBatches::Batchable(const MeshRenderer& renderer) {
    // Blended surfaces must sort one by one, back to front.
    return renderer.isStatic && !renderer.material->transparent() && !renderer.mesh->dynamic;
}

// Draws merge only if the whole key matches. floor keeps patches equally wide across zero: x = -5
// falls in patch -1 and x = 5 in patch 0, where truncation would put both in 0.
GlStaticBatches::Key GlStaticBatches::KeyOf(const MeshDraw& draw) {
    const Vector3 center = draw.mesh->bounds().Transformed(draw.model).center();
    const MeshRenderer& r = *draw.renderer;
    return {r.material.get(),
            r.castShadows,
            r.receiveShadows,
            r.gameObject().layer,
            r.drawOrder,
            static_cast<int>(std::floor(center.x / kPatchSize)),
            static_cast<int>(std::floor(center.z / kPatchSize))};
}

void GlStaticBatches::Update(std::vector<MeshDraw>& draws) {
    std::vector<Input> inputs;
    inputs.reserve(draws.size());
    for (const MeshDraw& d : draws) {
        const MeshRenderer& r = *d.renderer;
        inputs.push_back({{d.renderer, d.mesh, d.mesh->version(), d.model},
                          r.material.get(),
                          Batchable(r) && d.mesh->bounds().valid,
                          r.castShadows,
                          r.receiveShadows,
                          r.gameObject().layer,
                          r.drawOrder});
    }
    if (inputs == lastInputs) {
        draws = lastOutput;
        return;
    }
    // Has to precede Group, which reads the batchable flags from lastInputs by draw index.
    lastInputs = std::move(inputs);
    Group(draws);
    lastOutput = draws;
}

void GlStaticBatches::Group(std::vector<MeshDraw>& draws) {
    std::vector<std::optional<Key>> keys(draws.size());
    std::map<Key, std::vector<Member>> groups;
    for (size_t i = 0; i < draws.size(); ++i) {
        const MeshDraw& d = draws[i];
        if (!lastInputs[i].batchable) continue;
        keys[i] = KeyOf(d);
        groups[*keys[i]].push_back({d.renderer, d.mesh, d.mesh->version(), d.model});
    }
    // A lone member gains nothing from merging, so its group goes and it is drawn as itself.
    // Batches without a group are freed next, even when no groups remain.
    std::erase_if(groups, [](const auto& group) { return group.second.size() < 2; });
    std::erase_if(batches, [&](const auto& batch) { return !groups.contains(batch.first); });
    if (groups.empty()) return;

    std::vector<MeshDraw> alone;
    for (size_t i = 0; i < draws.size(); ++i) {
        if (!keys[i] || !groups.contains(*keys[i])) alone.push_back(draws[i]);
    }
    draws = std::move(alone);
    for (auto& [key, members] : groups) {
        Batch& batch = batches[key];
        // Member order counts in this comparison, so the same members in another order also cause
        // a rebuild.
        if (batch.members != members) {
            batch.members = std::move(members);
            batch.merged.Clear();
            for (const Member& m : batch.members) batch.merged.Append(*m.mesh, m.model);
        }
        // The identity matrix is right because each member's model went into Append. Any member's
        // renderer would do, as the key fields are equal; map nodes do not move, so the mesh
        // pointer holds.
        draws.push_back({batch.members.front().renderer, &batch.merged, Matrix4(1.0f), nullptr});
    }
}

}  // namespace engine
