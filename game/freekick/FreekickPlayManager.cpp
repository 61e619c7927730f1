/*
 * Runs one free kick from set-up to hand-back. InitFreekick picks the spot, spawns the players and
 * ball and places three markers: start, middle and target. A finger stroke, or random draws for
 * the computer, moves the markers; ApplyHeightAndCurl then bends the middle one and ShootFreekick
 * samples a Bezier curve through them as the ball's path. FinalizeFreekick accepts the first
 * verdict, reports it and starts the aftermath, and DestroyFreekickSMB returns to the play mode
 * once. Markers are kept in the director's local frame, while the ball, the keeper and the rays
 * work in world space, so positions are converted at those borders.
 */
#include "game/freekick/FreekickPlayManager.h"

#include <array>
#include <cmath>
#include <string>

#include "engine/animation/HumanoidRig.h"
#include "engine/core/Engine.h"
#include "engine/core/Events.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "game/core/GameManager.h"
#include "game/core/SetPieceDirector.h"
#include "game/core/ShooterController.h"
#include "game/core/TeamController.h"
#include "game/freekick/FreekickBall.h"
#include "game/freekick/FreekickCamera.h"
#include "game/freekick/FreekickKeeper.h"
#include "game/freekick/FreekickRoles.h"
#include "game/freekick/FreekickShootPoint.h"
#include "game/freekick/FreekickShotRecord.h"
#include "game/freekick/Freekicker.h"
#include "game/freekick/HUDFreekick.h"
#include "game/freekick/WallMan.h"
#include "game/pitch/Speeker.h"
#include "game/pitch/TribunSound.h"

namespace game {

FreekickPlayManager* FreekickPlayManager::freekickPlayManager = nullptr;

namespace {

constexpr float kLateSpeakSeconds = 1.0f;
constexpr float kLateCloseTrailSeconds = 0.125f;
constexpr float kResultCameraSeconds = 1.0f;
constexpr float kAccuracyTop = 1.2f;
// A stroke that drifts 100 pixels sideways moves the middle point by 0.1 units.
constexpr float kCurlPerPixel = 0.001f;
constexpr float kAimLayerHeight = 25.0f;
constexpr float kLayManSideShift = 0.25f;

// A matching spot x lies strictly between above and below. The other two values feed
// WallManOffset: wallSide is where man 0 starts and wallPosMultipler, 1 or -1, is the direction in
// which the next men line up.
struct WallRow {
    float above, below, wallPosMultipler, wallSide;
};
// Spot x intervals (open at both ends) and where their wall stands.
constexpr std::array<WallRow, 8> kWallRows{{
    {-1e9f, -5.1f, 1.0f, 3.0f},
    {-5.1f, -3.1f, 1.0f, 0.5f},
    {-3.1f, -2.1f, 1.0f, -1.0f},
    {-2.0f, -1.1f, 1.0f, -2.5f},
    {-1.0f, 2.0f, -1.0f, 5.0f},
    {2.0f, 3.1f, -1.0f, 3.0f},
    {4.1f, 5.1f, -1.0f, 1.0f},
    {5.1f, 7.1f, -1.0f, -1.5f},
}};

// Builds a three-number JSON array for the events. Widening to double before rounding keeps the
// output short: 1.23456 is written as 1.23 and not as the nearest float's long tail.
nlohmann::ordered_json Point(const engine::Vector3& p) {
    const auto cm = [](float v) { return std::round(static_cast<double>(v) * 100.0) / 100.0; };
    return {cm(p.x), cm(p.y), cm(p.z)};
}

}  // namespace

FreekickPlayManager::FreekickPlayManager() {
    if (!freekickPlayManager) freekickPlayManager = this;
}

// The check matters when a second director exists: its destruction must not clear the pointer held
// by the first.
FreekickPlayManager::~FreekickPlayManager() {
    if (freekickPlayManager == this) freekickPlayManager = nullptr;
}

// Rows are tried in order and both bounds are exclusive, so a spot exactly on a border such as
// -3.1 matches no row. The result then has found false and zero values, which BuildWall handles by
// searching nearby.
FreekickPlayManager::WallLayout FreekickPlayManager::WallLayoutFor(float spotX) {
    for (const WallRow& row : kWallRows) {
        if (spotX > row.above && spotX < row.below) return {true, row.wallPosMultipler, row.wallSide};
    }
    return {};
}

float FreekickPlayManager::WallManOffset(const WallLayout& layout, int i) {
    return (layout.wallSide + layout.wallPosMultipler * static_cast<float>(i) + 0.1f) * kWallManSpacing;
}

// Both casts drop the fraction before the arithmetic. With the goal line at 5, a spot at -20.7 and
// power 30, the distance counts as 25 and the result is 3 * 25 - 30 = 45. More power means fewer
// points over the same distance.
int FreekickPlayManager::NumberOfPoints(float goalLineZ, float spotZ, float shootPower) {
    return 3 * std::abs(static_cast<int>(goalLineZ - spotZ)) - static_cast<int>(shootPower);
}

// Quadratic curve: timeT 0 gives p0 and 1 gives p2. The middle point only pulls on the curve; at
// 0.5 the weights are 0.25, 0.5 and 0.25, so the ball does not pass through p1 itself unless the
// three points line up evenly.
engine::Vector3 FreekickPlayManager::CalculateBezier(float timeT, const engine::Vector3& p0,
                                                     const engine::Vector3& p1, const engine::Vector3& p2) {
    const float u = 1.0f - timeT;
    return u * u * p0 + 2.0f * u * timeT * p1 + timeT * timeT * p2;
}

// A right-footed taker bends a drift above the dead zone, a left-footed one a drift below it, and
// canTrivela allows both. With s 100 and dead zone 40 the right foot gets middleX + 0.1. A bend
// the foot cannot make puts the middle point halfway between start and end instead. Inside the
// dead zone, borders included, middleX stays as it was drawn.
float FreekickPlayManager::CurledMiddleX(float middleX, float startX, float endX, float s, float deadZone,
                                         bool isLeft, bool canTrivela) {
    const float straight = (startX + endX) / 2.0f;
    if (s > deadZone) return !isLeft || canTrivela ? middleX + s * kCurlPerPixel : straight;
    // The shift is toward +x here too: it flattens a bend to the left.
    if (s < -deadZone) return isLeft || canTrivela ? middleX + s * -kCurlPerPixel : straight;
    return middleX;
}

engine::Vector2 FreekickPlayManager::AccuracyScatter(float accuracy) {
    const float x = 1.0f - engine::Random::Range(accuracy, kAccuracyTop);
    const float y = 1.0f - engine::Random::Range(accuracy, kAccuracyTop);
    return {x, y};
}

// From the ground to a target 2 high the middle point gets 2 without the bonus, and 2 + 0.75 * 2 =
// 3.5 for a taker who can clear the wall.
float FreekickPlayManager::MiddleHeight(float startY, float endY, float topOfWallMultiplerValue) {
    const float rise = endY - startY;
    return rise + topOfWallMultiplerValue * rise;
}

engine::Vector3 FreekickPlayManager::InFrame(const engine::Vector3& world) const {
    return transform().InverseTransformPoint(world);
}

engine::Vector3 FreekickPlayManager::ToWorld(const engine::Vector3& local) const {
    return transform().TransformPoint(local);
}

// Each child of shootPoints is one spot, so currentShootPoint is a child index and the order of
// the children matters.
int FreekickPlayManager::SpotCount() const {
    return shootPoints ? shootPoints->transform().childCount() : 0;
}

engine::GameObject* FreekickPlayManager::CurrentSpot() const {
    if (currentShootPoint < 0 || currentShootPoint >= SpotCount()) return nullptr;
    return &shootPoints->transform().GetChild(currentShootPoint)->gameObject();
}

void FreekickPlayManager::Start() {
    // The lesson scene and a designer's test scene start a kick by themselves.
    if ((testFreekick || tutoFreekick) && tc1 && tc2) InitFreekick(tc1, tc2, true);
}

// Builds the whole kick in dependency order: spot, players, camera, frame positions, markers, ball
// and then the wall. Without both squads and at least one spot it logs an error and leaves the
// state as it was.
void FreekickPlayManager::InitFreekick(TeamController* playerTeam, TeamController* oppoTeam,
                                       bool isPlayerUsing) {
    if (!playerTeam || !oppoTeam || SpotCount() == 0) {
        engine::Log::Error("free kick: cannot start without both squads and a spot");
        return;
    }
    // The director's drawn spot takes priority so that both agree on the place; without a
    // director, or with an index outside the children, a random one is used.
    if (randomShootPoint) {
        const SetPieceDirector* director = SetPieceDirector::director;
        const int drawn = director ? director->DrawnFreekickSpot() : -1;
        currentShootPoint = drawn >= 0 && drawn < SpotCount() ? drawn : engine::Random::Range(0, SpotCount());
    }
    // This also covers a fixed index set in the scene. From here on CurrentSpot cannot return
    // null, which the unchecked use further down relies on.
    if (currentShootPoint < 0 || currentShootPoint >= SpotCount()) currentShootPoint = 0;
    userTeam = isPlayerUsing ? playerTeam : oppoTeam;
    defenceTeam = isPlayerUsing ? oppoTeam : playerTeam;

    // freekickUserNum is an index into the shooters and is checked first, so a squad without a
    // valid taker ends in the error below and not in an out-of-range read.
    const int takerNum = userTeam->freekickUserNum;
    const bool takerKnown = takerNum >= 0 && takerNum < static_cast<int>(userTeam->shooters.size());
    ShooterController* taker =
        takerKnown ? userTeam->shooters[static_cast<size_t>(takerNum)].Spawn(&transform()) : nullptr;
    ShooterController* keeper = defenceTeam->keeper.Spawn(&transform());
    if (!taker || !keeper) {
        engine::Log::Error("free kick: the squads have no taker or no keeper");
        return;
    }
    taker->Dress(*userTeam);
    keeper->Dress(*defenceTeam);
    tempShooter = &taker->gameObject();
    tempKeeper = &keeper->gameObject();

    // A scene's camera is enabled only once the scene is built, after this mode's builder ran.
    if (!cam) cam = engine::Camera::main();
    if (freekickCamera) freekickCamera->UseCamera(cam);
    freekicker = FreekickRoles::ActivateFreekickerMode(*taker);
    if (freekicker) freekicker->freekickStarterP = freekickStarterP;
    if (freekickCamera) freekickCamera->InitCamera(tempShooter, tempKeeper);
    isPlayerUser = isPlayerUsing;
    // The lessons open with the how-to panel too: it is the first-run player's first explanation.
    if (isPlayerUser && hUDFreekick) hUDFreekick->StartTutorial();

    // The templates are only collected here; BuildWall spawns them once the start position is
    // known. The standing men come first and the lying man, the next shooter in the squad, goes
    // last, because BuildWall recognises him by that index. With five standing men he is shooter
    // 5. A squad too short to supply him simply has none.
    wallMansP.clear();
    isThereLayMan = false;
    wallManCount = 0;
    if (isThereWall) {
        wallManCount = engine::Random::Range(4, 7);
        const auto& outfield = defenceTeam->shooters;
        for (int i = 0; i < wallManCount && i < static_cast<int>(outfield.size()); ++i)
            wallMansP.push_back(outfield[static_cast<size_t>(i)].AsTemplate());
        if (engine::Random::Range(0, 2) == 0 && wallManCount < static_cast<int>(outfield.size())) {
            isThereLayMan = true;
            wallMansP.push_back(outfield[static_cast<size_t>(wallManCount)].AsTemplate());
        }
    }

    freekickKeeper = FreekickRoles::ActivateKeeperMode(*keeper);

    engine::GameObject* spotObject = CurrentSpot();
    auto* spot = spotObject->GetComponent<FreekickShootPoint>();
    // A spot may name a separate start position for the ball; otherwise its own transform is used.
    const engine::Vector3 spotWorld =
        spot && spot->startPos ? spot->startPos->transform().position() : spotObject->transform().position();
    currentStartPos = InFrame(spotWorld);
    // The finger's trail is drawn on this plane, which passes through the ball and faces along the
    // camera's view, so that a 2D touch gets a definite depth.
    objPlane.point = spotWorld;
    objPlane.normal = cam ? cam->transform().forward() : engine::Vector3(0.0f, 0.0f, 1.0f);

    if (currentTrail) engine::Destroy(currentTrail.Get());
    if (shootLayerO) engine::Destroy(shootLayerO.Get());
    if (shootLayerP) {
        const int layerZ = static_cast<int>(goalLine.z + currentStartPos.z) / 2;
        shootLayerO =
            engine::Instantiate(shootLayerP, ToWorld({0.0f, kAimLayerHeight, static_cast<float>(layerZ)}),
                                transform().rotation(), &transform());
    }

    // All three markers get defaults, the middle one halfway and the target 1 above the goal line.
    // ApplyHeightAndCurl and ShootFreekick need all of them, even when a stroke crosses no middle
    // collider.
    for (auto* marker : {&point0, &point1, &point2}) {
        if (*marker) engine::Destroy(marker->Get());
    }
    point0 = CreateWaypoint(currentStartPos, "Point0");
    point1 = CreateWaypoint((currentStartPos + goalLine) * 0.5f, "Point1");
    point2 = CreateWaypoint({0.0f, 1.0f, goalLine.z}, "Point2");

    if (ballP) ball = engine::Instantiate(ballP, spotWorld, transform().rotation(), &transform());
    currentShootPower = freekicker ? freekicker->shootPower : 0.0f;
    currentShootAccuracy = freekicker ? freekicker->shootAccuracy : 0.0f;
    FreekickBall* ballScript = ball ? ball->GetComponent<FreekickBall>() : nullptr;
    if (ballScript) {
        ballScript->freekickKeeper = freekickKeeper;
        ballScript->tutoBall = tutoFreekick;
    }

    if (freekicker) freekicker->InitFreekickerPosition(currentStartPos, currentShootPoint, freekickCamera);
    if (freekickKeeper && freekicker) freekickKeeper->FindBall(ball, freekicker->shootPower);

    // These copies steer ApplyHeightAndCurl for both the player's stroke and the computer's kick,
    // so they must be set before InitAIFreekick runs at the end.
    if (freekicker) {
        freekickerCanTrivela = freekicker->canTrivela;
        freekickerCanWallTopShoot = freekicker->canShootTopOfWall;
        freekickerIsLeft = freekicker->isLeft;
    }
    topOfWallMultiplerValue = freekickerCanWallTopShoot ? kTopOfWallMultipler : 0.0f;
    // Needs the start position and the taker's power, both fixed above. The value holds for the
    // whole kick.
    numberOfPoints = NumberOfPoints(goalLine.z, currentStartPos.z, currentShootPower);

    BuildWall(*defenceTeam);

    // Lessons stop here and so skip the crowd, the commentary, the shot clock and the computer's
    // kick. Lessons 1 and 2 have no keeper, and lesson n shows target object n - 1; without a game
    // manager lesson 1 is assumed.
    if (tutoFreekick) {
        const int lesson = GameManager::manager ? GameManager::manager->tutoNum : 1;
        if (lesson <= 2 && tempKeeper) tempKeeper->SetActive(false);
        for (size_t i = 0; i < tutoLobuts.size(); ++i) {
            if (tutoLobuts[i]) tutoLobuts[i]->SetActive(static_cast<int>(i) == lesson - 1);
        }
        if (hUDFreekick) hUDFreekick->tutoMode = true;
        return;
    }
    if (SetPieceDirector::director) SetPieceDirector::director->OpenAnimatedTribuns(true);
    Invoke(&FreekickPlayManager::LateSpeekerTalk, kLateSpeakSeconds);
    if (hUDFreekick) hUDFreekick->ShooterTimerStart();
    if (!isPlayerUser) InitAIFreekick();
}

// Needs currentStartPos and the template order made by InitFreekick. It stores the layout it used
// and fills wallMenList, which WallSize and ShootFreekick read later.
void FreekickPlayManager::BuildWall(TeamController& defending) {
    wallMenList.clear();
    if (wallMansP.empty()) return;
    WallLayout layout = WallLayoutFor(currentStartPos.x);
    if (!layout.found) {
        // The spots are placed inside the table's intervals; one outside it stands with its neighbour.
        engine::Log::Warning("free kick: spot x ", currentStartPos.x, " is outside the wall table");
        // Widens the search by 0.05 on both sides, trying the lower x first. A spot at 3.5 is 0.4
        // from the row ending at 3.1 and 0.6 from the one starting at 4.1, so it takes the former.
        // The limit of 20 ends the loop in any case.
        for (float step = 0.05f; !layout.found && step < 20.0f; step += 0.05f) {
            layout = WallLayoutFor(currentStartPos.x - step);
            if (!layout.found) layout = WallLayoutFor(currentStartPos.x + step);
        }
    }
    tempIntForWallSide = layout.wallSide;
    tempWallPosMultipler = layout.wallPosMultipler;
    // Without a lying man this equals the list size, so the index test in the loop never matches.
    const int standing = static_cast<int>(wallMansP.size()) - (isThereLayMan ? 1 : 0);
    float sumX = 0.0f;
    const engine::Vector3 ballWorld = ToWorld(currentStartPos);
    for (int i = 0; i < static_cast<int>(wallMansP.size()); ++i) {
        engine::GameObject* man = engine::Instantiate(wallMansP[static_cast<size_t>(i)], ballWorld,
                                                      transform().rotation(), &transform());
        auto* footballer = man->GetComponent<ShooterController>();
        WallMan* role = footballer ? FreekickRoles::ActivateWallManMode(*footballer) : nullptr;
        if (footballer) footballer->Dress(defending);
        tempWallMan = man;
        const bool lying = i == standing;
        engine::Vector3 at = currentStartPos;
        if (lying) {
            if (role) role->LayMan();
            // The standing men have all been summed by now, as he comes last. He lies behind the
            // middle of the wall, 0.25 towards negative x and 0.85 deeper than the others (10.0
            // against 9.15).
            tempFloatForLayMan = standing > 0 ? sumX / static_cast<float>(standing) : currentStartPos.x;
            at.x = tempFloatForLayMan - kLayManSideShift;
            at.z += kLayManDistance;
        } else {
            at.x += WallManOffset(layout, i);
            at.z += kWallDistance;
            sumX += at.x;
        }
        man->transform().SetLocalPosition(at);
        engine::Vector3 toBall = currentStartPos - at;
        // Dropping the height keeps the man upright while he turns to the ball, and the length
        // test avoids normalising a zero vector.
        toBall.y = 0.0f;
        if (glm::length(toBall) > 0.01f)
            man->transform().SetLocalRotation(engine::LookRotation(glm::normalize(toBall)));
        if (role) wallMenList.emplace_back(role);
    }
}

// The position is in the director's frame, and the marker becomes its child either way. Without a
// template a bare object does the same job.
engine::GameObject* FreekickPlayManager::CreateWaypoint(const engine::Vector3& position,
                                                        const std::string& name) {
    engine::GameObject* marker = waypointP ? engine::Instantiate(waypointP, &transform())
                                           : engine::GameObject::Create(name, &transform());
    marker->name = name;
    marker->transform().SetLocalPosition(position);
    return marker;
}

// Fills in the same markers and mouse values that a stroke would leave behind, so the curl and
// height rules apply unchanged. It prepares the path but does not call ShootFreekick itself.
void FreekickPlayManager::InitAIFreekick() {
    for (auto& marker : shootWayPoints) {
        if (marker) engine::Destroy(marker.Get());
    }
    shootWayPoints.clear();
    positions.clear();
    if (point0) point0->transform().SetLocalPosition(currentStartPos);
    if (freekicker) {
        freekicker->DisableTutorial();
        freekicker->FreekickStart(true);
    }
    // Only the difference counts, a drift of up to 1000 pixels either way. Beyond the dead zone
    // that moves the middle point by up to 1 unit, if the taker's foot allows the bend.
    mouseBegan = engine::Random::Range(0.0f, 3000.0f);
    mouseMid = mouseBegan + engine::Random::Range(-1000.0f, 1000.0f);
    if (point1) {
        // The height drawn here is provisional, since ApplyHeightAndCurl replaces y; x and z are
        // what it keeps or starts from.
        point1->transform().SetLocalPosition({engine::Random::Range(-4.0f, 4.0f),
                                              engine::Random::Range(1.0f, 4.0f),
                                              engine::Random::Range(-8.0f, -5.0f)});
    }
    if (point2) {
        point2->transform().SetLocalPosition(
            {engine::Random::Range(-4.0f, 4.0f), engine::Random::Range(1.0f, 3.0f), kTutorialTargetZ});
    }
    ApplyHeightAndCurl();
}

// Call this after point2 has its final place: the middle height and the straight-line x are both
// worked out from the end points. The middle point's z is left alone.
void FreekickPlayManager::ApplyHeightAndCurl() {
    if (!point0 || !point1 || !point2) return;
    const engine::Vector3 p0 = point0->transform().localPosition();
    const engine::Vector3 p2 = point2->transform().localPosition();
    engine::Vector3 p1 = point1->transform().localPosition();
    p1.y = MiddleHeight(p0.y, p2.y, topOfWallMultiplerValue);
    p1.x = CurledMiddleX(p1.x, p0.x, p2.x, mouseMid - mouseBegan, debugFloatForCurve, freekickerIsLeft,
                         freekickerCanTrivela);
    point1->transform().SetLocalPosition(p1);
}

void FreekickPlayManager::Update() {
    // ShootFreekick and TimeoutFreekick both clear this flag, so no further stroke is taken after
    // either.
    if (freekickStarted) HandleTouches();
}

void FreekickPlayManager::HandleTouches() {
    // Two fingers are ignored while they touch.
    if (engine::Input::touchCount() != 1) return;
    const engine::Touch touch = engine::Input::GetTouch(0);
    switch (touch.phase) {
        case engine::TouchPhase::Began:
            StrokeBegan(touch.position);
            break;
        case engine::TouchPhase::Moved:
            // The drawBegan test drops moves and releases of a finger whose start was not taken as
            // a stroke, or whose stroke the timeout cancelled.
            if (drawBegan) StrokeMoved(touch.position);
            break;
        case engine::TouchPhase::Ended:
            if (drawBegan) StrokeEnded(touch.position);
            break;
        default:
            break;
    }
}

// Clears what the previous stroke drew and remembers the screen x from which the sideways drift is
// measured. The middle and target markers stay until new ones replace them.
void FreekickPlayManager::StrokeBegan(const engine::Vector2& screen) {
    mouseBegan = screen.x;
    if (currentTrail) engine::Destroy(currentTrail.Get());
    if (trailP)
        currentTrail =
            engine::Instantiate(trailP, ToWorld(currentStartPos), transform().rotation(), &transform());
    for (auto& marker : shootWayPoints) {
        if (marker) engine::Destroy(marker.Get());
    }
    shootWayPoints.clear();
    positions.clear();
    if (point0) point0->transform().SetLocalPosition(currentStartPos);
    if (freekicker) freekicker->DisableTutorial();
    drawBegan = true;
}

void FreekickPlayManager::StrokeMoved(const engine::Vector2& screen) {
    if (!cam) return;
    const engine::Ray ray = cam->ScreenPointToRay(screen);
    float distance = 0.0f;
    // Zero stands for a ray that misses the plane, and such a move is ignored.
    rayDistance = objPlane.Raycast(ray, distance) ? distance : 0.0f;
    if (rayDistance <= 0.0f || !currentTrail) return;
    // A collider switched off while time is frozen stays in the physics world until the next
    // step, so the ones already crossed are passed over here.
    for (const engine::RaycastHit& hit : engine::Physics::RaycastAll(ray, kAimRayLength, shootLayer)) {
        if (!hit.collider || !hit.collider->enabled()) continue;
        const engine::Vector3 at = InFrame(hit.point);
        // The crossing becomes the new middle point, lifted to the ground if it lies below. A
        // later crossing replaces it, so the last one before release shapes the curve.
        tempWaypoint = CreateWaypoint({at.x, std::max(at.y, 0.0f), at.z}, "Mid");
        if (point1) engine::Destroy(point1.Get());
        point1 = tempWaypoint;
        // Each middle collider counts once per kick, across refused strokes too.
        hit.collider->SetEnabled(false);
        mouseMid = screen.x;
        // At most one crossing is taken per move event.
        break;
    }
    currentTrail->transform().SetPosition(ray.GetPoint(rayDistance));
}

// Decides whether the stroke becomes a shot. A release outside the main aiming layer is refused:
// the hint is shown and freekickStarted stays set, so the player can draw again.
void FreekickPlayManager::StrokeEnded(const engine::Vector2& screen) {
    drawBegan = false;
    if (!cam) return;
    const engine::Ray ray = cam->ScreenPointToRay(screen);
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(ray, hit, kAimRayLength, shootLayerMain)) {
        if (currentTrail) engine::Destroy(currentTrail.Get());
        ++aimAcrossCount;
        if (hUDFreekick) hUDFreekick->ShowAimAcross();
        engine::Events::Emit({{"event", "aim_across"}, {"kind", "freekick"}});
        return;
    }
    if (!point0) return;
    // The trail stays visible for a moment after the shot and is then hidden, not destroyed.
    Invoke(&FreekickPlayManager::LateCloseTrail, kLateCloseTrailSeconds);
    const engine::Vector3 at = InFrame(hit.point);
    engine::Vector3 target{at.x, std::max(at.y, 0.0f), at.z};
    const engine::Vector2 scatter = AccuracyScatter(currentShootAccuracy);
    target.x += scatter.x;
    target.y += scatter.y;
    if (point2) engine::Destroy(point2.Get());
    point2 = CreateWaypoint(target, "Target");
    ApplyHeightAndCurl();
    ShootFreekick();
}

// Turns the three markers into the path and sets ball, keeper, camera and wall going. Both the
// stroke and the computer's prepared markers fit, since only the local positions are read.
void FreekickPlayManager::ShootFreekick() {
    if (hUDFreekick) hUDFreekick->SecondPhasePass();
    if (!point0 || !point1 || !point2) return;
    const engine::Vector3 p0 = point0->transform().localPosition();
    const engine::Vector3 p1 = point1->transform().localPosition();
    const engine::Vector3 p2 = point2->transform().localPosition();
    for (auto& marker : shootWayPoints) {
        if (marker) engine::Destroy(marker.Get());
    }
    shootWayPoints.clear();
    positions.clear();
    // Counting starts at 1 because the ball already lies at p0. With 45 points the first sample is
    // at 1/45 and the last at exactly 1, which is p2, so the path ends on the target.
    for (int a = 1; a <= numberOfPoints; ++a) {
        const engine::Vector3 point =
            CalculateBezier(static_cast<float>(a) / static_cast<float>(numberOfPoints), p0, p1, p2);
        positions.push_back(point);
        shootWayPoints.emplace_back(CreateWaypoint(point, std::to_string(a)));
    }
    engine::Events::Emit({{"event", "shot"},
                          {"kind", "freekick"},
                          {"by", isPlayerUser ? "player" : "computer"},
                          {"points", {Point(p0), Point(p1), Point(p2)}},
                          {"waypoints", numberOfPoints}});
    if (ball) {
        // The ball steers by its world position, so it is given the path in world space.
        std::vector<engine::Vector3> path;
        path.reserve(positions.size());
        for (const engine::Vector3& point : positions) path.push_back(ToWorld(point));
        if (auto* ballScript = ball->GetComponent<FreekickBall>()) ballScript->ShootForce(path);
    }
    if (freekickKeeper) freekickKeeper->FreekickShooted(ToWorld(p2));
    if (freekickCamera) freekickCamera->isShooted = true;
    freekickStarted = false;
    // Aiming can run with time frozen, so normal speed must return for the ball and the players to
    // move.
    engine::Time::SetTimeScale(1.0f);
    for (auto& man : wallMenList) {
        if (man) man->Shooted();
    }
}

void FreekickPlayManager::FreekickTimerFirstPhasePass() {
    if (hUDFreekick) hUDFreekick->FirstPhasePass();
}

// The flag is set only while the kick is undecided, because Result ranks a timeout above a save or
// a wall hit. A timeout that comes after the verdict therefore cannot change it.
void FreekickPlayManager::TimeoutFreekick() {
    freekickStarted = false;
    drawBegan = false;
    if (!finalized) timedOut = true;
    if (currentTrail) engine::Destroy(currentTrail.Get());
    if (freekicker) freekicker->DisableTutorial();
    FinalizeFreekick(false);
}

// The first caller settles the kick and later calls return at once, so a ball that crosses the
// line after a miss was declared changes nothing here. isGoal has to be stored before EmitResult
// and ShowOutcome, which both read it.
void FreekickPlayManager::FinalizeFreekick(bool isGoll) {
    if (finalized) return;
    finalized = true;
    isGoal = isGoll;
    if (hUDFreekick) {
        hUDFreekick->startAll = false;
        hUDFreekick->shotClock.Stop();
        hUDFreekick->DisableTimeObjs();
    }
    EmitResult();
    // A lesson says hit or missed the target its own way.
    if (tutoFreekick) return;
    ShowOutcome();
    if (freekickKeeper) freekickKeeper->FinalizeMove(isGoll);
    if (freekicker) freekicker->FinalizeMove(isGoll);
    if (!isGoll) return;
    Invoke(&FreekickPlayManager::ChangeCameraAfterFreekick, kResultCameraSeconds);
    const GameManager* gm = GameManager::manager;
    if (!gm || !SetPieceDirector::director) return;
    const int playerCountry = gm->PlayerTeam();
    // True when the scoring side is playingTeam1. If the player's country is team 1 and the player
    // scores, the countries match; if the computer scores, the country is compared with team 2 and
    // the result is false.
    const bool isT1 = playerCountry == (isPlayerUser ? gm->playingTeam1 : gm->playingTeam2);
    SetPieceDirector::director->ChangeScoreboardItsGoal(isT1);
}

// The order settles mixed cases: a ball the keeper touched that still goes in is a goal, and one
// that hit the wall before the keeper touched it counts as saved.
FreekickPlayManager::Outcome FreekickPlayManager::Result() const {
    const FreekickShotRecord* record = ball ? ball->GetComponent<FreekickShotRecord>() : nullptr;
    const FreekickBall* ballScript = ball ? ball->GetComponent<FreekickBall>() : nullptr;
    if (isGoal) return Outcome::Goal;
    if (timedOut) return Outcome::TimedOut;
    if (ballScript && ballScript->keeperSaved) return Outcome::Saved;
    if (record && record->hitWall) return Outcome::Wall;
    return Outcome::Wide;
}

// Unlike Result, the flags are independent: a miss may report saved and wall together, and the
// post is reported for goals too.
void FreekickPlayManager::EmitResult() const {
    const FreekickShotRecord* record = ball ? ball->GetComponent<FreekickShotRecord>() : nullptr;
    const FreekickBall* ballScript = ball ? ball->GetComponent<FreekickBall>() : nullptr;
    engine::Events::Emit({{"event", "kick_result"},
                          {"kind", "freekick"},
                          {"player", isPlayerUser},
                          {"goal", isGoal},
                          {"saved", !isGoal && ballScript && ballScript->keeperSaved},
                          {"wall", !isGoal && record && record->hitWall},
                          {"post", record && record->hitPost},
                          {"timeout", timedOut}});
}

void FreekickPlayManager::ShowOutcome() const {
    if (!hUDFreekick) return;
    const Outcome outcome = Result();
    const FreekickShotRecord* record = ball ? ball->GetComponent<FreekickShotRecord>() : nullptr;
    // A wall hit and a wide shot both arrive as three false values; the post is passed on
    // separately, whatever the outcome.
    hUDFreekick->ShowOutcome(outcome == Outcome::Goal, outcome == Outcome::TimedOut, outcome == Outcome::Saved,
                             record && record->hitPost);
}

// FinalizeFreekick schedules this only after a goal, so the branch that hides the ball serves
// calls made after a miss. The crowd opened in InitFreekick is closed here, except in lessons,
// which never opened it.
void FreekickPlayManager::ChangeCameraAfterFreekick() {
    if (freekickCamera) freekickCamera->ChangeCam(isGoal);
    if (!isGoal && ball) {
        if (auto* ballScript = ball->GetComponent<FreekickBall>()) ballScript->DisableBallMesh();
    }
    if (!tutoFreekick && SetPieceDirector::director) SetPieceDirector::director->OpenAnimatedTribuns(false);
}

// Ends the kick once, however often it is called, and never in a lesson.
void FreekickPlayManager::DestroyFreekickSMB() {
    if (tutoFreekick || singleFreekickDone) return;
    singleFreekickDone = true;
    GameManager* gm = GameManager::manager;
    // A goal counts only as the kick was decided: a late roll over the line after a miss does not.
    const bool goal = gm && gm->isPlayResultGoal && (!finalized || isGoal);
    // Cleared after being read, so that the next play does not inherit this kick's goal.
    if (gm) gm->isPlayResultGoal = false;
    if (tempShooter) engine::Destroy(tempShooter.Get());
    if (tempKeeper) engine::Destroy(tempKeeper.Get());
    if (SetPieceDirector::director) SetPieceDirector::director->BackFromFreekickMode(goal);
}

void FreekickPlayManager::LateSpeekerTalk() {
    // Keeps the commentary and the crowd's run-up sound to one time per director.
    if (speekerTalked) return;
    speekerTalked = true;
    if (Speeker::speeker) Speeker::speeker->FreekickPreSpeak();
    if (TribunSound::tribunSound) TribunSound::tribunSound->Moment(CrowdMood::Moment::RunUp);
}

void FreekickPlayManager::LateCloseTrail() {
    // The reference is kept, so the next stroke or InitFreekick can destroy the hidden trail.
    if (currentTrail) currentTrail->SetActive(false);
}

}  // namespace game
