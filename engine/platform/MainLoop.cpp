#include "engine/platform/MainLoop.h"

#include <utility>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace engine {

#ifdef __EMSCRIPTEN__

namespace {

struct WebLoop {
    std::function<bool()> step;
    std::function<void()> finish;
};

WebLoop& Loop() {
    static WebLoop loop;
    return loop;
}

void WebFrame() {
    WebLoop& loop = Loop();
    if (loop.step()) return;
    emscripten_cancel_main_loop();
    if (loop.finish) loop.finish();
}

}  // namespace

void MainLoop::Run(std::function<bool()> step, std::function<void()>, std::function<void()> finish) {
    Loop() = WebLoop{std::move(step), std::move(finish)};
    // 0: at the browser's display rate; true: this call does not return, so the caller's stack stays.
    emscripten_set_main_loop(WebFrame, 0, true);
}

#else

void MainLoop::Run(std::function<bool()> step, std::function<void()> pace, std::function<void()> finish) {
    while (step()) pace();
    finish();
}

#endif

}  // namespace engine
