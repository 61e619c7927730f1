/*
 * Plays one free kick in a real window and judges the rendered frames. The match scene is loaded
 * and put into free-kick mode, the two panels are tapped away, and injected touches draw a stroke
 * that is photographed before the finger lifts. The release then sends the ball off, and further
 * pictures are taken near the wall and from the result camera. The steps depend on each other:
 * window and render context come before the scene, and the kick must have started before the
 * stroke.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/platform/Window.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/UiRenderer.h"
#include "engine/ui/UiTest.h"
#include "game/core/TeamController.h"
#include "game/core/TeamsScriptable.h"
#include "game/freekick/FreekickBall.h"
#include "game/freekick/FreekickPlayManager.h"
#include "game/freekick/FreekickTemplates.h"
#include "game/penalty/PlayManager.h"
#include "game/scenes/GameScenes.h"
#include "tests/game/core/TempFolder.h"
#include "tests/game/freekick/StrokeInput.h"
#include "tests/game/penalty/PlayModeMatch.h"

namespace game::test {
namespace {

// Real frames of a deciding free kick in the night stadium: the stroke drawn over the frozen
// picture, then the ball curling over the wall. Skipped where no window opens; run under
// xvfb-run. Pictures go to ST_FREEKICK_SCREENSHOT_DIR when set.
TEST(FreekickScreenshot, DrawsTheStrokeAndTheFlight) {
    TempFolder folder;
    engine::Log::SetQuiet(true);
    // Saved data goes to a temporary folder, set before the engine and the scenes start, so a
    // player's own save is not touched.
    engine::Application::SetPersistentDataPath(folder.path.string().c_str());
    RegisterGameScenes();
    engine::Engine run(engine::EngineSettings{.headless = false, .seed = 4, .seeded = true});
    engine::WindowOptions options;
    options.width = 1280;
    options.height = 720;
    options.hidden = true;
    options.vsync = false;
    std::string error;
    std::unique_ptr<engine::Window> window = engine::Window::Open(options, &error);
    if (!window) GTEST_SKIP() << "no window here: " << error;
    window->UpdateScreen();
    // The engine's screen takes the drawable size, which can differ from the requested 1280 x 720
    // on a scaled display; touch positions and the picture should share one pixel space.
    engine::Screen::SetSize(window->drawableWidth(), window->drawableHeight(), 96.0f);
    engine::RenderSystem& render = engine::RenderSystem::Get();
    ASSERT_TRUE(render.AttachContext(&error)) << error;
    engine::UiRenderer ui;
    ASSERT_TRUE(ui.Init(window->sdlWindow(), window->glContext()));
    // The callback holds the UI renderer by reference, so that renderer has to outlive any frame
    // drawn with it.
    render.SetOverlayCallback([&] { ui.Draw(); });

    ASSERT_NE(PlayModeMatch{}.Load(run), nullptr);
    PlayManager& play = PlayModeMatch::ClearSetPieces(run);
    // The same index the stroke tests call kCentral20m: x 0, 20 m out.
    play.lastPositionFreekickPosNum = FreekickTemplates::kLanes + 4;
    ASSERT_TRUE(play.team1Sc && play.team2Sc && play.team1 && play.team2);
    play.StartFreekickMode(true, 88, 1, 1, play.team1Sc->flagNameShort, play.team2Sc->flagNameShort,
                           play.team1->teamMainShirtColor, play.team2->teamMainShirtColor);
    run.Step(2);
    FreekickPlayManager& kick = *FreekickPlayManager::freekickPlayManager;
    ASSERT_TRUE(engine::UiTest::Click("FreekickTutorialButton"));
    run.Step(3);
    ASSERT_TRUE(engine::UiTest::Click("FreekickStartButton"));
    // The run-up takes a varying number of frames, so the loop polls for up to 360 steps and the
    // assert after it reports a kick that never opened.
    for (int i = 0; i < 360 && !kick.freekickStarted; ++i) run.Step(1);
    ASSERT_TRUE(kick.freekickStarted);

    // The frame is read back whether or not a folder is set, so the colour and brightness checks
    // run everywhere; only the PNG depends on the variable.
    const auto save = [&](const char* name) {
        engine::Bitmap picture;
        EXPECT_TRUE(render.ReadFrame(picture));
        if (const char* dir = std::getenv("ST_FREEKICK_SCREENSHOT_DIR")) {
            EXPECT_TRUE(picture.SavePng(std::string(dir) + "/" + name, &error)) << error;
        }
        return picture;
    };
    // Bent out to the right over the wall and on to the top corner; held before the release.
    const engine::Vector3 middle{2.8f, 2.0f, -5.0f};
    const engine::Vector3 release{3.1f, 2.2f, 5.0f};
    // The three points are projected to pixels before the finger goes down, while the camera still
    // frames the kick.
    const engine::Vector2 a = FreekickBot::OnScreen(kick, kick.currentStartPos);
    const engine::Vector2 m = FreekickBot::OnScreen(kick, middle);
    const engine::Vector2 r = FreekickBot::OnScreen(kick, release);
    engine::Input::InjectTouch(0, engine::PointerAction::Down, a);
    run.Step(1);
    constexpr int kMoves = 14;
    // Moves 1 to 14 run from the ball to the middle and moves 15 to 28 from there to the release.
    // Move 7 has t = 0.5 on the first leg, move 14 lands on the middle, and move 15 starts the
    // second leg at 1/14. One step per move gives each its own frame.
    for (int i = 1; i <= 2 * kMoves; ++i) {
        const float t = static_cast<float>(i <= kMoves ? i : i - kMoves) / kMoves;
        engine::Input::InjectTouch(0, engine::PointerAction::Move,
                                   i <= kMoves ? a + (m - a) * t : m + (r - m) * t);
        run.Step(1);
    }
    const engine::Bitmap stroke = save("freekick-stroke.png");
    // A blank or single-coloured frame would fall far short of 300 colours.
    EXPECT_GT(stroke.CountDistinctColors(), 300);
    engine::Input::InjectTouch(0, engine::PointerAction::Up, r);
    run.Step(1);
    ASSERT_FALSE(kick.freekickStarted) << "the release over the goal shoots";

    // Over the wall: the frame where the ball passes the wall's line.
    const auto* ball = kick.ball->GetComponent<FreekickBall>();
    const float wallZ = kick.currentStartPos.z + FreekickPlayManager::kWallDistance;
    const auto start = std::chrono::steady_clock::now();
    int frames = 0;
    // Stops 0.3 short of the wall's line so the picture catches the ball just before it crosses;
    // 120 frames cap the wait. The frame rate is only printed, since it depends on the machine.
    for (; frames < 120 && ball->FramePosition().z < wallZ - 0.3f; ++frames) run.Step(1);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("free-kick flight: %d frames rendered at %.1f fps\n", frames, frames / seconds);
    const engine::Bitmap flight = save("freekick-flight.png");
    EXPECT_GT(flight.CountDistinctColors(), 300);

    // The result camera looks back at a footballer's front, against the main key: the face light
    // from the towers behind it must light him. The same frame without it is the darker picture.
    for (int i = 0; i < 600 && kick.cam->isActiveAndEnabled(); ++i) run.Step(1);
    ASSERT_FALSE(kick.cam->isActiveAndEnabled()) << "the result camera took over";
    run.Step(30);
    const engine::Bitmap lit = save("freekick-result.png");
    engine::GameObject* faceLight = engine::GameObject::Find("Face light");
    ASSERT_NE(faceLight, nullptr);
    faceLight->SetActive(false);
    // One step is needed to draw a frame without the light. With just one between them, the two
    // pictures show almost the same moment and differ mainly by the light.
    run.Step(1);
    const engine::Bitmap unlit = save("freekick-result-unlit.png");
    faceLight->SetActive(true);
    const auto mean = [](const engine::Bitmap& picture) {
        double sum = 0.0;
        for (const std::uint8_t channel : picture.Pixels()) sum += channel;
        return sum / static_cast<double>(std::max<size_t>(1, picture.Pixels().size()));
    };
    std::printf("result camera: mean level %.1f lit, %.1f without the face light\n", mean(lit), mean(unlit));
    // The lit frame must be more than a tenth brighter, so an unlit mean of 50 asks for over 55.
    // Small changes between the two frames are not enough to pass.
    EXPECT_GT(mean(lit), mean(unlit) * 1.1);

    // The UI renderer was set up on the window's context, so it is shut down while that context is
    // still attached.
    ui.Shutdown();
    render.DetachContext();
    engine::Log::SetQuiet(false);
}

}  // namespace
}  // namespace game::test
