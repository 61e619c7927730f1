/*
 * Owns a depth texture and its framebuffer, and decides whether the depths drawn earlier can be
 * used again. Ensure has to succeed first; UpToDate then compares the new casters with those
 * remembered, and when it says no, BeginPass clears the needed rectangles and records the new
 * state before the caller draws, with EndPass after. Clearing only parts works because the texels
 * outside the dirty rectangles are already clear, so drawing must stay within the regions given.
 */
#include "engine/render/GlShadowMap.h"

#include "engine/render/Mesh.h"

namespace engine {

GlShadowMap::~GlShadowMap() {
    Destroy();
}

// Also forgets what was drawn, so that UpToDate fails until a new pass, and drops the dirty
// rectangles, which belong to the old map's size.
void GlShadowMap::Destroy() {
    if (framebuffer) glDeleteFramebuffers(1, &framebuffer);
    if (depthTexture) glDeleteTextures(1, &depthTexture);
    framebuffer = depthTexture = 0;
    mapSize = 0;
    drawn = false;
    dirty.clear();
}

bool GlShadowMap::Ensure(int size) {
    if (size == mapSize && framebuffer) return true;
    Destroy();
    glGenTextures(1, &depthTexture);
    glBindTexture(GL_TEXTURE_2D, depthTexture);
    // 16 bits are plenty over the light's depth range (millimetres; the polygon offset scales with
    // the format), and hold the map in half the memory of 24 bits (which take 32 a texel).
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT16, size, size, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_SHORT,
                 nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depthTexture, 0);
    const GLenum none = GL_NONE;
    glDrawBuffers(1, &none);
    glReadBuffer(GL_NONE);
    const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    // The full clear makes the empty dirty list true from the start. On failure Destroy leaves
    // mapSize at 0, so the next Ensure tries again.
    if (complete) {
        glViewport(0, 0, size, size);
        glDepthMask(GL_TRUE);
        glClear(GL_DEPTH_BUFFER_BIT);  // once; later passes clear only what they touched
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (!complete) {
        Destroy();
        return false;
    }
    mapSize = size;
    return true;
}

bool GlShadowMap::UpToDate(const Matrix4& lightMatrix, const std::vector<Caster>& casters) const {
    if (!drawn || !framebuffer || drawnMatrix != lightMatrix || drawnCasters.size() != casters.size())
        return false;
    // The span of 2 units covers the map, so a size of 1024 gives 512 texels per unit: a corner
    // that moved 0.001 is 0.512 texels off and passes, 0.003 is 1.536 and forces a redraw. Casters
    // are compared index by index, so a changed order counts as a change too.
    const float texelsPerUnit = static_cast<float>(mapSize) * 0.5f;  // light clip space spans -1..1
    for (size_t i = 0; i < casters.size(); ++i) {
        const Caster& now = casters[i];
        const Caster& then = drawnCasters[i];
        if (now.mesh != then.mesh || now.version != then.version || now.exact != then.exact) return false;
        if (now.model == then.model) continue;
        if (now.exact) return false;
        // How far the corners of its box have moved across the map since it was drawn.
        const Bounds& box = now.mesh->bounds();
        // Measured from the pose last drawn, not the last frame's, so slow movement adds up until
        // it passes the limit. No division by w follows, which suits an orthographic light matrix.
        const Matrix4 nowToMap = lightMatrix * now.model, thenToMap = lightMatrix * then.model;
        for (int c = 0; c < 8; ++c) {
            const Vector4 corner(box.Corner(c), 1.0f);
            const Vector2 moved = Vector2(nowToMap * corner) - Vector2(thenToMap * corner);
            if (glm::length(moved) * texelsPerUnit > kDriftTexels) return false;
        }
    }
    return true;
}

void GlShadowMap::BeginPass(const Matrix4& lightMatrix, std::vector<Caster> casters,
                            std::vector<PixelRect> regions) {
    drawn = true;
    drawnMatrix = lightMatrix;
    drawnCasters = std::move(casters);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, mapSize, mapSize);
    glEnable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    // The old rectangles are cleared as well as the new: a caster that moved would otherwise leave
    // its former depths behind as a stray shadow.
    for (const auto* rects : {&dirty, &regions}) {
        for (const PixelRect& r : *rects) {
            glScissor(r.x, r.y, r.width, r.height);
            glClear(GL_DEPTH_BUFFER_BIT);
        }
    }
    dirty = std::move(regions);
}

void GlShadowMap::EndPass() {
    glDisable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

}  // namespace engine
