#pragma once

// Engine-private: only RenderSystem.cpp and renderer sources include this (it pulls in GL).
#include "engine/render/GlApi.h"

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/MathTypes.h"
#include "engine/render/Bitmap.h"
#include "engine/render/GlProgram.h"
#include "engine/render/GlResourceCache.h"
#include "engine/render/GlShadowMap.h"
#include "engine/render/GlStaticBatches.h"
#include "engine/render/LightSet.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/ShadowFootprint.h"
#include "engine/render/Texture.h"

namespace engine {

class Camera;
class CrowdRenderer;
class Light;
class Material;
class MeshRenderer;
class ParticleSystem;
class TrailRenderer;
struct RenderStats;

// The GL side of the RenderSystem: programs, caches and the passes of one frame.
class GlRenderer {
public:
    // Null, with a reason, when the current context cannot run our shaders.
    static std::unique_ptr<GlRenderer> Create(std::string* error);
    ~GlRenderer();
    GlRenderer(const GlRenderer&) = delete;
    GlRenderer& operator=(const GlRenderer&) = delete;

    void Draw(const RenderSettings& settings, RenderStats& stats);
    void EndFrame();
    bool ReadFrame(Bitmap& out) const;
    const std::string& Description() const { return description; }

    struct SceneLocations {
        GLint ambient, lightCount, lightVector, lightColor, fogColor, fogDensity, cameraPos, directionalCount;
    };

private:
    GlRenderer() = default;
    bool Init(std::string* error);

    struct MeshLocations {
        SceneLocations scene;
        GLint model, viewProj, normalMatrix, shadowMatrix, uvTransform, color, texture, shadowMap, flags,
            alphaCutoff, emission, specular, shadowStrength;
    };
    struct BillboardLocations {
        SceneLocations scene;
        GLint model, viewProj, camRight, camUp, atlasColumns, time, bounce, bounceSpeed, texture, flags,
            alphaCutoff, facing;
    };
    struct DrawItem {
        const MeshRenderer* renderer;
        const GlMesh* mesh;
        Matrix4 model;
        float distance;
        // How the item looks up the shadow map: not at all (nothing can shadow it), everywhere,
        // or only inside shadowPixels and not in the rest of boxPixels.
        enum class Shadow : unsigned char { None, Whole, Split } shadow = Shadow::None;
        std::vector<PixelRect> shadowPixels;
        PixelRect boxPixels;
    };
    struct TransparentItem {
        enum class Kind { Mesh, Particles, Trail } kind;
        size_t index;  // into the matching list
        float distance;
    };
    // What a crowd's per-card light was worked out for.
    struct CrowdLightKey {
        LightSet lights;
        Matrix4 model{1.0f};
        Vector3 facing{0.0f};
        Vector3 eye{0.0f};
        bool lit = false;
        std::uint64_t version = 0;
        bool operator==(const CrowdLightKey&) const = default;
    };
    // A patch of a crowd's cards, contiguous in its buffers, culled on its own.
    struct CrowdChunk {
        GLsizei first = 0, count = 0;
        Bounds localBounds;
    };
    struct GlCrowd {
        GLuint vao = 0;
        GLuint vbo = 0;
        GLuint lightVbo =
            0;  // per corner: the card's light and fog, redone when a CrowdLightKey input changes
        CrowdLightKey lightKey;
        bool lightValid = false;
        std::uint64_t version = 0;
        GLsizei count = 0;
        Bounds localBounds;
        std::vector<CrowdChunk> chunks;
        std::vector<std::uint32_t> order;  // members in buffer order, chunk by chunk
        std::int64_t lastUsed = 0;
    };
    struct View {
        const Camera* camera;
        Matrix4 viewProj;
        Vector3 position;
        Vector3 right, up, forward;
        Vector4 planes[6];
    };
    struct Gathered {
        std::vector<MeshDraw> meshes;
        std::vector<const CrowdRenderer*> crowds;
        std::vector<const ParticleSystem*> particles;
        std::vector<const TrailRenderer*> worldTrails;
        std::vector<const TrailRenderer*> screenTrails;
        std::vector<const Light*> lights;  // directional first (the shadowed one leading), at most four
        const Light* shadowLight = nullptr;
        LightSet lighting;
    };

    void Gather(Gathered& out) const;
    void RenderCamera(const Camera& camera, const Gathered& scene, const RenderSettings& settings,
                      RenderStats& stats);
    bool RenderShadows(const View& view, const Gathered& scene, const RenderSettings& settings,
                       Matrix4& shadowMatrix, RenderStats& stats);
    void SetSceneUniforms(const SceneLocations& loc, const Gathered& scene, const Vector3& cameraPos) const;
    void UpdateCrowdLight(GlCrowd& g, const CrowdRenderer& crowd, const View& view, const Gathered& scene);
    void UseMeshProgram(int variant);
    void UseMaterial(const Material& material, bool shadowed);
    void PlanShadow(DrawItem& item, const Bounds& box, const View& view,
                    const RenderSettings& settings) const;
    void DrawMesh(const DrawItem& item, RenderStats& stats);
    void DrawMeshPass(const DrawItem& item, bool shadowed, RenderStats& stats);
    void DrawCrowd(const CrowdRenderer& crowd, const View& view, const Gathered& scene, RenderStats& stats);
    void DrawParticles(const ParticleSystem& system, RenderStats& stats);
    void DrawTrail(const TrailRenderer& trail, const Vector3& cameraPos, const Matrix4& viewProj,
                   RenderStats& stats);
    void EnsureQuadIndices(GLsizei quads);
    void BindBillboardTexture(const Texture* texture, const Texture& fallback);

    static bool Visible(const View& view, const Bounds& box);
    // True when the box stands less than `pixels` tall in the view.
    bool LooksSmall(const View& view, const Bounds& box, float pixels) const;

    bool gles = false;
    std::string description;
    // Mesh programs: bit 1 cutout (the only ones that discard), bit 2 shadowed (the only ones that
    // read the shadow map), bit 4 textured (untextured surfaces read no texel at all).
    static constexpr int kMeshVariants = 8;
    GlProgram meshPrograms[kMeshVariants];
    MeshLocations meshLocs[kMeshVariants]{};
    int boundMeshProgram = -1;
    GlProgram depthProgram;
    GlProgram crowdProgram;  // upright cards lit per card on the CPU
    GlProgram particleProgram;
    BillboardLocations crowdLoc{};
    BillboardLocations particleLoc{};
    GLint depthModel = -1, depthViewProj = -1;
    GlResourceCache cache;
    GlShadowMap shadowMap;
    ShadowFootprint footprint;  // of the casters in the map, for the camera being drawn
    GlStaticBatches staticBatches;
    bool shadowMapBroken = false;
    GLuint quadIbo = 0;  // two triangles per card, shared by every card buffer
    GLsizei quadIndexCapacity = 0;
    GLuint streamQuadVbo = 0, particleVao = 0;
    GLuint trailVao = 0, trailVbo = 0;
    std::unordered_map<long long, GlCrowd> crowds;
    std::vector<float> quadScratch;
    std::vector<Vector4> crowdLightScratch;
    std::vector<GlVertex> trailScratch;
    std::shared_ptr<Texture> whiteTexture;
    std::shared_ptr<Texture> dotTexture;
    const Material* boundMaterial = nullptr;
    bool currentFog = false;
    bool frontFaceMirrored = false;
    Matrix4 lastViewProj{1.0f};  // the camera being drawn
    int viewportWidth = 0, viewportHeight = 0;
    std::int64_t frame = 0;
};

}  // namespace engine
