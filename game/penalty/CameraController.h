#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/MathTypes.h"
#include "engine/core/Object.h"

namespace engine {
class Animator;
class GameObject;
class VirtualCamera;
}  // namespace engine

namespace game {

class MatchScript;

// Switches the penalty mode's cameras: the main camera behind the taker, a close-up of the taker
// and one of the keeper (one of each drawn per kick), the pre-kick shot of the walk-in, the
// end-of-match view and the wide stadium view. Each camera object carries a VirtualCamera; the
// brain on the real camera shows whichever is on. The rig's animator paces the shots ("pre",
// "Shoot", "end"); its state hooks call back here.
class CameraController : public engine::Component {
public:
    // Where the main camera's follow point sits for every kick, in the penalty mode's frame.
    static constexpr float kFollowY = 0.25f;
    static constexpr float kFollowZ = -11.0f;
    static constexpr float kFollowOffsetX = 1.6f;
    // After the kick the follow point moves after the ball, up to this far along the run-up.
    static constexpr float kShootPushSpeed = 2.5f;
    static constexpr float kShootPushMax = 3.0f;
    // An outcome's close-up opens on a replay-like angle for this long (game seconds), well inside
    // the closing shots, then settles on its own framing. Its offsets are in the footballer's yaw:
    // the taker seen low from the goal line, the keeper from behind his goal through the net; each
    // creeps in slowly (kReplayDamping) while it is held.
    static constexpr float kReplaySeconds = 1.4f;
    static constexpr float kReplayDamping = 2.5f;
    struct ReplayShot {
        engine::Vector3 from, to;
    };
    static constexpr ReplayShot kTakerReplay{{3.2f, 0.45f, 9.0f}, {2.5f, 0.6f, 7.2f}};
    static constexpr ReplayShot kKeeperReplay{{-2.0f, 1.25f, -3.8f}, {-1.6f, 1.2f, -3.2f}};

    engine::Ref<MatchScript> matchScript;
    engine::Ref<engine::GameObject> follow;
    engine::Ref<engine::GameObject> lookLeft;
    engine::Ref<engine::GameObject> lookRight;
    engine::Ref<engine::VirtualCamera> pkVc;
    std::vector<engine::Ref<engine::VirtualCamera>> shooterVcs;
    std::vector<engine::Ref<engine::VirtualCamera>> keeperVcs;
    engine::Ref<engine::GameObject> pkCam;
    engine::Ref<engine::GameObject> std;  // the wide stadium view
    engine::Ref<engine::GameObject> preShootCam;
    engine::Ref<engine::GameObject> endMatch;
    std::vector<engine::Ref<engine::GameObject>> shooterCams;  // same order as shooterVcs
    std::vector<engine::Ref<engine::GameObject>> keeperCams;   // same order as keeperVcs
    engine::Ref<engine::Animator> anim;
    int selectedShooterCam = 0;
    int selectedKeeperCam = 0;

    void Awake() override;
    void LateUpdate() override;

    void SelectFollowPlayer(bool isShooterRight, engine::GameObject* shooter, engine::GameObject* keeper);
    // 0 the main camera, 1 the taker's close-up, 2 the keeper's close-up, 3 the pre-kick shot.
    void ChangeCam(int num);
    void PreShootCam(bool isActive);
    // The pre-kick camera keeps in front of the taker as he walks in.
    void WatchWalkIn(engine::GameObject* shooter);
    void ShootFollow();
    void EndMatch();
    void StadiumCamera();
    // The closing shots of a kick: the rig's "close" shot calls Fading as they end.
    void FadeBeforeNextKick();
    void Fading();

    // The close-up now opening on its replay angle, if any.
    const engine::VirtualCamera* replaying() const { return replayLeft > 0.0f ? replayVc.Get() : nullptr; }

private:
    void CloseUpsOff();
    void StartReplay(engine::VirtualCamera* vc, const ReplayShot& shot);
    void EndReplay();
    void PushAfterShot();
    engine::Ref<engine::VirtualCamera> replayVc;
    engine::Vector3 replaySavedOffset{0.0f};
    engine::Vector3 replaySavedDamping{0.0f};
    float replayLeft = 0.0f;
    float pushed = 0.0f;  // how far the follow point has moved after the ball this kick
};

}  // namespace game
