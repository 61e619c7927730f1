/*
 * Compiles and links a shader program, or takes a ready one from the program cache. Build looks in
 * the cache first; on a miss it compiles both stages, links them and hands the result back to the
 * cache. On failure the GL objects made on the way are deleted and the id stays 0.
 */
#include "engine/render/GlProgram.h"

#include <algorithm>
#include <vector>

#include "engine/render/GlProgramCache.h"
#include "engine/render/ShaderLibrary.h"

namespace engine {

namespace {

std::string ShaderLog(GLuint shader) {
    GLint length = 0;
    glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
    // At least one zeroed char, so an empty log still reads as an empty string.
    std::vector<char> log(static_cast<size_t>(std::max(1, length)));
    glGetShaderInfoLog(shader, length, nullptr, log.data());
    return log.data();
}

GLuint Compile(GLenum kind, const char* source, bool gles, const char* defines, std::string* error) {
    const GLuint shader = glCreateShader(kind);
    // GL joins the three strings into one source; the header leads because GLSL wants its version
    // line before other code.
    const char* parts[3] = {ShaderLibrary::VersionHeader(gles), defines, source};
    glShaderSource(shader, 3, parts, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        if (error)
            *error = std::string(kind == GL_VERTEX_SHADER ? "vertex" : "fragment") +
                     " shader: " + ShaderLog(shader);
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

}  // namespace

GlProgram::~GlProgram() {
    if (program) glDeleteProgram(program);
}

bool GlProgram::Build(const char* vertexSource, const char* fragmentSource, bool gles, std::string* error,
                      const char* defines, const GlProgramCache* cache) {
    std::string source;
    if (cache && cache->enabled()) {
        // The key holds everything that shapes the program, so another variant of the same source
        // gets its own entry.
        source = std::string(ShaderLibrary::VersionHeader(gles)) + defines + "\n--vertex--\n" + vertexSource +
                 "\n--fragment--\n" + fragmentSource;
        if ((program = cache->Load(source))) return true;
    }
    const GLuint vs = Compile(GL_VERTEX_SHADER, vertexSource, gles, defines, error);
    if (!vs) return false;
    const GLuint fs = Compile(GL_FRAGMENT_SHADER, fragmentSource, gles, defines, error);
    if (!fs) {
        glDeleteShader(vs);
        return false;
    }
    program = glCreateProgram();
    // The hint takes effect at the next link, so it has to be set before it.
    if (cache) cache->PrepareToKeep(program);
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    glLinkProgram(program);
    // GL keeps attached shaders until the program goes, so deleting them here is enough.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (!ok) {
        GLint length = 0;
        glGetProgramiv(program, GL_INFO_LOG_LENGTH, &length);
        std::vector<char> log(static_cast<size_t>(std::max(1, length)));
        glGetProgramInfoLog(program, length, nullptr, log.data());
        if (error) *error = std::string("link: ") + log.data();
        glDeleteProgram(program);
        program = 0;
        return false;
    }
    if (cache) cache->Keep(source, program);
    return true;
}

}  // namespace engine
