/*
 * Draws the scene with OpenGL, one frame at a time. Draw gathers the active components once,
 * builds the light set, then renders the cameras by depth: the shadow map first, opaque meshes and
 * crowds front to back, then blended things back to front. Screen trails come last, over
 * everything. Members such as boundMaterial and boundMeshProgram remember GL state to save calls,
 * so code that changes that state behind them has to reset them. EndFrame moves the frame counter
 * on, by which unused crowd buffers are freed.
 */
#include "engine/render/GlRenderer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <glm/gtc/type_ptr.hpp>
#include <iterator>
#include <limits>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/GlProgramCache.h"
#include "engine/render/CrowdRenderer.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ProceduralTextures.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/ShaderLibrary.h"
#include "engine/render/TrailRenderer.h"

namespace engine {

namespace {

// A billboard corner: corner 2, then the card's position 3, size 2, colour 4, params 2.
constexpr int kQuadVertexFloats = 13;
// Follows the five card attributes 0 to 4 of DescribeQuadLayout. It reads from a buffer of its
// own, so the light can be uploaded again without the cards.
constexpr GLuint kCrowdLightAttribute = 5;
// Ten seconds at 60 frames a second.
constexpr std::int64_t kEvictAfterFrames = 600;
// Crowds are cut into patches this wide, so the stands out of view cost no vertex work.
constexpr float kCrowdChunkSize = 12.0f;
// A big shadow receiver is drawn with the lookup in at most this many rectangles of the screen.
constexpr size_t kMaxShadowRects = 3;
// The shadow map is redrawn in at most this many rectangles, each drawing the casters over it.
constexpr size_t kMaxShadowRegions = 4;

// Bits added together in the uFlags uniform, so the values have to agree with the ones the shaders
// test.
enum ShaderFlag : int { kLit = 2, kFogged = 8, kTwoSided = 32 };

// Mesh program variants, indexed by these bits.
enum MeshVariant : int { kCutoutVariant = 1, kShadowedVariant = 2, kTexturedVariant = 4 };

// The defines go in front of the shared mesh source: variant 5 is 1 + 4, which gives ST_CUTOUT and
// ST_TEXTURED.
std::string MeshVariantDefines(int variant) {
    std::string defines;
    if (variant & kCutoutVariant) defines += "#define ST_CUTOUT 1\n";
    if (variant & kShadowedVariant) defines += "#define ST_SHADOWED 1\n";
    if (variant & kTexturedVariant) defines += "#define ST_TEXTURED 1\n";
    return defines;
}

// Tests the layer's bit in the camera's mask. The layer is wrapped to 0..31 to keep the shift
// within the word, so layer 33 tests bit 1.
bool OnLayer(const Camera& camera, const GameObject& object) {
    return ((camera.cullingMask >> (static_cast<unsigned>(object.layer) & 31u)) & 1u) != 0;
}

// Takes the six clip planes straight from a combined matrix. A point is inside when -w <= x <= w,
// and likewise for y and z, so row3 + row0 gives a value >= 0 inside the left plane. glm indexes
// by column first, hence the swapped indices. The planes are not normalised: their sign is good to
// test, their value is not a distance.
void ExtractPlanes(const Matrix4& m, Vector4 planes[6]) {
    const Vector4 row0(m[0][0], m[1][0], m[2][0], m[3][0]);
    const Vector4 row1(m[0][1], m[1][1], m[2][1], m[3][1]);
    const Vector4 row2(m[0][2], m[1][2], m[2][2], m[3][2]);
    const Vector4 row3(m[0][3], m[1][3], m[2][3], m[3][3]);
    planes[0] = row3 + row0;
    planes[1] = row3 - row0;
    planes[2] = row3 + row1;
    planes[3] = row3 - row1;
    planes[4] = row3 + row2;
    planes[5] = row3 - row2;
}

// Cards are spelled out as four corners each rather than instanced: a software rasteriser runs
// its whole vertex pipeline once per instance, which for a crowd of four-corner cards cost more
// than all the meshes together.
void DescribeQuadLayout() {
    const auto stride = static_cast<GLsizei>(kQuadVertexFloats * sizeof(float));
    // Position by position the same as what PushQuad writes; 2 + 3 + 2 + 4 + 2 makes the 13 floats
    // of kQuadVertexFloats. A change to one needs the others changed too.
    const GLint sizes[5] = {2, 3, 2, 4, 2};
    size_t offset = 0;
    for (GLuint i = 0; i < 5; ++i) {
        glEnableVertexAttribArray(i);
        glVertexAttribPointer(i, sizes[i], GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<void*>(offset * sizeof(float)));
        offset += static_cast<size_t>(sizes[i]);
    }
}

// Appends 4 x 13 = 52 floats, with the card's own data repeated for each corner. The corners go
// bottom left, bottom right, top left, top right, the order that the index pattern in
// EnsureQuadIndices counts on.
void PushQuad(std::vector<float>& out, const Vector3& p, const Vector2& size, const Vector4& c,
              const Vector2& params) {
    for (const Vector2 corner :
         {Vector2(-0.5f, 0.0f), Vector2(0.5f, 0.0f), Vector2(-0.5f, 1.0f), Vector2(0.5f, 1.0f)}) {
        out.insert(out.end(), {corner.x, corner.y, p.x, p.y, p.z, size.x, size.y, c.x, c.y, c.z, c.w,
                               params.x, params.y});
    }
}

// The values are matched to the struct's fields by position, so both orders must stay the same. A
// uniform the linker dropped gives -1, which GL ignores on upload; that is why nothing here checks
// for it.
GlRenderer::SceneLocations SceneLocationsOf(const GlProgram& program) {
    return {program.Location("uAmbient"),     program.Location("uLightCount"),
            program.Location("uLightVector"), program.Location("uLightColor"),
            program.Location("uFogColor"),    program.Location("uFogDensity"),
            program.Location("uCameraPos"),   program.Location("uDirectionalCount")};
}

}  // namespace

// Gives null on failure, with the reason in error when the caller passed one; the half-built
// renderer is destroyed on the way out.
std::unique_ptr<GlRenderer> GlRenderer::Create(std::string* error) {
    std::unique_ptr<GlRenderer> renderer(new GlRenderer());
    if (!renderer->Init(error)) return nullptr;
    return renderer;
}

// Makes GL calls, so the context that owns these objects must still be current when the renderer
// goes.
GlRenderer::~GlRenderer() {
    for (auto& [id, crowd] : crowds) {
        glDeleteVertexArrays(1, &crowd.vao);
        const GLuint buffers[2] = {crowd.vbo, crowd.lightVbo};
        glDeleteBuffers(2, buffers);
    }
    const GLuint arrays[2] = {particleVao, trailVao};
    glDeleteVertexArrays(2, arrays);
    const GLuint buffers[3] = {quadIbo, streamQuadVbo, trailVbo};
    glDeleteBuffers(3, buffers);
}

bool GlRenderer::Init(std::string* error) {
    gles = !GlApi::IsDesktop();
    const int version = GlApi::Version();
    // Versions are major * 10 + minor, so 33 is 3.3, and the message below splits the number again
    // by 10.
    if ((gles && version < 30) || (!gles && version < 33)) {
        if (error) {
            *error = std::string("the GL context is too old (") + (gles ? "GLES " : "GL ") +
                     std::to_string(version / 10) + "." + std::to_string(version % 10) +
                     "; needs GL 3.3 or GLES 3.0)";
        }
        return false;
    }
    description = std::string(reinterpret_cast<const char*>(glGetString(GL_RENDERER))) + ", " +
                  reinterpret_cast<const char*>(glGetString(GL_VERSION));
    std::string reason;
    // One cache serves all the builds below, so the driver's strings are read a single time.
    const GlProgramCache programs;
    // The index is itself the set of MeshVariant bits: program 3 is the cutout, shadowed one.
    // UseMaterial picks programs by the same sum.
    for (int v = 0; v < kMeshVariants; ++v) {
        if (!meshPrograms[v].Build(ShaderLibrary::MeshVertex(), ShaderLibrary::MeshFragment(), gles, &reason,
                                   MeshVariantDefines(v).c_str(), &programs)) {
            if (error) *error = "shaders do not build on " + description + ": " + reason;
            return false;
        }
    }
    // The chain stops at the first build that fails, so reason holds that program's log.
    if (!depthProgram.Build(ShaderLibrary::DepthVertex(), ShaderLibrary::DepthFragment(), gles, &reason, "",
                            &programs) ||
        !crowdProgram.Build(ShaderLibrary::BillboardVertex(), ShaderLibrary::BillboardFragment(), gles,
                            &reason, "#define ST_CROWD 1\n", &programs) ||
        !particleProgram.Build(ShaderLibrary::BillboardVertex(), ShaderLibrary::BillboardFragment(), gles,
                               &reason, "", &programs)) {
        if (error) *error = "shaders do not build on " + description + ": " + reason;
        return false;
    }
    for (int v = 0; v < kMeshVariants; ++v) {
        const GlProgram& m = meshPrograms[v];
        meshLocs[v] = {SceneLocationsOf(m),         m.Location("uModel"),         m.Location("uViewProj"),
                       m.Location("uNormalMatrix"), m.Location("uShadowMatrix"),  m.Location("uUvTransform"),
                       m.Location("uColor"),        m.Location("uTexture"),       m.Location("uShadowMap"),
                       m.Location("uFlags"),        m.Location("uAlphaCutoff"),   m.Location("uEmission"),
                       m.Location("uSpecular"),     m.Location("uShadowStrength")};
        // glUniform writes to the program in use, so Use comes first. Samplers keep their unit for
        // the program's life: 0 for the surface texture, 1 for the shadow map.
        m.Use();
        glUniform1i(meshLocs[v].texture, 0);
        glUniform1i(meshLocs[v].shadowMap, 1);
    }
    // Both programs come from the same billboard source, so one list of names serves them; the
    // crowd's differs by its ST_CROWD define.
    for (auto [program, loc] :
         {std::pair{&crowdProgram, &crowdLoc}, std::pair{&particleProgram, &particleLoc}}) {
        const GlProgram& b = *program;
        *loc = {SceneLocationsOf(b),     b.Location("uModel"),  b.Location("uViewProj"),
                b.Location("uCamRight"), b.Location("uCamUp"),  b.Location("uAtlasColumns"),
                b.Location("uTime"),     b.Location("uBounce"), b.Location("uBounceSpeed"),
                b.Location("uTexture"),  b.Location("uFlags"),  b.Location("uAlphaCutoff"),
                b.Location("uFacing")};
        b.Use();
        glUniform1i(loc->texture, 0);
    }
    depthModel = depthProgram.Location("uModel");
    depthViewProj = depthProgram.Location("uViewProj");
    glUseProgram(0);

    glGenBuffers(1, &quadIbo);
    glGenBuffers(1, &streamQuadVbo);
    glGenVertexArrays(1, &particleVao);
    glBindVertexArray(particleVao);
    glBindBuffer(GL_ARRAY_BUFFER, streamQuadVbo);
    // Each attribute remembers the buffer bound to GL_ARRAY_BUFFER at this moment, so the bind
    // above must come before it.
    DescribeQuadLayout();
    // The element buffer binding is part of the vertex array, so it has to be made while
    // particleVao is bound.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, quadIbo);
    glGenVertexArrays(1, &trailVao);
    glGenBuffers(1, &trailVbo);
    glBindVertexArray(trailVao);
    glBindBuffer(GL_ARRAY_BUFFER, trailVbo);
    GlResourceCache::DescribeVertexLayout();
    // The vertex array is let go first, so later buffer binds do not alter it.
    glBindVertexArray(0);
    glBindBuffer(GL_ARRAY_BUFFER, 0);

    cache.anisotropy = GlApi::HasExtension("GL_EXT_texture_filter_anisotropic");
    // Stands in for a crowd without an atlas: sampling white leaves the member's own colour. The
    // soft dot does the same service for particles.
    whiteTexture = Texture::Create(Bitmap(1, 1, Vector4(1.0f)), "white");
    dotTexture = ProceduralTextures::SoftDot(32);
    return true;
}

// Sorts the active components into one list per kind, so the cameras need not walk them again. The
// lists hold plain pointers and the matrices of this moment, so they serve for this frame alone.
void GlRenderer::Gather(Gathered& out) const {
    for (Component* c : Engine::Current().AllComponents()) {
        if (!c || !c->isActiveAndEnabled()) continue;
        if (const auto* mesh = dynamic_cast<const MeshRenderer*>(c)) {
            if (mesh->mesh && mesh->material)
                out.meshes.push_back(
                    {mesh, mesh->mesh.get(), mesh->transform().localToWorldMatrix(), mesh->farMesh.get()});
        } else if (const auto* crowd = dynamic_cast<const CrowdRenderer*>(c)) {
            // An empty crowd is left out here, as are particle systems without particles and
            // trails with fewer than two points, which have no segment to draw.
            if (!crowd->members.empty()) out.crowds.push_back(crowd);
        } else if (const auto* particles = dynamic_cast<const ParticleSystem*>(c)) {
            if (particles->particleCount() > 0) out.particles.push_back(particles);
        } else if (const auto* trail = dynamic_cast<const TrailRenderer*>(c)) {
            if (trail->positionCount() >= 2) {
                (trail->space == TrailSpace::Screen ? out.screenTrails : out.worldTrails).push_back(trail);
            }
        } else if (const auto* light = dynamic_cast<const Light*>(c)) {
            if (light->intensity <= 0.0f) continue;
            // The first directional light that asks for shadows gets the one shadow map; later
            // ones light the scene without shadows.
            if (!out.shadowLight && light->shadows && light->type == LightType::Directional)
                out.shadowLight = light;
            out.lights.push_back(light);
        }
    }
    // The shaders want directional lights first, the shadowed one leading.
    std::stable_sort(out.lights.begin(), out.lights.end(), [&](const Light* a, const Light* b) {
        // 0 for the shadowed light, 1 for other directional ones, 2 for the rest. Equal ranks keep
        // the order they were gathered in.
        const auto rank = [&](const Light* l) {
            return l == out.shadowLight ? 0 : l->type == LightType::Directional ? 1 : 2;
        };
        return rank(a) < rank(b);
    });
    // Cut after the sort, so lights that are not directional are the first to go when there are
    // too many.
    if (out.lights.size() > LightSet::kMaxLights) out.lights.resize(LightSet::kMaxLights);
}

void GlRenderer::Draw(const RenderSettings& settings, RenderStats& stats) {
    // A minimised window may report 0; at least 1 keeps the projection below from dividing by
    // zero.
    viewportWidth = std::max(1, Screen::width());
    viewportHeight = std::max(1, Screen::height());
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    Gathered scene;
    Gather(scene);
    // Must follow Gather, which has put the lights in the order the shaders expect.
    scene.lighting = LightSet::From(scene.lights, settings);
    staticBatches.Update(scene.meshes);
    std::vector<const Camera*> cameras;
    for (const Camera* c : Camera::allCameras()) {
        if (c->isActiveAndEnabled()) cameras.push_back(c);
    }
    std::stable_sort(cameras.begin(), cameras.end(),
                     [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    // Every camera fills the screen, so one that clears it hides all drawn before it: skip those.
    const auto lastClearing = std::find_if(cameras.rbegin(), cameras.rend(), [](const Camera* c) {
        return c->clearFlags == CameraClear::SolidColor;
    });
    // base() of a reverse iterator points one past its element, so prev of it is the clearing
    // camera itself, which stays. With cameras A, B and C where only B clears, A is erased.
    if (lastClearing != cameras.rend()) cameras.erase(cameras.begin(), std::prev(lastClearing.base()));
    // With no camera there is nobody to clear the screen, and the last frame's pixels would
    // remain.
    if (cameras.empty()) {
        glViewport(0, 0, viewportWidth, viewportHeight);
        glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
        glDepthMask(GL_TRUE);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }
    for (const Camera* camera : cameras) RenderCamera(*camera, scene, settings, stats);

    if (!scene.screenTrails.empty()) {
        glViewport(0, 0, viewportWidth, viewportHeight);
        // These trails are given in pixels from the bottom left corner and lie over the scene
        // whatever its depth.
        glDisable(GL_DEPTH_TEST);
        const Matrix4 pixels = glm::ortho(0.0f, static_cast<float>(viewportWidth), 0.0f,
                                          static_cast<float>(viewportHeight), -1.0f, 1.0f);
        for (const TrailRenderer* trail : scene.screenTrails) DrawTrail(*trail, Vector3(0.0f), pixels, stats);
        glEnable(GL_DEPTH_TEST);
    }
    // Leave a plain state for the overlay.
    glBindVertexArray(0);
    glUseProgram(0);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_TRUE);
    glActiveTexture(GL_TEXTURE0);
    // Whoever draws next may bind other things, so the material is not remembered into the next
    // frame.
    boundMaterial = nullptr;
}

// Fills the uniforms shared by the mesh and billboard programs. The program that loc belongs to
// must be in use. The light arrays go up at full length, and the counts tell the shader how many
// entries to read.
void GlRenderer::SetSceneUniforms(const SceneLocations& loc, const Gathered& scene,
                                  const Vector3& cameraPos) const {
    const LightSet& l = scene.lighting;
    glUniform3fv(loc.ambient, 1, glm::value_ptr(l.ambient));
    glUniform1i(loc.lightCount, l.count);
    glUniform1i(loc.directionalCount, l.directionalCount);
    glUniform4fv(loc.lightVector, LightSet::kMaxLights, glm::value_ptr(l.vectors[0]));
    glUniform4fv(loc.lightColor, LightSet::kMaxLights, glm::value_ptr(l.colors[0]));
    glUniform3fv(loc.fogColor, 1, glm::value_ptr(l.fogColor));
    glUniform1f(loc.fogDensity, l.fogDensity);
    glUniform3fv(loc.cameraPos, 1, glm::value_ptr(cameraPos));
}

// Compares the height on screen of the sphere around the box with a limit in pixels. With radius 1
// at distance 50, a 60 degree view and 1080 rows, it is 1080 / (50 * 0.577), about 37 pixels:
// small for a limit of 40, not for 30.
bool GlRenderer::LooksSmall(const View& view, const Bounds& box, float pixels) const {
    const float radius = glm::length(box.extents());
    const float distance = glm::distance(box.center(), view.position);
    // The eye is inside the sphere, so the object may fill the screen; this also keeps the
    // division below away from zero.
    if (distance <= radius) return false;
    const float tanHalf = std::tan(glm::radians(view.camera->fieldOfView) * 0.5f);
    return radius * static_cast<float>(viewportHeight) / (distance * tanHalf) < pixels;
}

// For each plane it tests just the corner farthest along the normal: if that one is outside, the
// whole box is. With normal (1, 0, 0) and w = 5, a box from x = -8 to -6 gives -6 + 5 = -1 and is
// dropped. A box outside near the meeting of two planes can still pass, which costs a draw but
// loses nothing. A box that was never filled counts as not visible.
bool GlRenderer::Visible(const View& view, const Bounds& box) {
    if (!box.valid) return false;
    for (const Vector4& plane : view.planes) {
        const Vector3 n(plane);
        const Vector3 far(n.x >= 0 ? box.max.x : box.min.x, n.y >= 0 ? box.max.y : box.min.y,
                          n.z >= 0 ? box.max.z : box.min.z);
        if (glm::dot(n, far) + plane.w < 0.0f) return false;
    }
    return true;
}

// Fits an orthographic view of the light round the part of the camera's view that gets shadows,
// then draws the casters' depth into the map. True means that the map and shadowMatrix can be
// used, whether the map was redrawn or kept. It changes the cull, front face and depth state, so
// RenderCamera sets its own afterwards.
bool GlRenderer::RenderShadows(const View& view, const Gathered& scene, const RenderSettings& settings,
                               Matrix4& shadowMatrix, RenderStats& stats) {
    if (!shadowMap.Ensure(std::clamp(settings.shadowMapSize, 256, 8192))) {
        shadowMapBroken = true;  // drivers that refuse depth textures draw without shadows
        return false;
    }
    const Light& light = *scene.shadowLight;
    const Camera& camera = *view.camera;
    const Vector3 toLight = -glm::normalize(light.direction());
    // A sphere around the slice of the view that gets shadows; its size does not change as the
    // camera turns, which keeps the texel grid (and the shadow edges) steady.
    const float nearD = camera.nearClipPlane;
    // The slice keeps some depth even when the shadow distance is shorter than the near plane.
    const float farD = std::max(nearD + 0.1f, std::min(camera.farClipPlane, light.shadowDistance));
    const float tanY = std::tan(glm::radians(camera.fieldOfView) * 0.5f);
    const float tanX = tanY * camera.aspect();
    Vector3 corners[8];
    Vector3 center(0.0f);
    for (int i = 0; i < 8; ++i) {
        // The bits of i choose the corner: 1 right, 2 up, 4 far. So i = 5 is the far, lower right
        // one.
        const float d = (i & 4) ? farD : nearD;
        const float sx = (i & 1) ? 1.0f : -1.0f, sy = (i & 2) ? 1.0f : -1.0f;
        corners[i] =
            view.position + view.forward * d + view.right * (sx * tanX * d) + view.up * (sy * tanY * d);
        center += corners[i] / 8.0f;
    }
    float radius = 0.0f;
    for (const Vector3& c : corners) radius = std::max(radius, glm::distance(c, center));
    // Rounded up to a quarter, so tiny float differences while the camera turns do not change the
    // map's scale: 20.13 becomes 20.25.
    radius = std::ceil(radius * 4.0f) / 4.0f;
    const float casterRoom = 100.0f;  // casters between the light and the slice still cast
    // lookAt fails when up runs along the line of sight, so a light almost straight overhead takes
    // Z instead.
    const Vector3 up = std::abs(toLight.y) > 0.99f ? Vector3(0, 0, 1) : Vector3(0, 1, 0);
    const Matrix4 lightView = glm::lookAtLH(center + toLight * (radius + casterRoom), center, up);
    // The light's eye stands radius + casterRoom from the centre, so a depth of 2 * radius +
    // casterRoom reaches just to the far side of the sphere.
    Matrix4 projection = glm::orthoLH_NO(-radius, radius, -radius, radius, 0.0f, 2.0f * radius + casterRoom);
    const float half = static_cast<float>(shadowMap.size()) * 0.5f;
    const Vector4 origin = projection * lightView * Vector4(0, 0, 0, 1);
    // Where the world's origin falls in the map, counted in texels; clip space is 2 wide, so one
    // unit is half the map.
    const Vector2 texel = Vector2(origin) * half;
    // Moves the projection so the origin lands on a whole texel. On a 2048 map, an origin at texel
    // 307.25 is shifted by -0.25 / 1024. When the camera moves, the map then steps by whole texels
    // and shadow edges do not crawl.
    const Vector2 snap = (glm::round(texel) - texel) / half;
    // An orthographic projection leaves w at 1, so the shift can be added to the translation
    // column directly.
    projection[3][0] += snap.x;
    projection[3][1] += snap.y;
    shadowMatrix = projection * lightView;

    // Has its planes filled in and nothing else, which is what Visible reads; it has no camera, so
    // it must not be passed to LooksSmall.
    View lightFrustum{};
    ExtractPlanes(shadowMatrix, lightFrustum.planes);
    std::vector<GlShadowMap::Caster> casters;
    std::vector<std::pair<const GlMesh*, bool>> casterMeshes;  // and whether it casts from both sides
    std::vector<Bounds> casterBounds;
    for (const MeshDraw& d : scene.meshes) {
        const MeshRenderer* r = d.renderer;
        // Objects on layers this camera does not show cast no shadow in its view either.
        if (!r->castShadows || r->material->transparent() || !OnLayer(camera, r->gameObject())) continue;
        const Bounds box = d.mesh->bounds().Transformed(d.model);
        if (!Visible(lightFrustum, box)) continue;
        // Shadows are soft and small: the coarse version casts them where there is one.
        const Mesh* source = d.farMesh ? d.farMesh : d.mesh;
        const GlMesh* mesh = cache.Get(*source);
        if (!mesh) continue;
        // The three lists grow together and share an index, which the drawing loop below relies
        // on; a mesh without GPU data is skipped before any of them.
        casters.push_back({source, source->version(), d.model, r->receiveShadows && r->material->lit});
        casterMeshes.emplace_back(mesh, r->material->doubleSided);
        casterBounds.push_back(box);
    }
    // Worked out before the early return, because PlanShadow needs the footprint of this view even
    // when the map is kept.
    footprint = ShadowFootprint::Of(shadowMatrix, light.direction(), casterBounds);
    // When the map already matches this matrix and these casters, the whole depth pass is saved.
    if (shadowMap.UpToDate(shadowMatrix, casters)) return true;
    // Two texels of margin: the filtered lookup reads the neighbours of its texel.
    const int mapSize = shadowMap.size();
    std::vector<PixelRect> regions = footprint.GroupTexels(mapSize, 2);
    // Each region costs another walk over the casters, so their number is capped.
    PixelRect::Merge(regions, kMaxShadowRegions);
    shadowMap.BeginPass(shadowMatrix, std::move(casters), regions);
    depthProgram.Use();
    glUniformMatrix4fv(depthViewProj, 1, GL_FALSE, glm::value_ptr(shadowMatrix));
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
    glCullFace(GL_BACK);
    glEnable(GL_POLYGON_OFFSET_FILL);
    // Pushes the stored depths a little away from the light, more on steep slopes, so lit surfaces
    // do not shadow themselves.
    glPolygonOffset(1.5f, 3.0f);
    // BeginPass has taken the list over, so it is read back from the map; the order is needed to
    // match casterMeshes.
    const auto& drawn = shadowMap.casters();
    std::vector<PixelRect> casterTexels;
    for (const Bounds& box : casterBounds)
        casterTexels.push_back(ShadowFootprint::OnScreen(box, shadowMatrix, mapSize, mapSize, 2));
    for (const PixelRect& region : regions) {
        glScissor(region.x, region.y, region.width, region.height);
        // A caster that reaches into two regions is drawn in both, and the stats count it twice.
        for (size_t i = 0; i < drawn.size(); ++i) {
            if (casterTexels[i].Intersection(region).empty()) continue;
            // Closed shapes cast with their faces towards the light only (half the pixels); thin
            // two-sided ones (boards, nets) cast from either side.
            const auto [mesh, twoSided] = casterMeshes[i];
            if (twoSided) {
                glDisable(GL_CULL_FACE);
            } else {
                glEnable(GL_CULL_FACE);
                // A negative determinant means the model mirrors, which turns the winding of its
                // triangles round.
                glFrontFace(glm::determinant(glm::mat3(drawn[i].model)) < 0.0f ? GL_CCW : GL_CW);
            }
            glUniformMatrix4fv(depthModel, 1, GL_FALSE, glm::value_ptr(drawn[i].model));
            glBindVertexArray(mesh->vao);
            glDrawElements(GL_TRIANGLES, mesh->indexCount, GL_UNSIGNED_INT, nullptr);
            stats.drawCalls++;
            stats.shadowDrawCalls++;
            stats.triangles += mesh->indexCount / 3;
        }
    }
    glDisable(GL_CULL_FACE);
    glDisable(GL_POLYGON_OFFSET_FILL);
    shadowMap.EndPass();
    return true;
}

// Renders one camera's view. Shadows come first because they use another target; opaque things
// then fill the depth buffer, and blended ones are tested against it.
void GlRenderer::RenderCamera(const Camera& camera, const Gathered& scene, const RenderSettings& settings,
                              RenderStats& stats) {
    View view{};
    view.camera = &camera;
    view.viewProj = camera.projectionMatrix() * camera.worldToCameraMatrix();
    view.position = camera.transform().position();
    view.right = camera.transform().right();
    view.up = camera.transform().up();
    view.forward = camera.transform().forward();
    ExtractPlanes(view.viewProj, view.planes);
    // DrawTrail borrows a mesh program with a matrix of its own and puts this one back afterwards.
    lastViewProj = view.viewProj;

    Matrix4 shadowMatrix(1.0f);
    // Once the map has been found broken the test stops short, so later frames do not try it
    // again.
    const bool shadowed =
        scene.shadowLight && !shadowMapBroken && RenderShadows(view, scene, settings, shadowMatrix, stats);

    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, viewportWidth, viewportHeight);
    // glClear obeys the depth mask, so writes must be on before the clears below.
    glDepthMask(GL_TRUE);
    if (camera.clearFlags == CameraClear::SolidColor) {
        const Vector4& bg = camera.backgroundColor;
        glClearColor(bg.x, bg.y, bg.z, bg.w);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    } else if (camera.clearFlags == CameraClear::Depth) {
        // Colour is kept, so this view is laid over what earlier cameras drew.
        glClear(GL_DEPTH_BUFFER_BIT);
    }
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glFrontFace(GL_CW);  // left-handed, clockwise fronts
    // Goes with the glFrontFace call: DrawMeshPass calls GL only on a change, so the flag has to
    // tell the truth, and the shadow pass may have left the other winding.
    frontFaceMirrored = false;
    glCullFace(GL_BACK);
    glDisable(GL_BLEND);

    // Sort into opaque (front to back, so hidden pixels are skipped) and transparent (back to front).
    std::vector<DrawItem> opaque;
    std::vector<DrawItem> blended;
    for (const MeshDraw& d : scene.meshes) {
        const MeshRenderer* r = d.renderer;
        if (!OnLayer(camera, r->gameObject())) continue;
        const Bounds box = d.mesh->bounds().Transformed(d.model);
        if (!Visible(view, box)) {
            stats.culled++;
            continue;
        }
        // The coarse mesh takes over once the full mesh's box looks smaller than the renderer's
        // limit in this view, so cameras may choose differently.
        const GlMesh* mesh =
            cache.Get(*(d.farMesh && LooksSmall(view, box, r->farBelowPixels) ? d.farMesh : d.mesh));
        if (!mesh) continue;
        // Opaque: distance to the nearest point of the box, so a big floor under the camera goes first
        // and hides what lies beneath. Transparent: the centre, for back-to-front order.
        const float distance =
            r->material->transparent()
                ? glm::distance(box.center(), view.position)
                : glm::distance(glm::clamp(view.position, box.min, box.max), view.position);
        // Starts as unshadowed; PlanShadow decides whether the lookup is worth having.
        DrawItem item{r, mesh, d.model, distance, DrawItem::Shadow::None, {}, {}};
        if (shadowed) PlanShadow(item, box, view, settings);
        (r->material->transparent() ? blended : opaque).push_back(std::move(item));
    }
    // The draw order decides first, and distance sorts within one order. The blended list is
    // sorted further down, together with particles and trails.
    std::sort(opaque.begin(), opaque.end(), [](const DrawItem& a, const DrawItem& b) {
        const int orderA = a.renderer->drawOrder, orderB = b.renderer->drawOrder;
        return orderA != orderB ? orderA < orderB : a.distance < b.distance;
    });

    // Uniforms belong to their program, so each variant gets the view's values once here and the
    // draws can switch between them freely.
    for (int v = 0; v < kMeshVariants; ++v) {
        meshPrograms[v].Use();
        const MeshLocations& loc = meshLocs[v];
        SetSceneUniforms(loc.scene, scene, view.position);
        glUniformMatrix4fv(loc.viewProj, 1, GL_FALSE, glm::value_ptr(view.viewProj));
        glUniformMatrix4fv(loc.shadowMatrix, 1, GL_FALSE, glm::value_ptr(shadowMatrix));
        if (shadowed) glUniform1f(loc.shadowStrength, Clamp01(scene.shadowLight->shadowStrength));
    }
    // The loop above left the last variant in use.
    boundMeshProgram = kMeshVariants - 1;
    if (shadowed) {
        glActiveTexture(GL_TEXTURE1);
        glBindTexture(GL_TEXTURE_2D, shadowMap.texture());
        // Back to unit 0, as UseMaterial and BindBillboardTexture bind to whichever unit is
        // active.
        glActiveTexture(GL_TEXTURE0);
    }
    currentFog = settings.fog;
    boundMaterial = nullptr;
    // Billboard programs get the view's uniforms on first use in this view.
    bool billboardReady[2] = {false, false};
    // Switches to the crowd or particle program; billboardReady has particles at 0 and crowds at
    // 1. Setting boundMeshProgram to -1 makes the next mesh choose its program again and send its
    // material again.
    const auto useBillboards = [&](bool crowd) {
        const GlProgram& program = crowd ? crowdProgram : particleProgram;
        const BillboardLocations& loc = crowd ? crowdLoc : particleLoc;
        program.Use();
        boundMeshProgram = -1;
        if (billboardReady[crowd]) return;
        billboardReady[crowd] = true;
        SetSceneUniforms(loc.scene, scene, view.position);
        glUniformMatrix4fv(loc.viewProj, 1, GL_FALSE, glm::value_ptr(view.viewProj));
        glUniform3fv(loc.camRight, 1, glm::value_ptr(view.right));
        glUniform3fv(loc.camUp, 1, glm::value_ptr(view.up));
        glUniform3fv(loc.facing, 1, glm::value_ptr(-view.forward));
        glUniform1f(loc.time, Time::time());
    };
    // Crowds join the front-to-back order at their nearest point, so the stands behind them are
    // not shaded first and then painted over.
    std::vector<std::pair<float, const CrowdRenderer*>> crowdOrder;
    for (const CrowdRenderer* crowd : scene.crowds) {
        if (!OnLayer(camera, crowd->gameObject())) continue;
        float distance = 0.0f;  // not uploaded yet: its bounds are unknown, so draw it early
        const auto known = crowds.find(crowd->GetInstanceID());
        if (known != crowds.end() && known->second.localBounds.valid) {
            const Bounds box = known->second.localBounds.Transformed(crowd->transform().localToWorldMatrix());
            // The clamp finds the point of the box nearest to the eye; with the eye inside, the
            // distance is 0.
            distance = glm::distance(glm::clamp(view.position, box.min, box.max), view.position);
        }
        crowdOrder.emplace_back(distance, crowd);
    }
    std::sort(crowdOrder.begin(), crowdOrder.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    size_t nextCrowd = 0;
    // Draws the waiting crowds up to a distance. Both lists are sorted, so nextCrowd just moves
    // forward and no crowd is drawn twice in a view. With crowds at 5 and 30 and meshes at 2, 10
    // and 40 of one draw order, the result is 2, 5, 10, 30, 40.
    const auto drawCrowdsBefore = [&](float distance) {
        for (; nextCrowd < crowdOrder.size() && crowdOrder[nextCrowd].first <= distance; ++nextCrowd) {
            useBillboards(true);
            glDisable(GL_CULL_FACE);
            DrawCrowd(*crowdOrder[nextCrowd].second, view, scene, stats);
            boundMaterial = nullptr;  // the cull state changed under the material cache
        }
    };
    for (const DrawItem& item : opaque) {
        // Crowds sort with the meshes of the first draw order; later ones (backdrops) wait for them.
        drawCrowdsBefore(item.renderer->drawOrder > 0 ? std::numeric_limits<float>::infinity()
                                                      : item.distance);
        DrawMesh(item, stats);
    }
    // Crowds farther than the last mesh, or a scene without opaque meshes, are dealt with here.
    drawCrowdsBefore(std::numeric_limits<float>::infinity());
    glDisable(GL_CULL_FACE);

    // One order for three kinds of things; index points into the list that the kind names.
    std::vector<TransparentItem> order;
    for (size_t i = 0; i < blended.size(); ++i)
        order.push_back({TransparentItem::Kind::Mesh, i, blended[i].distance});
    for (size_t i = 0; i < scene.particles.size(); ++i) {
        if (!OnLayer(camera, scene.particles[i]->gameObject())) continue;
        const float d = glm::distance(scene.particles[i]->transform().position(), view.position);
        order.push_back({TransparentItem::Kind::Particles, i, d});
    }
    for (size_t i = 0; i < scene.worldTrails.size(); ++i) {
        const TrailRenderer& trail = *scene.worldTrails[i];
        if (!OnLayer(camera, trail.gameObject())) continue;
        // Measured to the last point of the trail. Gather lets through trails of two points or
        // more, so back() is valid.
        const float d = glm::distance(trail.Points().back().position, view.position);
        order.push_back({TransparentItem::Kind::Trail, i, d});
    }
    std::sort(order.begin(), order.end(),
              [](const TransparentItem& a, const TransparentItem& b) { return a.distance > b.distance; });
    // Blending is still off and depth writes are still on, so nothing needs putting back.
    if (order.empty()) return;
    glEnable(GL_BLEND);
    // Blended things are tested against the opaque depth but leave none, so one cannot cut a hole
    // in another that is drawn after it.
    glDepthMask(GL_FALSE);
    for (const TransparentItem& item : order) {
        switch (item.kind) {
            case TransparentItem::Kind::Mesh:
                DrawMesh(blended[item.index], stats);
                break;
            case TransparentItem::Kind::Particles:
                useBillboards(false);
                DrawParticles(*scene.particles[item.index], stats);
                break;
            case TransparentItem::Kind::Trail:
                DrawTrail(*scene.worldTrails[item.index], view.position, view.viewProj, stats);
                break;
        }
    }
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
}

// A new program has its own uniform values, so the material counts as not sent and UseMaterial
// uploads it again.
void GlRenderer::UseMeshProgram(int variant) {
    if (boundMeshProgram == variant) return;
    meshPrograms[variant].Use();
    boundMeshProgram = variant;
    boundMaterial = nullptr;
}

// Makes a material current: picks the program variant, then sends uniforms, texture, culling and
// blending. Without a texture, or when the cache has none to give, the untextured variant is
// chosen and nothing is bound.
void GlRenderer::UseMaterial(const Material& material, bool shadowed) {
    const GLuint texture = material.texture ? cache.Get(*material.texture) : 0;
    UseMeshProgram((material.blend == BlendMode::Cutout ? kCutoutVariant : 0) |
                   (shadowed ? kShadowedVariant : 0) | (texture ? kTexturedVariant : 0));
    // The program and material are the same as last time, so all the state below is in place. This
    // is why other code that touches culling, blending or the bound texture clears boundMaterial.
    if (boundMaterial == &material) return;
    boundMaterial = &material;
    const MeshLocations& meshLoc = meshLocs[boundMeshProgram];
    glUniform4fv(meshLoc.color, 1, glm::value_ptr(material.color));
    glUniform4f(meshLoc.uvTransform, material.textureScale.x, material.textureScale.y,
                material.textureOffset.x, material.textureOffset.y);
    glUniform1f(meshLoc.alphaCutoff, material.alphaCutoff);
    glUniform3fv(meshLoc.emission, 1, glm::value_ptr(material.emission));
    glUniform1f(meshLoc.specular, material.specular);
    if (texture) glBindTexture(GL_TEXTURE_2D, texture);
    if (material.doubleSided) {
        glDisable(GL_CULL_FACE);
    } else {
        glEnable(GL_CULL_FACE);
    }
    if (material.blend == BlendMode::Additive) {
        // Adds the colour, weighted by its alpha, to what is there already, so it can brighten but
        // not darken. The factors have no effect while blending is disabled, as in the opaque
        // pass.
        glBlendFunc(GL_SRC_ALPHA, GL_ONE);
    } else {
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    }
}

// Chooses how a mesh is drawn in a shadowed view: without the lookup, with it throughout, or split
// into screen rectangles with and without it.
void GlRenderer::PlanShadow(DrawItem& item, const Bounds& box, const View& view,
                            const RenderSettings& settings) const {
    // Unlit surfaces and those that opt out never look up the shadow map.
    if (!item.renderer->receiveShadows || !item.renderer->material->lit) return;
    // With footprints switched off, each receiver pays for the lookup over its whole surface.
    if (!settings.shadowFootprints) {
        item.shadow = DrawItem::Shadow::Whole;
        return;
    }
    long long shadowArea = 0;
    for (const Bounds& part : footprint.On(box)) {
        item.shadowPixels.push_back(
            ShadowFootprint::OnScreen(part, view.viewProj, viewportWidth, viewportHeight, 2));
    }
    PixelRect::Merge(item.shadowPixels, kMaxShadowRects);
    // No shadow falls on this box, so it stays unshadowed and uses the cheaper program.
    if (item.shadowPixels.empty()) return;
    for (const PixelRect& r : item.shadowPixels) shadowArea += r.area();
    // For a box of 500,000 pixels, shadows over 200,000 make 400,000 when doubled, so the draw is
    // split; from 250,000 upwards the mesh is drawn whole.
    item.boxPixels = ShadowFootprint::OnScreen(box, view.viewProj, viewportWidth, viewportHeight, 1);
    // Worth more draws only when the shadows fall on a small part of a big receiver.
    item.shadow = shadowArea * 2 >= item.boxPixels.area() ? DrawItem::Shadow::Whole : DrawItem::Shadow::Split;
}

// Draws an item in the way PlanShadow chose. A split one is the same mesh drawn several times
// under different scissor rectangles, so the stats count each pass.
void GlRenderer::DrawMesh(const DrawItem& item, RenderStats& stats) {
    if (item.shadow != DrawItem::Shadow::Split) {
        DrawMeshPass(item, item.shadow == DrawItem::Shadow::Whole, stats);
        return;
    }
    // Outside the footprint the map holds no caster, so the pixels come out the same without it.
    glEnable(GL_SCISSOR_TEST);
    // The part of the box still without a draw. Each shadow rectangle is cut out of it in turn,
    // and the bands left at the end are drawn without the lookup.
    std::vector<PixelRect> rest{item.boxPixels};
    for (const PixelRect& lit : item.shadowPixels) {
        glScissor(lit.x, lit.y, lit.width, lit.height);
        DrawMeshPass(item, true, stats);
        std::vector<PixelRect> left;
        for (const PixelRect& r : rest) {
            for (const PixelRect& band : r.Minus(lit)) left.push_back(band);
        }
        rest = std::move(left);
    }
    for (const PixelRect& band : rest) {
        glScissor(band.x, band.y, band.width, band.height);
        DrawMeshPass(item, false, stats);
    }
    glDisable(GL_SCISSOR_TEST);
}

// Draws the mesh once with the current scissor. UseMaterial must come first, since it sets
// boundMeshProgram, which picks the locations used below.
void GlRenderer::DrawMeshPass(const DrawItem& item, bool shadowed, RenderStats& stats) {
    const Material& material = *item.renderer->material;
    UseMaterial(material, shadowed);
    const MeshLocations& meshLoc = meshLocs[boundMeshProgram];
    int flags = 0;
    if (material.lit) flags |= kLit;
    // Fog needs both the scene's setting and the material's consent.
    if (currentFog && material.fog) flags |= kFogged;
    if (material.doubleSided) flags |= kTwoSided;
    glUniform1i(meshLoc.flags, flags);
    glUniformMatrix4fv(meshLoc.model, 1, GL_FALSE, glm::value_ptr(item.model));
    // A mirroring transform turns clockwise fronts anticlockwise; culling must follow, or the
    // object is drawn inside out.
    const bool mirrored = glm::determinant(glm::mat3(item.model)) < 0.0f;
    if (mirrored != frontFaceMirrored) {
        glFrontFace(mirrored ? GL_CCW : GL_CW);
        frontFaceMirrored = mirrored;
    }
    // The inverse transpose keeps normals at right angles to the surface under uneven scaling: a
    // model stretched by 2 along X scales the normal's X by 0.5.
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(item.model)));
    glUniformMatrix3fv(meshLoc.normalMatrix, 1, GL_FALSE, glm::value_ptr(normalMatrix));
    glBindVertexArray(item.mesh->vao);
    glDrawElements(GL_TRIANGLES, item.mesh->indexCount, GL_UNSIGNED_INT, nullptr);
    stats.drawCalls++;
    stats.triangles += item.mesh->indexCount / 3;
}

// The fallback serves both a missing texture and one for which the cache gives no id. It binds
// behind the material's back, so the callers clear boundMaterial.
void GlRenderer::BindBillboardTexture(const Texture* texture, const Texture& fallback) {
    const GLuint id = texture ? cache.Get(*texture) : 0;
    glBindTexture(GL_TEXTURE_2D, id ? id : cache.Get(fallback));
}

// Works out light and fog for each member on the CPU, and does so again only when something in the
// key has changed. The eye and facing are part of the key, so a moving camera brings a new upload
// while a still one costs a comparison.
void GlRenderer::UpdateCrowdLight(GlCrowd& g, const CrowdRenderer& crowd, const View& view,
                                  const Gathered& scene) {
    CrowdLightKey key{scene.lighting, crowd.transform().localToWorldMatrix(),
                      -view.forward,  view.position,
                      crowd.lit,      crowd.version()};
    if (g.lightValid && key == g.lightKey) return;
    crowdLightScratch.clear();
    constexpr float kWrap = 0.35f;  // the side away from a light is not black
    // Follows the sorted order of the cards in the buffer, not that of crowd.members, or people
    // would wear each other's light.
    for (const std::uint32_t index : g.order) {
        const CrowdMember& m = crowd.members[index];
        const Vector3 feet(key.model * Vector4(m.position, 1.0f));
        // An unlit crowd gets plain white, which leaves its colours as they are.
        const Vector3 light = crowd.lit ? key.lights.CardLight(feet, key.facing, kWrap) : Vector3(1.0f);
        // Taken at half the card's height: 0.45 above the feet for a card 0.9 tall.
        const float fog = key.lights.FogFactor(feet + Vector3(0.0f, m.size.y * 0.5f, 0.0f), key.eye);
        // Four copies, one for each corner, to run in step with the vertices of PushQuad.
        crowdLightScratch.insert(crowdLightScratch.end(), 4, Vector4(light, fog));
    }
    glBindBuffer(GL_ARRAY_BUFFER, g.lightVbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(crowdLightScratch.size() * sizeof(Vector4)),
                 crowdLightScratch.data(), GL_DYNAMIC_DRAW);
    g.lightKey = std::move(key);
    g.lightValid = true;
}

// Uploads the crowd when its version has changed, then draws the patches in view. The crowd
// program must be in use with this view's uniforms, which useBillboards sees to.
void GlRenderer::DrawCrowd(const CrowdRenderer& crowd, const View& view, const Gathered& scene,
                           RenderStats& stats) {
    GlCrowd& g = crowds[crowd.GetInstanceID()];
    // Marked before the visibility test, so a crowd that is merely out of view keeps its buffers.
    g.lastUsed = frame;
    if (g.version != crowd.version()) {
        // Cards go into the buffer patch by patch, in their own order within a patch.
        const auto cell = [](const Vector3& p) {
            // floor keeps cells the same width on both sides of zero: x = -3 is in cell -1 and x =
            // 3 in cell 0, where a plain cast would put both in 0.
            return std::pair{static_cast<int>(std::floor(p.x / kCrowdChunkSize)),
                             static_cast<int>(std::floor(p.z / kCrowdChunkSize))};
        };
        g.order.resize(crowd.members.size());
        for (std::uint32_t i = 0; i < g.order.size(); ++i) g.order[i] = i;
        // Sorts indices and leaves the caller's members alone. Cells compare by x, then z, so the
        // members of a patch end up next to each other.
        std::stable_sort(g.order.begin(), g.order.end(), [&](std::uint32_t a, std::uint32_t b) {
            return cell(crowd.members[a].position) < cell(crowd.members[b].position);
        });
        quadScratch.clear();
        g.localBounds = Bounds{};
        g.chunks.clear();
        for (size_t i = 0; i < g.order.size(); ++i) {
            const CrowdMember& m = crowd.members[g.order[i]];
            if (i == 0 || cell(m.position) != cell(crowd.members[g.order[i - 1]].position)) {
                // A new patch starts where the cell changes. Its first index is the card's place
                // in the buffer, and the count grows as cards join.
                g.chunks.push_back({static_cast<GLsizei>(i), 0, Bounds{}});
            }
            CrowdChunk& chunk = g.chunks.back();
            chunk.count++;
            PushQuad(quadScratch, m.position, m.size, m.color, Vector2(Clamp01(m.variation), 0.0f));
            // The card turns about Y, so its half width may point along X or Z: a card 0.5 wide
            // reaches 0.25 both ways.
            const float reach = std::max(m.size.x * 0.5f, 0.0f);
            chunk.localBounds.Encapsulate(m.position - Vector3(reach, 0.0f, reach));
            // Leaves room for the highest hop, since excitement is clamped to 1 in the draw. A new
            // bounceHeight reaches these bounds after MarkChanged.
            chunk.localBounds.Encapsulate(m.position + Vector3(reach, m.size.y + crowd.bounceHeight, reach));
            g.localBounds.Encapsulate(chunk.localBounds.min);
            g.localBounds.Encapsulate(chunk.localBounds.max);
        }
        // Made on the first upload. Later ones refill the same buffers, so the vertex array stays
        // valid.
        if (!g.vao) {
            glGenVertexArrays(1, &g.vao);
            glGenBuffers(1, &g.vbo);
            glGenBuffers(1, &g.lightVbo);
            glBindVertexArray(g.vao);
            glBindBuffer(GL_ARRAY_BUFFER, g.vbo);
            DescribeQuadLayout();
            glBindBuffer(GL_ARRAY_BUFFER, g.lightVbo);
            glEnableVertexAttribArray(kCrowdLightAttribute);
            glVertexAttribPointer(kCrowdLightAttribute, 4, GL_FLOAT, GL_FALSE, 0, nullptr);
            // Recorded in the vertex array bound above, so drawing needs no index bind of its own.
            glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, quadIbo);
        }
        // The light buffer may be the one bound here, so the card buffer is bound again before the
        // upload.
        glBindBuffer(GL_ARRAY_BUFFER, g.vbo);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(quadScratch.size() * sizeof(float)),
                     quadScratch.data(), GL_STATIC_DRAW);
        g.count = static_cast<GLsizei>(crowd.members.size());
        g.version = crowd.version();
        // The light buffer still follows the old card order, so it has to be rebuilt before the
        // draw.
        g.lightValid = false;
    }
    const Matrix4 model = crowd.transform().localToWorldMatrix();
    // A crowd wholly out of view stops here, before the light is worked out for its members.
    if (!g.count || !Visible(view, g.localBounds.Transformed(model))) return;
    UpdateCrowdLight(g, crowd, view, scene);
    glUniformMatrix4fv(crowdLoc.model, 1, GL_FALSE, glm::value_ptr(model));
    glUniform1f(crowdLoc.atlasColumns, static_cast<float>(std::max(1, crowd.atlasColumns)));
    glUniform1f(crowdLoc.bounce, Clamp01(crowd.excitement) * crowd.bounceHeight);
    glUniform1f(crowdLoc.bounceSpeed, crowd.bounceSpeed);
    glUniform1f(crowdLoc.alphaCutoff, crowd.alphaCutoff);
    BindBillboardTexture(crowd.atlas.get(), *whiteTexture);
    EnsureQuadIndices(g.count);
    glBindVertexArray(g.vao);
    // Patches in view, neighbours in the buffer joined into one draw.
    GLsizei runFirst = 0, runCount = 0;
    // Draws the run gathered so far, if there is one. The offset is in bytes: six indices of four
    // bytes per card, so a run from card 10 starts at byte 240.
    const auto flush = [&] {
        if (!runCount) return;
        glDrawElements(
            GL_TRIANGLES, runCount * 6, GL_UNSIGNED_INT,
            reinterpret_cast<void*>(static_cast<std::uintptr_t>(runFirst) * 6 * sizeof(std::uint32_t)));
        stats.drawCalls++;
        stats.instances += runCount;
        stats.triangles += runCount * 2;
        runCount = 0;
    };
    // Patches lie one after another in the buffer, so visible neighbours extend the run and a
    // hidden one ends it. With patches of 40, 30 and 50 cards and the middle one hidden, there are
    // two draws: cards 0 to 39 and 70 to 119.
    for (const CrowdChunk& chunk : g.chunks) {
        if (!Visible(view, chunk.localBounds.Transformed(model))) {
            flush();
            continue;
        }
        if (runCount && runFirst + runCount != chunk.first) flush();
        if (!runCount) runFirst = chunk.first;
        runCount += chunk.count;
    }
    flush();
}

// The pattern depends on a card's place alone, so one index buffer serves crowds and particles
// alike. It grows and does not shrink.
void GlRenderer::EnsureQuadIndices(GLsizei quads) {
    if (quads <= quadIndexCapacity) return;
    // At least doubles, so slow growth does not rebuild it each time: with room for 100, a call
    // for 120 makes 200.
    quadIndexCapacity = std::max(quads, quadIndexCapacity * 2);
    std::vector<std::uint32_t> indices;
    indices.reserve(static_cast<size_t>(quadIndexCapacity) * 6);
    for (std::uint32_t q = 0; q < static_cast<std::uint32_t>(quadIndexCapacity); ++q) {
        // Four corners per card: card 2 starts at vertex 8 and gets 8, 9, 10 and 10, 9, 11.
        const std::uint32_t b = q * 4;
        indices.insert(indices.end(), {b, b + 1, b + 2, b + 2, b + 1, b + 3});  // the strip's two triangles
    }
    // Through the copy target, so no vertex array's element binding changes on the way.
    glBindBuffer(GL_COPY_WRITE_BUFFER, quadIbo);
    glBufferData(GL_COPY_WRITE_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint32_t)),
                 indices.data(), GL_STATIC_DRAW);
    glBindBuffer(GL_COPY_WRITE_BUFFER, 0);
}

// Writes the system's live particles into the shared stream buffer and draws them in one call.
// useBillboards(false) must have come before it.
void GlRenderer::DrawParticles(const ParticleSystem& system, RenderStats& stats) {
    quadScratch.clear();
    for (const ParticleSystem::Particle& p : system.Particles()) {
        const float t = Clamp01(p.age / p.lifetime);
        Vector4 color = p.color;
        // At t = 0.8 the factor is 0.2 / 0.4 = 0.5, so the particle is at half its alpha.
        if (system.fadeOut) color.w *= Clamp01((1.0f - t) / 0.4f);  // full until the last 40 % of its life
        const float size = system.shrink ? p.size * (1.0f - t) : p.size;
        // Particles use the second parameter for their rotation; crowds use the first, for the
        // variation.
        PushQuad(quadScratch, p.position, Vector2(size), color, Vector2(0.0f, p.rotation));
    }
    if (quadScratch.empty()) return;
    glBindBuffer(GL_ARRAY_BUFFER, streamQuadVbo);
    // A fresh buffer for each draw lets the driver give new storage while the GPU still reads the
    // last.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(quadScratch.size() * sizeof(float)),
                 quadScratch.data(), GL_STREAM_DRAW);
    const Matrix4 identity(1.0f);
    glUniformMatrix4fv(particleLoc.model, 1, GL_FALSE, glm::value_ptr(identity));
    glUniform1i(particleLoc.flags, (system.lit ? kLit : 0) | (currentFog ? kFogged : 0));
    glBlendFunc(GL_SRC_ALPHA, system.additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
    BindBillboardTexture(system.texture.get(), *dotTexture);
    const auto count = static_cast<GLsizei>(system.particleCount());
    EnsureQuadIndices(count);
    glBindVertexArray(particleVao);
    glDrawElements(GL_TRIANGLES, count * 6, GL_UNSIGNED_INT, nullptr);
    // The texture and blend factors were changed without UseMaterial.
    boundMaterial = nullptr;
    stats.drawCalls++;
    stats.instances += count;
    stats.triangles += count * 2;
}

// Builds a ribbon of two vertices per point, one on either side of the line, and draws it as a
// strip. World trails turn towards the eye; screen trails lie flat in the pixel plane and make no
// use of cameraPos.
void GlRenderer::DrawTrail(const TrailRenderer& trail, const Vector3& cameraPos, const Matrix4& viewProj,
                           RenderStats& stats) {
    const auto& points = trail.Points();
    const bool screen = trail.space == TrailSpace::Screen;
    trailScratch.clear();
    const size_t n = points.size();
    for (size_t i = 0; i < n; ++i) {
        const Vector3& p = points[i].position;
        // The direction between the two neighbours smooths the bends; at either end the point
        // itself stands in for the missing one.
        const Vector3 tangent = points[std::min(i + 1, n - 1)].position - points[i > 0 ? i - 1 : 0].position;
        Vector3 side;
        if (screen) {
            // The tangent turned by a right angle in the plane.
            side = Vector3(-tangent.y, tangent.x, 0.0f);
        } else {
            // At right angles to both the trail and the line to the eye, so the ribbon shows its
            // full width.
            side = glm::cross(tangent, cameraPos - p);
        }
        const float len = glm::length(side);
        // Points that coincide, or a trail seen end on, give no usable direction; X is taken
        // rather than dividing by almost zero.
        side = len > 1e-6f ? side / len : Vector3(1, 0, 0);
        // 0 is the start look and 1 the end look. A trail whose time is 0 or less takes the end
        // look throughout.
        const float t = trail.time > 0.0f ? Clamp01(points[i].age / trail.time) : 1.0f;
        const float halfWidth = Lerp(trail.startWidth, trail.endWidth, t) * 0.5f;
        const Vector4 c = glm::mix(trail.startColor, trail.endColor, t);
        const Vector3 a = p - side * halfWidth, b = p + side * halfWidth;
        trailScratch.push_back({{a.x, a.y, screen ? 0.0f : a.z}, {0, 0, -1}, {t, 0}, {c.x, c.y, c.z, c.w}});
        trailScratch.push_back({{b.x, b.y, screen ? 0.0f : b.z}, {0, 0, -1}, {t, 1}, {c.x, c.y, c.z, c.w}});
    }
    // Variant 0 has no cutout, shadow lookup or texture. The uniforms written below replace the
    // last material's in this program, hence the reset of boundMaterial.
    UseMeshProgram(0);
    boundMaterial = nullptr;
    const MeshLocations& meshLoc = meshLocs[0];
    const Matrix4 identity(1.0f);
    const Vector4 white(1.0f);
    // Mesh draws count on the camera's matrix being in this uniform, so it is lent out for this
    // draw and restored below.
    glUniformMatrix4fv(meshLoc.viewProj, 1, GL_FALSE, glm::value_ptr(viewProj));
    glUniformMatrix4fv(meshLoc.model, 1, GL_FALSE, glm::value_ptr(identity));
    glUniform4fv(meshLoc.color, 1, glm::value_ptr(white));
    glUniform4f(meshLoc.uvTransform, 1.0f, 1.0f, 0.0f, 0.0f);
    glUniform3f(meshLoc.emission, 0.0f, 0.0f, 0.0f);
    glUniform1i(meshLoc.flags, 0);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, trail.additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
    // Blending stays on and depth writes stay off on return; RenderCamera and Draw put both back
    // once their trails are done.
    glDepthMask(GL_FALSE);
    glBindVertexArray(trailVao);
    glBindBuffer(GL_ARRAY_BUFFER, trailVbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(trailScratch.size() * sizeof(GlVertex)),
                 trailScratch.data(), GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, static_cast<GLsizei>(trailScratch.size()));
    glUniformMatrix4fv(meshLoc.viewProj, 1, GL_FALSE, glm::value_ptr(lastViewProj));  // back to the camera's
    stats.drawCalls++;
    // A strip has two triangles fewer than vertices: 5 points make 10 vertices and 8 triangles.
    stats.triangles += static_cast<int>(trailScratch.size()) - 2;
}

// Meant to be called once a frame, as the limit for idle crowds is counted in these calls.
void GlRenderer::EndFrame() {
    ++frame;
    cache.EndFrame();
    for (auto it = crowds.begin(); it != crowds.end();) {
        // A crowd last drawn in frame 100 is freed when the counter reaches 701. If it is drawn
        // again later, DrawCrowd makes a new entry for it.
        if (frame - it->second.lastUsed > kEvictAfterFrames) {
            glDeleteVertexArrays(1, &it->second.vao);
            const GLuint buffers[2] = {it->second.vbo, it->second.lightVbo};
            glDeleteBuffers(2, buffers);
            // erase gives the next element, so the loop moves on without touching the freed one.
            it = crowds.erase(it);
        } else {
            ++it;
        }
    }
}

// Copies the window's picture into out, top row first. It reads the back buffer, so it has to run
// before the swap, after which the contents are undefined.
bool GlRenderer::ReadFrame(Bitmap& out) const {
    // The screen's size, not the last 3D pass's: under a full-screen page there may have been none.
    const int width = std::max(1, Screen::width());
    const int height = std::max(1, Screen::height());
    out = Bitmap(width, height);
    // Clears errors left by earlier calls, so the check after the read does not blame it for them.
    while (glGetError() != GL_NO_ERROR) {
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, out.Pixels().data());
    if (glGetError() != GL_NO_ERROR) return false;
    out.FlipVertically();  // GL rows start at the bottom
    // The window's alpha channel is whatever blending left there; a picture of it is opaque.
    auto& pixels = out.Pixels();
    // Alpha is the fourth byte of each pixel, at offsets 3, 7, 11 and so on.
    for (size_t i = 3; i < pixels.size(); i += 4) pixels[i] = 255;
    return true;
}

}  // namespace engine
