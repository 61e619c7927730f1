/*
 * Checks delayed and repeating calls to a component's member functions, and how they are
 * cancelled. The component notes the frame in which each call lands, and the tests step a known
 * number of frames at 60 per second, so a delay can be compared as a frame number.
 */
#include "EngineTestSupport.h"
#include "engine/core/Time.h"

namespace enginetest {
namespace {

using engine::GameObject;

// Each entry joins the method's name and the frame, so one comparison shows both which call fired
// and when.
class Delayed : public engine::Component {
public:
    std::vector<std::string> calls;
    void LateSendResult() { calls.push_back("LateSendResult@" + std::to_string(engine::Time::frameCount())); }
    void LateCloseTrail() { calls.push_back("LateCloseTrail@" + std::to_string(engine::Time::frameCount())); }
};

class InvokeTest : public EngineTest {
protected:
    Delayed* d = GameObject::Create("d")->AddComponent<Delayed>();
};

TEST_F(InvokeTest, FiresOnceWhenDue) {
    d->Invoke(&Delayed::LateSendResult, 0.5f);  // 30 frames
    EXPECT_TRUE(d->IsInvoking(&Delayed::LateSendResult));
    EXPECT_FALSE(d->IsInvoking(&Delayed::LateCloseTrail));
    eng.Step(40);
    EXPECT_EQ(d->calls, (std::vector<std::string>{"LateSendResult@30"}));
    EXPECT_FALSE(d->IsInvoking());
}

TEST_F(InvokeTest, CancelInvokeStopsOnlyThatMethod) {
    d->Invoke(&Delayed::LateSendResult, 0.5f);
    d->Invoke(&Delayed::LateCloseTrail, 0.5f);
    eng.Step(10);
    // Cancelling at frame 10 must not move the other call, which stays due at frame 30.
    d->CancelInvoke(&Delayed::LateSendResult);
    EXPECT_FALSE(d->IsInvoking(&Delayed::LateSendResult));
    EXPECT_TRUE(d->IsInvoking(&Delayed::LateCloseTrail));
    eng.Step(30);
    EXPECT_EQ(d->calls, (std::vector<std::string>{"LateCloseTrail@30"}));
}

TEST_F(InvokeTest, RunsOnScaledTime) {
    engine::Time::SetTimeScale(0.0f);
    d->Invoke(&Delayed::LateSendResult, 0.1f);
    // At scale 0 these 120 frames add no scaled time, so the 0.1 s delay is still whole when the
    // scale changes.
    eng.Step(120);
    EXPECT_TRUE(d->calls.empty()) << "time scale 0 holds delayed calls";
    engine::Time::SetTimeScale(8.0f);
    eng.Step(1);  // 8/60 s > 0.1 s
    EXPECT_EQ(d->calls.size(), 1u);
}

TEST_F(InvokeTest, RepeatsUntilCancelled) {
    d->InvokeRepeating(&Delayed::LateCloseTrail, 0.1f, 0.1f);
    eng.Step(31);  // due at 6, 12, 18, 24, 30
    EXPECT_EQ(d->calls.size(), 5u);
    // Left running, the repeat would fire again at 36, 42, 48, 54 and 60, all within the next 30
    // steps.
    d->CancelInvoke();
    eng.Step(30);
    EXPECT_EQ(d->calls.size(), 5u);
}

TEST_F(InvokeTest, DestroyedOwnerCancelsItsCalls) {
    d->Invoke(&Delayed::LateSendResult, 0.5f);
    engine::Destroy(&d->gameObject());
    eng.Step(60);  // would crash or fire on a dead object if not cancelled
    // A count of zero shows that the call was removed, not just skipped when it came due.
    EXPECT_EQ(eng.Invokes().PendingCount(), 0u);
}

}  // namespace
}  // namespace enginetest
