#pragma once

// Engine-private: the GL entry points for renderer sources, the UI's GL side and render benchmarks.
// On the desktop epoxy finds desktop GL or GLES at run time; in the browser the calls are WebGL 2's,
// which is GLES 3.0 with a few things fewer (no texture swizzles, no program binaries).
#ifdef __EMSCRIPTEN__
#include <GLES3/gl3.h>
// After gl3.h, which it needs: the extension enums (anisotropic filtering).
#include <GLES2/gl2ext.h>

#include <cstring>
#else
#include <epoxy/gl.h>
#endif

namespace engine {

// What the current context is, asked the same way on every platform.
class GlApi {
public:
#ifdef __EMSCRIPTEN__
    static constexpr bool kWebGl = true;
    static bool IsDesktop() {
        return false;
    }
    static int Version() {
        return 30;
    }
    static bool HasExtension(const char* name) {
        GLint count = 0;
        glGetIntegerv(GL_NUM_EXTENSIONS, &count);
        for (GLint i = 0; i < count; ++i) {
            const auto* extension = reinterpret_cast<const char*>(glGetStringi(GL_EXTENSIONS, i));
            if (extension && std::strcmp(extension, name) == 0) return true;
        }
        return false;
    }
    // Desktop-only state: WebGL has one polygon mode, no primitive restart switch, one clip origin.
    static int PolygonMode() {
        return 0;
    }
    static void SetPolygonMode(int) {}
    static void SetPolygonFill() {}
    static bool PrimitiveRestart() {
        return false;
    }
    static void SetPrimitiveRestart(bool) {}
    static bool ClipOriginUpperLeft() {
        return false;
    }
#else
    static constexpr bool kWebGl = false;
    static bool IsDesktop() {
        return epoxy_is_desktop_gl();
    }
    // Major * 10 + minor.
    static int Version() {
        return epoxy_gl_version();
    }
    static bool HasExtension(const char* name) {
        return epoxy_has_gl_extension(name);
    }
    // Desktop-only state (call only on desktop GL; primitive restart from 3.1, the clip origin from 4.5).
    static int PolygonMode() {
        GLint mode[2] = {GL_FILL, GL_FILL};
        glGetIntegerv(GL_POLYGON_MODE, mode);
        return mode[0];
    }
    static void SetPolygonMode(int mode) {
        glPolygonMode(GL_FRONT_AND_BACK, static_cast<GLenum>(mode));
    }
    static void SetPolygonFill() {
        glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
    }
    static bool PrimitiveRestart() {
        return glIsEnabled(GL_PRIMITIVE_RESTART);
    }
    static void SetPrimitiveRestart(bool on) {
        on ? glEnable(GL_PRIMITIVE_RESTART) : glDisable(GL_PRIMITIVE_RESTART);
    }
    static bool ClipOriginUpperLeft() {
        GLint origin = 0;
        glGetIntegerv(GL_CLIP_ORIGIN, &origin);
        return origin == GL_UPPER_LEFT;
    }
#endif
};

}  // namespace engine
