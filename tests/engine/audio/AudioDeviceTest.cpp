#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <optional>
#include <string>
#include <thread>

#include "AudioTestSupport.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"

namespace {

// Sets an environment variable for one test and puts the old value back.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : key(name) {
        if (const char* old = std::getenv(name)) previous = old;
        setenv(name, value, 1);
    }
    ~ScopedEnv() {
        if (previous) {
            setenv(key.c_str(), previous->c_str(), 1);
        } else {
            unsetenv(key.c_str());
        }
    }

private:
    std::string key;
    std::optional<std::string> previous;
};

struct DriverCase {
    const char* name;
    const char* driver;
    friend void PrintTo(const DriverCase& c, std::ostream* os) { *os << c.name; }
};

class AudioDeviceTest : public ::testing::TestWithParam<DriverCase> {
protected:
    AudioDeviceTest() { engine::Log::SetQuiet(true); }
    ~AudioDeviceTest() override { engine::Log::SetQuiet(false); }
};

// With the silent driver (asked for, or fallen back to), a windowed run still has a running
// device, and what the game sees of playback follows the engine's clock, not the device's.
TEST_P(AudioDeviceTest, WindowedRunPlaysThroughSomeDevice) {
    ScopedEnv env("SDL_AUDIODRIVER", GetParam().driver);
    engine::Engine eng(engine::EngineSettings{.headless = false, .seed = 1, .seeded = true});
    auto* source = engine::GameObject::Create("speaker")->AddComponent<engine::AudioSource>();
    source->clip = audiotest::Constant(1.0f);
    source->Play();
    ASSERT_TRUE(engine::AudioSystem::Get().HasDevice());
    for (int frame = 0; frame < 59; ++frame) {
        eng.Step(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));  // let the device thread mix meanwhile
    }
    EXPECT_TRUE(source->isPlaying());
    eng.Step(1);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_GT(engine::AudioSystem::Get().Mixer().RenderedFrames(), 0u) << "the device never pulled any sound";
}

INSTANTIATE_TEST_SUITE_P(AudioDrivers, AudioDeviceTest,
                         ::testing::Values(DriverCase{"Dummy", "dummy"},
                                           DriverCase{"Missing", "no-such-driver"}),
                         audiotest::ByName{});

TEST(AudioHeadless, OpensNoDevice) {
    engine::Log::SetQuiet(true);
    engine::Engine eng(engine::EngineSettings{.headless = true, .seed = 1, .seeded = true});
    EXPECT_FALSE(engine::AudioSystem::Get().HasDevice());
    engine::Log::SetQuiet(false);
}

}  // namespace
