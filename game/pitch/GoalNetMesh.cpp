#include "game/pitch/GoalNetMesh.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/physics/ClothNet.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"

namespace game {

namespace {

// One mesh square of cord, soft-edged so that it filters smoothly close up; its mipmaps average
// the cord into a faint veil far away, where a cut-out test would break it into dots.
std::shared_ptr<engine::Texture> NetTexture() {
    static std::shared_ptr<engine::Texture> texture = [] {
        constexpr int kSize = 32;
        constexpr float kHalfCord = 1.5f;  // texels either side of the cord's middle
        engine::Bitmap net(kSize, kSize, engine::Vector4(1.0f, 1.0f, 1.0f, 0.0f));
        // The cord runs along the square's edges, where the texture repeats.
        const auto cord = [](int texel) {
            const float at = static_cast<float>(texel) + 0.5f;
            const float d = std::min(at, static_cast<float>(kSize) - at);
            return engine::Clamp01(kHalfCord + 0.5f - d);
        };
        for (int y = 0; y < kSize; ++y)
            for (int x = 0; x < kSize; ++x)
                net.SetPixel(x, y, engine::Vector4(0.96f, 0.96f, 0.96f, std::max(cord(x), cord(y))));
        return engine::Texture::Create(std::move(net), "goal net");
    }();
    return texture;
}

}  // namespace

void GoalNetMesh::Start() {
    if (!cloth) cloth = GetComponent<engine::ClothNet>();
    mesh = std::make_shared<engine::Mesh>();
    mesh->name = "goal net";
    mesh->dynamic = true;
    auto material = engine::Material::Lit(engine::Vector4(1.0f), NetTexture());
    material->blend = engine::BlendMode::Transparent;
    material->doubleSided = true;
    auto* renderer = gameObject().AddComponent<engine::MeshRenderer>(mesh, material);
    renderer->castShadows = false;
    Rebuild();
}

void GoalNetMesh::Rebuild() {
    if (!cloth || !mesh) return;
    const int columns = cloth->columns();
    const int rows = cloth->rows();
    const auto& world = cloth->Positions();
    if (columns < 2 || rows < 2 || static_cast<int>(world.size()) != columns * rows) return;
    const bool fresh = mesh->vertexCount() != columns * rows;
    mesh->positions.resize(world.size());
    // The particles are in world space; the renderer places the mesh with this object's transform.
    const engine::Matrix4 toLocal = transform().worldToLocalMatrix();
    builtFromMoves = cloth->moveCount();
    builtAt = toLocal;
    for (size_t i = 0; i < world.size(); ++i) mesh->positions[i] = engine::Vector3(toLocal * engine::Vector4(world[i], 1.0f));
    if (fresh) {
        mesh->uvs.resize(world.size());
        mesh->indices.clear();
        for (int r = 0; r < rows; ++r) {
            for (int c = 0; c < columns; ++c) {
                // Two mesh squares of the texture per cloth cell.
                mesh->uvs[static_cast<size_t>(r * columns + c)] = {2.0f * static_cast<float>(c), 2.0f * static_cast<float>(r)};
                if (r + 1 == rows || c + 1 == columns) continue;
                const auto i = static_cast<std::uint32_t>(r * columns + c);
                const auto w = static_cast<std::uint32_t>(columns);
                mesh->indices.insert(mesh->indices.end(), {i, i + w, i + 1, i + 1, i + w, i + w + 1});
            }
        }
    }
    mesh->RecalculateNormals();
    mesh->RecalculateBounds();
    mesh->MarkChanged();
}

void GoalNetMesh::LateUpdate() {
    if (!cloth || engine::Engine::Current().IsHeadless()) return;
    if (cloth->moveCount() == builtFromMoves && transform().worldToLocalMatrix() == builtAt) return;
    Rebuild();
}

}  // namespace game
