#pragma once

// The coroutine library types under the names the engine uses: the standard header where the
// library has it, the experimental one otherwise (older libc++, as the web toolchain ships; the
// compiler finds its traits there by itself).
#if __has_include(<coroutine>)
#include <coroutine>

namespace engine {
using std::coroutine_handle;
using std::suspend_always;
}  // namespace engine
#else
#include <experimental/coroutine>

namespace engine {
using std::experimental::coroutine_handle;
using std::experimental::suspend_always;
}  // namespace engine
#endif
