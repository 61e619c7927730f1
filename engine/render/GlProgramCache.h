#pragma once

// Engine-private: only renderer sources include this (it pulls in GL).
#include "engine/render/GlApi.h"

#include <string>

namespace engine {

// Linked programs kept in the DiskCache as the driver's own binaries, so a later run links them
// without compiling. An entry is keyed by the driver (its vendor, renderer and version strings) and
// the program's whole source; a binary the driver will not take back (an updated driver, a damaged
// file) is compiled from source as before and kept again. A driver that offers no binary format,
// or no cache folder, leaves it off.
class GlProgramCache {
public:
    // Reads the current context's strings; call with the context current.
    GlProgramCache();

    bool enabled() const { return available; }
    // A linked program made from the binary kept under `source`, or 0.
    GLuint Load(const std::string& source) const;
    // Keeps a linked program's binary (it must have been linked retrievable: PrepareToKeep first).
    void Keep(const std::string& source, GLuint program) const;
    // Asks the driver to keep the binary of a program about to be linked; nothing when off.
    void PrepareToKeep(GLuint program) const;

private:
    std::string Key(const std::string& source) const;

    bool available = false;
    std::string driver;
};

}  // namespace engine
