#pragma once

// Engine-private: only renderer sources include this (it pulls in GL).
#include <epoxy/gl.h>

namespace engine {

// A depth texture with hardware comparison, drawn from the shadowed light.
class GlShadowMap {
public:
    GlShadowMap() = default;
    ~GlShadowMap();
    GlShadowMap(const GlShadowMap&) = delete;
    GlShadowMap& operator=(const GlShadowMap&) = delete;

    // (Re)creates the map when the size changes; false if the driver refuses the framebuffer.
    bool Ensure(int size);
    void BeginPass() const;
    GLuint texture() const { return depthTexture; }
    int size() const { return mapSize; }

private:
    void Destroy();

    GLuint framebuffer = 0;
    GLuint depthTexture = 0;
    int mapSize = 0;
};

}  // namespace engine
