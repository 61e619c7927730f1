/*
 * Stores linked programs as driver binaries on disk and loads them back. The constructor decides
 * once whether the cache is on; when it is off, Load returns 0 and the other calls do nothing, so
 * callers need no check of their own. Keep writes the binary's format followed by its bytes, and
 * Load reads the same layout.
 */
#include "engine/render/GlProgramCache.h"

#include <cstring>
#include <vector>

#include "engine/core/DiskCache.h"
#include "engine/core/Log.h"

namespace engine {

namespace {

constexpr const char* kCacheKind = "program";

std::string GlString(GLenum name) {
    const auto* text = reinterpret_cast<const char*>(glGetString(name));
    // glGetString gives null on an error, which a std::string cannot be built from.
    return text ? text : "";
}

}  // namespace

GlProgramCache::GlProgramCache() {
    if (!DiskCache::Enabled()) return;
    // Desktop GL has the calls from 4.1 or with the extension; GLES from 3.0, which we need anyway.
    const bool calls = !GlApi::IsDesktop() || GlApi::Version() >= 41 ||
                       GlApi::HasExtension("GL_ARB_get_program_binary");
    if (!calls) return;
    GLint formats = 0;
    glGetIntegerv(GL_NUM_PROGRAM_BINARY_FORMATS, &formats);
    available = formats > 0;
    driver = GlString(GL_VENDOR) + "\n" + GlString(GL_RENDERER) + "\n" + GlString(GL_VERSION) + "\n";
    Log::Debug("program cache: ", available ? "on" : "off (the driver offers no binary format)");
}

std::string GlProgramCache::Key(const std::string& source) const {
    // With the driver's strings in front, a binary made by another driver or version is simply not
    // found.
    return driver + source;
}

GLuint GlProgramCache::Load(const std::string& source) const {
    if (!available) return 0;
    const auto bytes = DiskCache::Load(kCacheKind, Key(source));
    GLenum format = 0;
    // A payload no longer than the format tag has no binary in it.
    if (!bytes || bytes->size() <= sizeof format) return 0;
    std::memcpy(&format, bytes->data(), sizeof format);
    const GLuint program = glCreateProgram();
    glProgramBinary(program, format, bytes->data() + sizeof format,
                    static_cast<GLsizei>(bytes->size() - sizeof format));
    GLint linked = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    // A refused binary may leave an error behind; it is not the caller's.
    while (glGetError() != GL_NO_ERROR) {
    }
    // The driver reports a refused binary through the link status; returning 0 sends the caller
    // back to compiling.
    if (!linked) {
        glDeleteProgram(program);
        return 0;
    }
    return program;
}

void GlProgramCache::PrepareToKeep(GLuint program) const {
    if (available) glProgramParameteri(program, GL_PROGRAM_BINARY_RETRIEVABLE_HINT, GL_TRUE);
}

void GlProgramCache::Keep(const std::string& source, GLuint program) const {
    if (!available) return;
    GLint length = 0;
    glGetProgramiv(program, GL_PROGRAM_BINARY_LENGTH, &length);
    if (length <= 0) return;
    GLenum format = 0;
    // Room for the tag comes first, so the binary can be written straight behind it.
    std::vector<std::uint8_t> bytes(sizeof format + static_cast<size_t>(length));
    GLsizei written = 0;
    glGetProgramBinary(program, length, &written, &format, bytes.data() + sizeof format);
    if (written <= 0) return;
    std::memcpy(bytes.data(), &format, sizeof format);
    // The driver may write less than the length it announced, so the unused tail is cut off.
    bytes.resize(sizeof format + static_cast<size_t>(written));
    DiskCache::Store(kCacheKind, Key(source), bytes);
}

}  // namespace engine
