#pragma once

namespace engine {

// GLSL written once for desktop GL 3.3 and GLES 3.0; the renderer prepends the version header.
class ShaderLibrary {
public:
    static const char* VersionHeader(bool gles);
    static const char* MeshVertex();
    static const char* MeshFragment();
    static const char* DepthVertex();
    static const char* DepthFragment();
    static const char* BillboardVertex();
    static const char* BillboardFragment();
};

}  // namespace engine
