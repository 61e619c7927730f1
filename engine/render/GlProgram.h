#pragma once

// Engine-private: only renderer sources include this (it pulls in GL).
#include "engine/render/GlApi.h"

#include <string>

namespace engine {

class GlProgramCache;

// One linked shader program. Compile errors carry the driver's log.
class GlProgram {
public:
    GlProgram() = default;
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    // Prepends the version header for desktop GL or GLES, then the defines (variants of one source);
    // false with the driver log on failure. With a cache, a program linked by an earlier run is
    // taken from it, and a newly linked one is kept in it.
    bool Build(const char* vertexSource, const char* fragmentSource, bool gles, std::string* error,
               const char* defines = "", const GlProgramCache* cache = nullptr);
    GLuint id() const { return program; }
    GLint Location(const char* uniformName) const { return glGetUniformLocation(program, uniformName); }
    void Use() const { glUseProgram(program); }

private:
    GLuint program = 0;
};

}  // namespace engine
