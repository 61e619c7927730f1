/*
 * Builds the free-kick mode's objects in code. BuildSpots creates its markers at once, while the
 * other builders return a named template whose function fills in an object handed to it. The spots
 * come from a grid of depths and lanes, and each gets a ball marker and two camera markers per
 * foot, all worked out from the line between ball and goal. The start canvas is wired here as
 * well, so that a tap reaches FreekickStarterCanvas.
 */
#include "game/freekick/FreekickTemplates.h"

#include <array>
#include <cmath>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/TrailRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/PitchGeometry.h"
#include "game/freekick/FreekickBall.h"
#include "game/freekick/FreekickShootPoint.h"
#include "game/freekick/FreekickShotRecord.h"
#include "game/freekick/FreekickStarterCanvas.h"
#include "game/pitch/BallBody.h"
#include "game/ui/UiKit.h"

namespace game {

using engine::GameObject;
using engine::Vector3;

namespace {

// Metres from the goal line, and lateral places inside the wall table's intervals.
constexpr std::array<float, FreekickTemplates::kDepths> kDepthsFromLine{17.0f, 20.0f, 23.0f, 26.0f, 29.0f};
constexpr std::array<float, FreekickTemplates::kLanes> kLaneX{-8.0f, -4.5f, -2.6f, -1.5f, 0.0f,
                                                              1.2f,  2.6f,  4.6f,  6.5f};
// Sets both the direction of every spot and the point the second camera looks at.
const Vector3 kGoalCentre{0.0f, 1.2f, PitchGeometry::kFrameGoalLineZ};
// Camera markers relative to the ball, along the line to the goal: back, up, to the taker's side.
constexpr float kBeforeBack = 8.4f;
constexpr float kBeforeUp = 2.3f;
constexpr float kBeforeSide = 1.0f;
constexpr float kBeforeLookAhead = 14.0f;
constexpr float kAfterAhead = 6.0f;
constexpr float kAfterUp = 3.4f;
constexpr float kAfterSide = 2.2f;

GameObject* Marker(engine::Transform& parent, const char* name, const Vector3& at) {
    GameObject* marker = GameObject::Create(name, &parent);
    marker->transform().SetLocalPosition(at);
    return marker;
}

// Both at and lookAt are in the spot's local frame. They must differ, or normalising their
// difference divides by zero.
GameObject* CameraMarker(engine::Transform& spot, const char* name, const Vector3& at,
                         const Vector3& lookAt) {
    GameObject* marker = Marker(spot, name, at);
    marker->transform().SetLocalRotation(engine::LookRotation(glm::normalize(lookAt - at)));
    return marker;
}

}  // namespace

// Lanes vary fastest: i = 13 gives depth 13 / 9 = 1 and lane 13 % 9 = 4, so x = 0 and 20 m from
// the line. An i of 45 wraps round to the first spot, but a negative i would index outside the
// tables.
Vector3 FreekickTemplates::SpotPosition(int i) {
    const int depth = (i / kLanes) % kDepths;
    const int lane = i % kLanes;
    return {kLaneX[static_cast<size_t>(lane)], FreekickBall::kRadius,
            PitchGeometry::kFrameGoalLineZ - kDepthsFromLine[static_cast<size_t>(depth)]};
}

void FreekickTemplates::BuildSpots(engine::Transform& shootPoints) {
    for (int i = 0; i < kSpotCount; ++i) {
        const Vector3 ball = SpotPosition(i);
        // The spot object stays at its parent's origin, so positions computed in the parent's
        // frame serve unchanged as the markers' local positions.
        GameObject* spotObject = Marker(shootPoints, ("Spot" + std::to_string(i)).c_str(), {0, 0, 0});
        auto* spot = spotObject->AddComponent<FreekickShootPoint>();
        engine::Transform& at = spotObject->transform();
        spot->startPos = Marker(at, "StartPos", ball);
        Vector3 toGoal = kGoalCentre - ball;
        // Flattened so that ahead is horizontal; otherwise the back and ahead distances would also
        // change the cameras' height.
        toGoal.y = 0.0f;
        const Vector3 ahead = glm::normalize(toGoal);
        // A quarter turn of ahead about the vertical, still of unit length: straight up the pitch,
        // (0, 0, 1), gives (1, 0, 0).
        const Vector3 right{ahead.z, 0.0f, -ahead.x};
        const Vector3 up{0.0f, 1.0f, 0.0f};
        const Vector3 lookBefore = ball + ahead * kBeforeLookAhead + up * 0.6f;
        for (const float side : {1.0f, -1.0f}) {
            // A left-footed taker stands at +x of the ball; the camera looks over his shoulder.
            const bool left = side > 0.0f;
            // For a left-footer in the lane at x = 0 this is 8.4 behind the ball, 2.3 above it and
            // 1 to +x. The second camera goes to the other side, 6 ahead, 3.4 up and 2.2 to -x. A
            // right-footer gets the mirror image.
            const Vector3 before = ball - ahead * kBeforeBack + up * kBeforeUp + right * (side * kBeforeSide);
            const Vector3 after = ball + ahead * kAfterAhead + up * kAfterUp - right * (side * kAfterSide);
            GameObject* b = CameraMarker(at, left ? "LeftBefore" : "RightBefore", before, lookBefore);
            GameObject* a = CameraMarker(at, left ? "LeftAfter" : "RightAfter", after, kGoalCentre);
            (left ? spot->leftBefore : spot->rightBefore) = b;
            (left ? spot->leftAfter : spot->rightAfter) = a;
        }
    }
}

engine::Template FreekickTemplates::Ball() {
    return engine::Template{"FreekickBall", [](GameObject& object) {
                                const BallBody body{FreekickBall::kRadius, FreekickBall::kMass,
                                                    FreekickBall::kDrag};
                                body.AddTo(object);
                                auto* ball = object.AddComponent<FreekickBall>();
                                // Taken from the same BallBody that equipped the object, so both
                                // rest on one radius, mass and drag.
                                ball->ballCapsuleForWebsP = body.CapsuleForWebs();
                                // Sits on the ball's own object, as it works from the collisions
                                // that object receives.
                                object.AddComponent<FreekickShotRecord>();
                            }};
}

engine::Template FreekickTemplates::Trail() {
    return engine::Template{"FingerTrail", [](GameObject& object) {
                                auto* trail = object.AddComponent<engine::TrailRenderer>();
                                trail->startColor = {1.0f, 0.93f, 0.55f, 0.95f};
                                // Zero alpha here makes the line fade out along its length as it
                                // narrows.
                                trail->endColor = {1.0f, 0.55f, 0.1f, 0.0f};
                                trail->startWidth = 0.16f;
                                trail->endWidth = 0.05f;
                                // The game is frozen while the stroke is drawn: the whole line stays.
                                trail->time = 1.2f;
                                // A smaller spacing follows the finger's curve more closely but
                                // adds more points to the line.
                                trail->minVertexDistance = 0.03f;
                                trail->additive = true;
                            }};
}

engine::Template FreekickTemplates::Waypoint() {
    // Nothing is added to the object: it serves as a bare position.
    return engine::Template{"Waypoint", [](GameObject&) {}};
}

engine::Template FreekickTemplates::ShootLayer() {
    return engine::Template{"ShootLayer", [](GameObject& object) {
                                // 2 * 20 / 0.5 = 80 columns. Their centres run from -19.75 to
                                // 19.75 in steps of 0.5, so neighbouring boxes meet without a gap.
                                // A width that does not divide the span evenly would be cut down
                                // to a whole number of columns and leave the +x end short.
                                const int columns = static_cast<int>(2.0f * kColumnSpan / kColumnWidth);
                                for (int c = 0; c < columns; ++c) {
                                    GameObject* column = GameObject::Create("Column", &object.transform());
                                    // Set on each column, since the colliders are on the columns
                                    // and not on the parent.
                                    column->layer = kMiddleLayer;
                                    const float x =
                                        -kColumnSpan + (static_cast<float>(c) + 0.5f) * kColumnWidth;
                                    column->transform().SetLocalPosition({x, 0.0f, 0.0f});
                                    auto* box = column->AddComponent<engine::BoxCollider>();
                                    box->size = {kColumnWidth, kColumnHeight, 0.05f};
                                    // A trigger detects crossings without physically stopping the
                                    // ball.
                                    box->isTrigger = true;
                                }
                            }};
}

engine::Template FreekickTemplates::StarterCanvas() {
    return engine::Template{
        "FreekickStarter", [](GameObject& object) {
            GameObject* canvas = UiKit::Canvas("FreekickStarterCanvas", 15, &object.transform());
            auto* starter = canvas->AddComponent<FreekickStarterCanvas>();
            engine::Transform& root = canvas->transform();
            // Anchored from corner to corner with zero alpha, so it covers the screen unseen.
            engine::Image* panel = UiKit::Panel(root, "ClickStartPanel", {0, 0}, {1, 1}, {0, 0, 0, 0});
            starter->clickStartPanel = &panel->gameObject();
            // No words of its own: the HUD's phase line, which goes on to the next step, is the one
            // instruction on the screen.
            // The whole screen is the button: any tap starts the run-up.
            engine::Image* anywhere =
                UiKit::Panel(panel->transform(), "FreekickStartButton", {0, 0}, {1, 1}, {0, 0, 0, 0});
            auto* start = anywhere->gameObject().AddComponent<engine::Button>();
            start->targetGraphic = anywhere;
            // The lambda holds a raw pointer. The button hangs below the canvas that carries the
            // starter, so the two belong to one hierarchy; moving the button out of it would break
            // that.
            start->onClick.AddListener([starter] { starter->FreekickStarted(); });
            // The hint: a fingertip with a halo that draws the stroke.
            engine::Image* hand = UiKit::Panel(root, "Hand", {0, 0}, {0, 0}, {1.0f, 1.0f, 1.0f, 0.35f}, 30.0f,
                                               {-30, -30}, {30, 30});
            // Anchors of 0.2 and 0.8 centre a 36-unit fingertip in the 60-unit halo.
            UiKit::Panel(hand->transform(), "Fingertip", {0.2f, 0.2f}, {0.8f, 0.8f}, UiKit::kGold, 18.0f);
            UiKit::Label(hand->transform(), "HandLabel", "Draw!", 22, UiKit::kWhite,
                         engine::TextAnchor::MiddleCenter, {-1.0f, 1.1f}, {2.0f, 1.9f});
            // The hand is a sibling of the start panel, not its child, so it can still appear
            // after the tap has hidden the panel.
            starter->hand = &hand->gameObject();
            starter->click = &panel->gameObject();
            hand->gameObject().SetActive(false);
        }};
}

}  // namespace game
