#include "app/Runners.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/physics/ClothNet.h"
#include "engine/render/Texture.h"

namespace app {

int RunHeadless(const LaunchOptions& options, engine::Engine& engine,
                const std::function<void()>& startScene) {
    if (!options.screenshotFile.empty()) {
        engine::Log::Warning("--screenshot needs a window; ignored in --headless runs");
    }
    engine::Screen::SetSize(options.windowWidth, options.windowHeight, 96.0f);
    // Nothing is ever heard here: the crowd, music, effects and the commentator's lines keep their
    // lengths and skip the synthesis, which would otherwise be most of a headless run's time.
    engine::AudioClip::SetSynthesisEnabled(false);
    // Nor is anything seen: the pitch keeps its grass colour and skips the painting, and the nets,
    // which push nothing back, hang as built.
    engine::Texture::SetPaintingEnabled(false);
    engine::ClothNet::SetSimulationEnabled(false);
    startScene();
    const engine::Ticks limit =
        options.maxSeconds ? engine::SecondsToTicks(*options.maxSeconds) : static_cast<engine::Ticks>(-1);
    // The virtual clock moves exactly one 60 Hz frame per loop, as fast as the CPU allows.
    while (!engine.QuitRequested()) {
        if (limit >= 0 && engine.GetClock().unscaledTime >= limit) {
            engine::Log::Info("stopped after ", *options.maxSeconds, " virtual seconds");
            return 0;
        }
        engine.Frame(engine::Engine::kHeadlessFrame);
    }
    return engine.ExitCode();
}

}  // namespace app
