#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/MathTypes.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Template.h"
#include "game/core/FreekickSetPiece.h"
#include "game/pitch/DrawPlane.h"

namespace engine {
class Camera;
class Collider;
class Transform;
}  // namespace engine

namespace game {

class FreekickBall;
class FreekickCamera;
class FreekickKeeper;
class Freekicker;
class HUDFreekick;
class TeamController;
class WallMan;

// The free kick's director: builds one kick (kicker, keeper, wall, ball), runs its phases, turns the
// player's stroke into the ball's path, decides the outcome once and hands back to the play mode.
// Everything of the kick lives in the director's frame: goal line at local z goalLine.z (5), centre
// line x 0, ground y 0, spots at negative z. The frame is only translated, so world directions are
// frame directions; use InFrame for positions (the ball's waypoints are world positions).
class FreekickPlayManager : public FreekickSetPiece {
public:
    // The first director that finds this empty takes it; cleared when that one is destroyed.
    static FreekickPlayManager* freekickPlayManager;

    static constexpr float kWallDistance = 9.15f;
    static constexpr float kWallManSpacing = 0.55f;
    static constexpr float kLayManDistance = 10.0f;
    static constexpr float kAimRayLength = 100.0f;
    static constexpr float kTopOfWallMultipler = 0.75f;
    static constexpr float kTutorialTargetZ = 5.08f;

    // Where the wall stands for a spot's x: the men step by wallPosMultipler from wallSide.
    struct WallLayout {
        bool found = false;
        float wallPosMultipler = 0.0f;
        float wallSide = 0.0f;
    };
    static WallLayout WallLayoutFor(float spotX);
    // The lateral offset of wall man i from the spot.
    static float WallManOffset(const WallLayout& layout, int i);
    static int NumberOfPoints(float goalLineZ, float spotZ, float shootPower);
    static engine::Vector3 CalculateBezier(float timeT, const engine::Vector3& p0, const engine::Vector3& p1,
                                           const engine::Vector3& p2);
    // The curl rule: the middle point's x after a stroke whose middle crossing moved s pixels sideways.
    static float CurledMiddleX(float middleX, float startX, float endX, float s, float deadZone, bool isLeft,
                               bool canTrivela);
    // The taker's scatter of the target, added to its x and y: 1 - r, r drawn from accuracy to 1.2.
    static engine::Vector2 AccuracyScatter(float accuracy);
    // The over-the-wall rule: the middle point's y from the end points.
    static float MiddleHeight(float startY, float endY, float topOfWallMultiplerValue);

    // Scene (designer) fields.
    int currentShootPoint = 0;
    bool isThereWall = true;
    bool randomShootPoint = true;
    engine::Ref<engine::GameObject> shootPoints;
    engine::Ref<engine::Camera> cam;
    engine::Ref<FreekickCamera> freekickCamera;
    int shootLayer = 0;
    int shootLayerMain = 0;
    engine::Template trailP;
    engine::Template waypointP;
    engine::Template ballP;
    engine::Template shootLayerP;
    engine::Template freekickStarterP;  // the start panel the taker shows
    engine::Vector3 goalLine{0.0f, 0.0f, 5.0f};
    float debugFloatForCurve = 40.0f;  // not a debug value: the curl gesture's dead zone, in pixels
    engine::Ref<HUDFreekick> hUDFreekick;
    engine::Ref<TeamController> tc1;
    engine::Ref<TeamController> tc2;
    bool tutoFreekick = false;
    std::vector<engine::Ref<engine::GameObject>> tutoLobuts;
    bool testFreekick = false;

    // State.
    bool isThereLayMan = false;
    int wallManCount = 0;
    bool freekickStarted = false;
    bool freekickerIsLeft = false;
    bool freekickerCanTrivela = false;
    bool freekickerCanWallTopShoot = false;
    bool finalized = false;
    int numberOfPoints = 0;
    float rayDistance = 0.0f;
    float mouseBegan = 0.0f;
    float mouseMid = 0.0f;
    DrawPlane objPlane;
    engine::Ref<engine::GameObject> currentTrail;
    engine::Ref<engine::GameObject> tempWaypoint;
    bool drawBegan = false;
    float tempYPoint = 0.0f;
    float currentShootPower = 0.0f;
    float currentShootAccuracy = 0.0f;
    float tempIntForWallSide = 0.0f;
    float tempWallPosMultipler = 0.0f;
    float tempFloatForLayMan = 0.0f;
    engine::Ref<engine::GameObject> ball;
    engine::Ref<engine::GameObject> tempWallMan;
    engine::Ref<engine::GameObject> tempShooter;
    engine::Ref<engine::GameObject> tempKeeper;
    engine::Ref<engine::GameObject> point0;
    engine::Ref<engine::GameObject> point1;
    engine::Ref<engine::GameObject> point2;
    std::vector<engine::Ref<engine::GameObject>> shootWayPoints;
    std::vector<engine::Vector3> positions;
    engine::Vector3 currentStartPos{0.0f};
    std::vector<engine::Ref<WallMan>> wallMenList;
    std::vector<engine::Template> wallMansP;
    engine::Ref<FreekickKeeper> freekickKeeper;
    engine::Ref<Freekicker> freekicker;
    bool isGoal = false;
    bool isPlayerUser = false;
    bool singleFreekickDone = false;
    float topOfWallMultiplerValue = 0.0f;  // sic (multiplier): 0.75 lifts the path over the wall, 0 not
    engine::Ref<TeamController> userTeam;
    engine::Ref<TeamController> defenceTeam;
    bool speekerTalked = false;
    // The aiming-layer object of this kick and its middle colliders.
    engine::Ref<engine::GameObject> shootLayerO;

    FreekickPlayManager();
    ~FreekickPlayManager() override;
    void Start() override;
    void Update() override;

    void InitFreekick(TeamController* playerTeam, TeamController* oppoTeam, bool isPlayerUsing) override;
    int ShootPoint() const override { return currentShootPoint; }
    int WallSize() const override { return static_cast<int>(wallMenList.size()); }
    void InitAIFreekick();
    void ShootFreekick();
    void FinalizeFreekick(bool isGoll);
    void TimeoutFreekick();
    void FreekickTimerFirstPhasePass();
    void ChangeCameraAfterFreekick();
    void DestroyFreekickSMB();
    void LateSpeekerTalk();
    void LateCloseTrail();

    // The stroke, as the touch handling sees it (also driven by tests).
    void StrokeBegan(const engine::Vector2& screen);
    void StrokeMoved(const engine::Vector2& screen);
    void StrokeEnded(const engine::Vector2& screen);
    engine::Vector3 InFrame(const engine::Vector3& world) const;
    engine::Vector3 ToWorld(const engine::Vector3& local) const;
    // The spot of this kick.
    engine::GameObject* CurrentSpot() const;
    int SpotCount() const;
    bool aimAcrossShown() const { return aimAcrossCount > 0; }
    int aimAcrossCount = 0;
    bool timedOut = false;

    // How a decided kick ended, first match wins: in, ran out of time, the keeper touched it, it
    // hit the wall, or it went wide or over.
    enum class Outcome { Goal, TimedOut, Saved, Wall, Wide };
    Outcome Result() const;
    // The decided kick's banner on the HUD.
    void ShowOutcome() const;

private:
    void BuildWall(TeamController& defending);
    void HandleTouches();
    void ApplyHeightAndCurl();
    engine::GameObject* CreateWaypoint(const engine::Vector3& position, const std::string& name);
    void EmitResult() const;
    bool resultEmitted = false;
};

}  // namespace game
