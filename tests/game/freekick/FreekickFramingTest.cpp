#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/core/FootballerData.h"
#include "game/core/PitchGeometry.h"
#include "game/freekick/FreekickBall.h"
#include "game/freekick/FreekickCamera.h"
#include "game/freekick/FreekickTemplates.h"
#include "game/pitch/HeadClearance.h"
#include "game/ui/UiKit.h"
#include "tests/game/freekick/FreekickFixture.h"

namespace game::test {
namespace {

using engine::Rect;
using engine::Vector2;
using engine::Vector3;

// The screens the game is laid out for: a long phone, the desktop, a tablet.
struct ScreenSize {
    int width, height;
};
constexpr ScreenSize kSizes[] = {{2340, 1080}, {1280, 720}, {2048, 1536}};

// A taker for each run-up style: free-kick skill and shot power pick the style, and with it how
// far the camera comes in.
struct Taker {
    int style;
    float freekickPower, shootPower;
};
constexpr Taker kTakers[] = {{0, 3, 14},  {1, 17, 12}, {2, 9, 10}, {3, 3, 10},
                             {4, 13, 12}, {5, 9, 14},  {6, 14, 17}};

// Near and wide on the left, central, far and wide on the right.
constexpr int kSpots[] = {0, 2 * FreekickTemplates::kLanes + 4, 5 * FreekickTemplates::kLanes - 1};

class FreekickFraming : public FreekickFixture {
protected:
    // One kick from `spot` by team 2's taker given this style and foot.
    FreekickPlayManager& KickBy(const Taker& taker, bool left, int spot) {
        if (director) engine::Destroy(&director->gameObject());
        eng.Step(1);
        TeamController* team = Squad(2);
        FootballerData data = team->shooters.at(static_cast<size_t>(team->freekickUserNum)).Data();
        data.freekickPower = taker.freekickPower;
        data.shootPower = taker.shootPower;
        data.isLeftFoot = left;
        team->shooters[static_cast<size_t>(team->freekickUserNum)] =
            FootballerTemplate(std::make_shared<const FootballerData>(data));
        engine::GameObject* mode = engine::Instantiate(FreekickScene::Freekicks());
        director = mode->GetComponent<FreekickPlayManager>();
        director->randomShootPoint = false;
        director->currentShootPoint = spot;
        director->InitFreekick(team, Squad(7), true);
        eng.Step(1);
        return *director;
    }

    // Runs `check` on a kick of every run-up style, by either foot, from near and far spots, on
    // each screen.
    template <class Check>
    void EveryKick(Check check) {
        for (const ScreenSize& size : kSizes) {
            engine::Screen::SetSize(size.width, size.height, 96.0f);
            for (const Taker& taker : kTakers) {
                for (const bool left : {false, true}) {
                    for (const int spot : kSpots) {
                        SCOPED_TRACE(testing::Message()
                                     << size.width << "x" << size.height << ", style " << taker.style
                                     << (left ? " left" : " right") << "-footed, spot " << spot);
                        check(KickBy(taker, left, spot), taker, size);
                    }
                }
            }
        }
    }

    // The ball's square on the screen.
    Rect BallOnScreen(const FreekickPlayManager& kick) const {
        const engine::Camera& camera = *kick.cam;
        const Vector3 centre = kick.ToWorld(kick.currentStartPos);
        const Vector2 at = Screen(kick.currentStartPos);
        const Vector3 edge =
            camera.WorldToScreenPoint(centre + camera.transform().up() * FreekickBall::kRadius);
        const float radius = edge.y - at.y;
        return Rect{at.x - radius, at.y - radius, 2.0f * radius, 2.0f * radius};
    }

    // Every message the HUD can put up while the ball is to be touched, laid out as if shown.
    std::vector<std::pair<std::string, Rect>> InstructionPanels(const FreekickPlayManager& kick) const {
        const HUDFreekick& hud = *kick.hUDFreekick;
        std::vector<std::pair<std::string, Rect>> panels;
        for (const engine::Ref<engine::GameObject>& panel :
             {hud.phaseText, hud.shooterTimerObj, hud.aimAcross, hud.timeOut, hud.lessonMissed}) {
            UiKit::Show(panel, true);
            engine::Canvas::ForceUpdateCanvases();
            panels.emplace_back(panel->name, panel->GetComponent<engine::RectTransform>()->GetWorldRect());
            UiKit::Show(panel, false);
        }
        return panels;
    }
};

// The ball is where the finger starts the stroke: low on the screen, but not at its edge, and
// under no message; the goal stays on the screen below the instruction line, where the finger
// lifts. Every run-up style (each brings the camera in by its own amount), both feet, near and
// far spots, on each screen.
TEST_F(FreekickFraming, TheBallSitsLowButWhollyOnScreenUnderNoPanelWithTheGoalInView) {
    EveryKick([&](FreekickPlayManager& kick, const Taker& taker, const ScreenSize& size) {
        const float w = static_cast<float>(size.width), h = static_cast<float>(size.height);
        ASSERT_EQ(kick.freekicker->shootTip, taker.style);
        const Rect ball = BallOnScreen(kick);
        EXPECT_GT(ball.width, 4.0f);
        EXPECT_GE(ball.x, 0.0f);
        EXPECT_LE(ball.xMax(), w);
        EXPECT_GE(ball.y, 0.0f);
        EXPECT_LE(ball.yMax(), h / 3.0f);
        float lowestTop = h;
        for (const auto& [name, panel] : InstructionPanels(kick)) {
            const Rect both = ball.Intersect(panel);
            EXPECT_FALSE(both.width > 0.0f && both.height > 0.0f) << "under " << name;
            if (name == "FreekickPhase") lowestTop = panel.y;
        }
        for (const float side : {-1.0f, 1.0f}) {
            const Vector2 bar = Screen(
                {side * PitchGeometry::kPostX, PitchGeometry::kBarHeight, kick.goalLine.z});
            EXPECT_GE(bar.x, 0.0f);
            EXPECT_LE(bar.x, w);
            EXPECT_LT(bar.y, lowestTop) << "the bar is under the instruction line";
        }
    });
}

// The camera stands off the taker's head as the kick is set up and all through its glide after the
// shot, which carries it past him: a head in the lens hides the ball and the goal.
TEST_F(FreekickFraming, TheCameraKeepsClearOfTheTakersHeadBeforeAndAfterTheShot) {
    EveryKick([&](FreekickPlayManager& kick, const Taker&, const ScreenSize&) {
        const engine::Transform& camera = kick.cam->transform();
        const Vector3 head = HeadClearance::HeadOf(kick.freekicker->transform().position());
        EXPECT_GE(glm::length(camera.position() - head), HeadClearance::kMinDistance - 0.01f);
        kick.freekickCamera->isShooted = true;
        float nearest = 1e9f;
        for (int frame = 0; frame < 120; ++frame) {
            eng.Step(1);
            nearest = std::min(nearest, glm::length(camera.position() - head));
        }
        EXPECT_GE(nearest, HeadClearance::kMinDistance - 0.01f);
    });
}

TEST(HeadClearance, MovesACameraOffEveryHeadAndLeavesAClearOneAlone) {
    const Vector3 forward{0.0f, -0.2f, 1.0f};
    const struct {
        const char* where;
        Vector3 eye;
        std::vector<Vector3> heads;
    } cases[] = {
        {"clear", {0.0f, 2.3f, -6.0f}, {{0.0f, 1.7f, 0.0f}}},
        {"over the shoulder", {1.0f, 2.3f, -1.0f}, {{2.0f, 1.7f, 0.0f}}},
        {"inside the head", {0.0f, 1.7f, 0.0f}, {{0.0f, 1.7f, 0.0f}}},
        {"under the chin", {0.0f, 1.0f, 0.5f}, {{0.0f, 1.7f, 0.0f}}},
        {"between two", {0.0f, 2.0f, 0.0f}, {{-1.0f, 1.7f, 0.0f}, {1.0f, 1.7f, 0.3f}}},
    };
    for (const auto& c : cases) {
        const Vector3 kept = HeadClearance::Keep(c.eye, forward, c.heads);
        EXPECT_GE(HeadClearance::Nearest(kept, c.heads), HeadClearance::kMinDistance - 0.01f) << c.where;
        for (const Vector3& head : c.heads) EXPECT_GE(kept.y, head.y - 1e-3f) << c.where;
        if (HeadClearance::Nearest(c.eye, c.heads) >= HeadClearance::kMinDistance) {
            EXPECT_EQ(kept, c.eye) << c.where;
        }
    }
}

}  // namespace
}  // namespace game::test
