#include "engine/render/GlShadowMap.h"

namespace engine {

GlShadowMap::~GlShadowMap() {
    Destroy();
}

void GlShadowMap::Destroy() {
    if (framebuffer) glDeleteFramebuffers(1, &framebuffer);
    if (depthTexture) glDeleteTextures(1, &depthTexture);
    framebuffer = depthTexture = 0;
    mapSize = 0;
    drawn = false;
    dirty = {};
}

bool GlShadowMap::Ensure(int size) {
    if (size == mapSize && framebuffer) return true;
    Destroy();
    glGenTextures(1, &depthTexture);
    glBindTexture(GL_TEXTURE_2D, depthTexture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, size, size, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT,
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
    return drawn && framebuffer && drawnMatrix == lightMatrix && drawnCasters == casters;
}

void GlShadowMap::BeginPass(const Matrix4& lightMatrix, std::vector<Caster> casters,
                            const PixelRect& texels) {
    drawn = true;
    drawnMatrix = lightMatrix;
    drawnCasters = std::move(casters);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, mapSize, mapSize);
    glEnable(GL_SCISSOR_TEST);
    const PixelRect clear = dirty.Union(texels);
    glScissor(clear.x, clear.y, clear.width, clear.height);
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
    glScissor(texels.x, texels.y, texels.width, texels.height);
    dirty = texels;
}

void GlShadowMap::EndPass() {
    glDisable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

}  // namespace engine
