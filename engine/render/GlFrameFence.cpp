#include "engine/render/GlFrameFence.h"

namespace engine {

namespace {
// A frame that takes longer than this is lost anyway; the loop goes on rather than hang.
constexpr GLuint64 kWaitLimitNanoseconds = 2'000'000'000;
}  // namespace

GlFrameFence::~GlFrameFence() {
    if (pending) glDeleteSync(pending);
}

void GlFrameFence::AfterPresent() {
    // A browser presents on its own beat and allows no waiting on the GPU.
#if !defined(__EMSCRIPTEN__)
    GLsync previous = pending;
    pending = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
    if (!previous) return;
    glClientWaitSync(previous, GL_SYNC_FLUSH_COMMANDS_BIT, kWaitLimitNanoseconds);
    glDeleteSync(previous);
#endif
}

}  // namespace engine
