/*
 * Plays an endless penalty kick as a showcase of animation, physics, cloth and cameras. Build sets
 * up the stadium, ball, goal, taker and camera, then gives the taker and the ball to DemoDirector,
 * which moves through four phases: Waiting, Running, Kicking and Flying. Update drives the phases
 * by time and distance, except that Kicking ends when the kick clip sends its message and Strike
 * launches the ball. Reset puts both back for the next round. The ball is kinematic outside its
 * flight, and it must be built before the goal, whose net needs its collider.
 */
#include "game/scenes/DemoScene.h"

#include <cmath>

#include "engine/animation/AnimationLoader.h"
#include "engine/animation/Animator.h"
#include "engine/animation/HumanoidRig.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Events.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/ClothNet.h"
#include "engine/physics/PlaneCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/Texture.h"
#include "game/core/PitchGeometry.h"
#include "game/pitch/GoalNet.h"
#include "game/pitch/Stadium.h"

namespace game {

using engine::GameObject;
using engine::Vector3;
using engine::Vector4;

namespace {

constexpr float kGoalLine = PitchGeometry::kGoalLineZ;
constexpr float kPostX = PitchGeometry::kPostX;  // the demo's posts stand centred on the goal's width
constexpr float kBarY = PitchGeometry::kBarHeight;
constexpr float kBallRadius = PitchGeometry::kBallRadius;
// The centre is one radius above the ground, so the ball rests on the pitch instead of sinking
// into it.
const Vector3 kSpot{0.0f, kBallRadius, kGoalLine - PitchGeometry::kPenaltySpotDistance};
// Off to the left of the spot and 15.5 units before the goal line, which gives a slanted run-up.
const Vector3 kRunStart{-1.6f, 0.0f, kGoalLine - 15.5f};

// Runs the loop: wait, run up, strike at the kick's foot-contact event, watch, start again.
class DemoDirector : public engine::Component {
public:
    engine::Ref<engine::Animator> taker;
    engine::Ref<engine::Rigidbody> ball;
    float runSpeed = 4.2f;

    void Awake() override {
        // Registered in Awake, before Start begins the loop, so the handler is there for the first
        // kick.
        RegisterMessageOn();
    }
    void Start() override { Reset(); }

    void Update() override {
        if (!taker || !ball) return;
        // One timer serves two phases. Waiting and Flying read it, and both are entered with it at
        // zero, by Reset and by Strike; it simply runs on through the other two.
        timer += engine::Time::deltaTime();
        engine::Transform& t = taker->transform();
        switch (phase) {
            case Phase::Waiting:
                if (timer > 1.0f) {
                    engine::Log::Debug("demo: run-up");
                    taker->SetTrigger("Run");
                    phase = Phase::Running;
                }
                break;
            case Phase::Running: {
                // He runs to a point 0.25 to the left of the ball and 0.55 short of it, not to the
                // ball itself, so that the clip's swing meets it. Height is dropped below, or he
                // would rise towards the ball's centre.
                const Vector3 toBall = ball->transform().position() - Vector3(0.25f, 0, 0.55f) - t.position();
                const Vector3 flat(toBall.x, 0, toBall.z);
                const float distance = glm::length(flat);
                // Close enough counts as arrived. Leaving here also keeps the division by distance
                // below away from zero.
                if (distance < 0.08f) {
                    engine::Log::Debug("demo: strike");
                    taker->SetTrigger("Shoot");
                    phase = Phase::Kicking;
                    break;
                }
                // The step is capped at the distance left, so a long frame cannot carry him past
                // the mark. At 60 frames a second a normal step is 4.2 / 60 = 0.07 units.
                const Vector3 step = flat / distance * std::min(distance, runSpeed * engine::Time::deltaTime());
                t.SetPosition(t.position() + step);
                t.SetRotation(engine::LookRotation(flat));
                break;
            }
            // Nothing to poll: Strike ends this phase when the clip reports foot contact.
            case Phase::Kicking:
                break;
            case Phase::Flying:
                // Strike zeroed the timer, so this is 3.5 seconds after the kick, long enough to
                // watch the ball settle in the net.
                if (timer > 3.5f) Reset();
                break;
        }
    }

private:
    enum class Phase { Waiting, Running, Kicking, Flying };

    void RegisterMessageOn() {
        // The kick clip calls this at foot contact.
        RegisterMessage("AnimatorTimingForce", [this](const engine::MessageArgument&) { Strike(); });
    }

    void Strike() {
        // Contact messages outside the kicking phase are dropped, so a repeated one cannot hit the
        // ball again in flight.
        if (phase != Phase::Kicking || !ball) return;
        // Somewhere inside the goal, high or low, left or right.
        const Vector3 aim(engine::Random::Range(-2.8f, 2.8f), engine::Random::Range(0.3f, 2.1f), kGoalLine + 0.5f);
        const Vector3 from = ball->transform().position();
        const float flight = 0.55f;  // seconds to the goal line
        const Vector3 gravity(0, -9.81f, 0);
        // Solves aim = from + v * t + g * t * t / 2 for v. Gravity adds 0.5 * 9.81 * 0.55 = 2.70
        // to the upward speed: a rise of 1.1 units needs 1.1 / 0.55 + 2.70 = 4.70. The flight time
        // runs to the aim point, half a unit behind the line, and the gravity written here has to
        // match the one the physics applies.
        const Vector3 velocity = (aim - from - 0.5f * gravity * flight * flight) / flight;
        // Must come before the force, because a kinematic body does not answer to forces.
        ball->isKinematic = false;
        ball->AddForce(velocity, engine::ForceMode::VelocityChange);
        ball->AddTorque(Vector3(engine::Random::Range(-20.0f, 20.0f), engine::Random::Range(-30.0f, 30.0f), 0),
                        engine::ForceMode::VelocityChange);
        engine::Events::Emit({{"event", "demo_kick"}, {"aim", {aim.x, aim.y}}});
        phase = Phase::Flying;
        timer = 0.0f;
    }

    // Starts the first round from Start and each later one from Update. The ball's speeds are
    // cleared because Strike adds its velocity to whatever is there; a leftover would bend the
    // next kick off its aim.
    void Reset() {
        phase = Phase::Waiting;
        timer = 0.0f;
        if (ball) {
            ball->isKinematic = true;
            ball->velocity = Vector3(0.0f);
            ball->angularVelocity = Vector3(0.0f);
            // The quaternion takes w first, so this is no rotation and clears the last kick's spin
            // from the picture.
            ball->transform().SetPositionAndRotation(kSpot, engine::Quaternion(1, 0, 0, 0));
        }
        if (taker) {
            taker->transform().SetPosition(kRunStart);
            taker->transform().SetRotation(engine::LookRotation(kSpot - kRunStart));
            taker->Play("Idle", 0);
        }
    }

    Phase phase = Phase::Waiting;
    float timer = 0.0f;
};

// A classic ball: white panels with dark patches, painted once.
std::shared_ptr<engine::Texture> BallTexture() {
    // Wide enough for six patches a row, 11 pixels apart; three rows, 12 apart, fill the height.
    engine::Bitmap picture(64, 32, Vector4(0.97f, 0.97f, 0.95f, 1.0f));
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 6; ++col) {
            // The middle row shifts by 5 pixels so the patches do not line up. Its last centre is
            // 5 * 11 + 5 + 3 = 63, at the picture's right edge.
            const int cx = col * 11 + (row % 2) * 5 + 3, cy = 4 + row * 12;
            for (int y = -3; y <= 3; ++y) {
                for (int x = -3; x <= 3; ++x) {
                    // The test keeps a disc of radius 3. Columns wrap, so the patch at 63 carries
                    // on at 0 to 2 and joins up across the sphere's seam. Rows need no wrap:
                    // centres 4, 16 and 28 reach from 1 to 31 in a height of 32.
                    if (x * x + y * y <= 9) picture.SetPixel((cx + x + 64) % 64, cy + y, {0.08f, 0.08f, 0.1f, 1.0f});
                }
            }
        }
    }
    return engine::Texture::Create(std::move(picture), "ball");
}

engine::Rigidbody* BuildBall() {
    GameObject* ball = GameObject::Create("Ball");
    ball->transform().SetPosition(kSpot);
    ball->AddComponent<engine::MeshRenderer>(engine::Primitives::Sphere(kBallRadius, 20, 14),
                                             engine::Material::Lit(Vector4(1.0f), BallTexture()));
    ball->AddComponent<engine::SphereCollider>()->radius = kBallRadius;
    auto* body = ball->AddComponent<engine::Rigidbody>();
    body->mass = 0.43f;
    body->drag = 0.05f;
    body->angularDrag = 0.4f;
    // Leaves room for the strongest spin Strike gives, about 36 from 20 and 30 on two axes, so it
    // is not cut off.
    body->maxAngularVelocity = 50.0f;
    // Holds the ball on the spot until Strike lets it go.
    body->isKinematic = true;
    return body;
}

// Adds the colliders that stop the ball and hangs the net. The ball's collider is passed in so
// that the cloth can react to it.
void BuildGoal(engine::SphereCollider& ballCollider) {
    GameObject* goal = GameObject::Create("Goal");
    auto post = [&](const char* name, Vector3 at, Vector3 euler, float height) {
        GameObject* p = GameObject::Create(name, &goal->transform());
        p->transform().SetPosition(at);
        p->transform().SetEulerAngles(euler);
        auto* c = p->AddComponent<engine::CapsuleCollider>();
        c->radius = PitchGeometry::kPostRadius;
        c->height = height;
    };
    post("LeftPost", {-kPostX, kBarY / 2, kGoalLine}, {0, 0, 0}, kBarY);
    post("RightPost", {kPostX, kBarY / 2, kGoalLine}, {0, 0, 0}, kBarY);
    // A capsule stands upright, so a quarter turn about z lays it across. Its length adds a post's
    // radius at each end and so reaches the posts' outer sides.
    post("Bar", {0, kBarY, kGoalLine}, {0, 0, 90}, 2 * (kPostX + PitchGeometry::kPostRadius));

    // What really stops the ball: soft walls just behind the net's cloth, which only shows the give.
    auto wall = [&](const char* name, Vector3 at, Vector3 size) {
        GameObject* w = GameObject::Create(name, &goal->transform());
        w->transform().SetPosition(at);
        auto* box = w->AddComponent<engine::BoxCollider>();
        box->size = size;
        // Hardly any bounce and high friction make the ball drop and stay in the net rather than
        // spring back out.
        box->material.bounciness = 0.05f;
        box->material.friction = 0.9f;
    };
    // The wall is 0.2 deep and centred 2.35 behind the line, so the ball meets its face at 2.25.
    wall("NetBack", {0, 1.3f, kGoalLine + 2.35f}, {2 * kPostX + 0.6f, 2.6f, 0.2f});
    wall("NetLeft", {-kPostX - 0.25f, 1.3f, kGoalLine + 1.2f}, {0.2f, 2.6f, 2.4f});
    wall("NetRight", {kPostX + 0.25f, 1.3f, kGoalLine + 1.2f}, {0.2f, 2.6f, 2.4f});
    wall("NetRoof", {0, kBarY + 0.2f, kGoalLine + 1.2f}, {2 * kPostX + 0.6f, 0.2f, 2.4f});

    GoalNet::Hang(goal->transform(), kPostX, kGoalLine)->SetSphereColliders({&ballCollider});
}

}  // namespace

void DemoScene::Build() {
    const Stadium::Parts stadium = Stadium::Build(Stadium::Options{});
    GameObject::Create("Ground")->AddComponent<engine::PlaneCollider>();

    engine::Rigidbody* ball = BuildBall();
    BuildGoal(*ball->GetComponent<engine::SphereCollider>());

    engine::HumanoidLook look;
    look.backNumber = 9;
    look.shirtColour = {0.08f, 0.3f, 0.8f, 1.0f};
    look.socksColour = look.shirtColour;
    look.shoeMaterial = 4;
    engine::HumanoidRig* rig = engine::HumanoidRig::Create("Taker", look);
    auto* animator = rig->gameObject().AddComponent<engine::Animator>();
    std::string error;
    // A failed load is logged and the rest of the scene is still built, with the animator left
    // without a controller.
    if (auto controller = engine::AnimationLoader::LoadController("taker.controller.json", &error)) {
        animator->SetRuntimeAnimatorController(controller);
    } else {
        engine::Log::Error("demo: ", error);
    }
    // Placed on the animator's own object, as the kick clip's message is meant for it. Its two
    // references are filled in right after, and its methods check them before use.
    auto* director = rig->gameObject().AddComponent<DemoDirector>();
    director->taker = animator;
    director->ball = ball;

    // A camera over the taker's shoulder, looking at the goal.
    GameObject* goalMouth = GameObject::Create("GoalMouth");
    // An empty object, there to give the camera a fixed point to look at, 1.1 units up in the
    // middle of the goal.
    goalMouth->transform().SetPosition({0.0f, 1.1f, kGoalLine});
    stadium.camera->gameObject().AddComponent<engine::CameraBrain>()->defaultBlend = 0.8f;
    GameObject* follow = GameObject::Create("ShoulderCamera");
    auto* vcam = follow->AddComponent<engine::VirtualCamera>();
    vcam->SetFollow(&rig->transform());
    vcam->SetLookAt(&goalMouth->transform());
    // To the right, above and 4.5 units behind the taker, who runs towards positive z, so he and
    // the goal are both in view.
    vcam->followOffset = {1.2f, 2.1f, -4.5f};
    vcam->followDamping = {0.4f, 0.4f, 0.4f};
    vcam->lookAtDamping = 0.3f;
    vcam->fieldOfView = 50.0f;
}

}  // namespace game
