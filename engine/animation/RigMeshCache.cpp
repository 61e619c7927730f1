#include "engine/animation/RigMeshCache.h"

#include <algorithm>

#include "engine/animation/SkinnedRigModel.h"

namespace engine {

std::unordered_map<std::string, RigMeshCache::Entry> RigMeshCache::entries;
std::uint64_t RigMeshCache::uses = 0;

namespace {
template <class T>
void Put(std::string& key, const T& value) {
    key.append(reinterpret_cast<const char*>(&value), sizeof(value));
}
}  // namespace

std::string RigMeshCache::Key(const std::vector<RigPart>& parts, bool coarse) {
    std::string key;
    Put(key, coarse);
    // Names and emblem labels do not shape the mesh; the order of the parts does.
    for (const RigPart& part : parts) {
        Put(key, part.bone);
        Put(key, part.shape);
        Put(key, part.size);
        Put(key, part.taper);
        Put(key, part.offset);
        Put(key, part.rotation);
        Put(key, part.material);
        Put(key, part.colour);
        Put(key, part.variant);
        Put(key, part.bulge);
        Put(key, part.wrapHalfWidth);
        Put(key, part.swatch.size());
        for (const Vector4& colour : part.swatch) Put(key, colour);
    }
    return key;
}

std::shared_ptr<Mesh> RigMeshCache::BodyMesh(const std::vector<RigPart>& parts, bool coarse) {
    auto [it, added] = entries.try_emplace(Key(parts, coarse));
    if (added) it->second.mesh = SkinnedRigModel::BodyMesh(parts, coarse);
    it->second.lastUse = ++uses;
    std::shared_ptr<Mesh> mesh = it->second.mesh;
    if (added) Trim();
    return mesh;
}

void RigMeshCache::Trim() {
    if (entries.size() <= kCapacity) return;
    // Only meshes no renderer holds any more may go; those in use stay, however many there are.
    std::vector<std::pair<std::uint64_t, std::string>> idle;
    for (const auto& [key, entry] : entries) {
        if (entry.mesh.use_count() <= 1) idle.emplace_back(entry.lastUse, key);
    }
    std::sort(idle.begin(), idle.end());
    // Down to three quarters, so a full cache is not sorted again for every new mesh.
    const size_t excess = entries.size() - kCapacity * 3 / 4;
    for (size_t i = 0; i < idle.size() && i < excess; ++i) entries.erase(idle[i].second);
}

}  // namespace engine
