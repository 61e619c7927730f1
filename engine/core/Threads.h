#pragma once

namespace engine {

// Whether the engine may start threads: not in a build made without them (ST_THREADS off, as the
// browser build is, where a page without cross-origin isolation has no threads to give).
#if defined(ST_NO_THREADS) || (defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__))
inline constexpr bool kThreadsAvailable = false;
#else
inline constexpr bool kThreadsAvailable = true;
#endif

}  // namespace engine
