/*
 * Checks rotations, parenting, path lookup and the world values that transforms keep between
 * reads. Poses are set through the public setters and the results compared with hand-worked
 * vectors, or with a second hierarchy built the same way. The axes are left-handed: +Z is forward,
 * +X right and +Y up, and the expected numbers rest on that.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "EngineTestSupport.h"
#include "engine/core/MathTypes.h"

namespace enginetest {
namespace {

using engine::GameObject;
using engine::Vector3;

// Compares each component by itself, since sines and cosines in float leave tiny remainders where
// the exact answer is 0 or 1. A failure is reported at these lines, so callers in a loop add a
// trace to tell their cases apart.
void ExpectNear(const Vector3& a, const Vector3& b, float tol = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, tol);
    EXPECT_NEAR(a.y, b.y, tol);
    EXPECT_NEAR(a.z, b.z, tol);
}

class TransformTest : public EngineTest {};

TEST_F(TransformTest, EulerAnglesRoundTrip) {
    // One turn about each axis alone, then mixed turns, two of them with angles beyond 90 degrees
    // or past a half turn.
    const Vector3 cases[] = {{0, 0, 0}, {30, 0, 0}, {0, 45, 0}, {0, 0, 60}, {10, 200, 350}, {80, 120, 30}};
    for (const Vector3& e : cases) {
        SCOPED_TRACE(testing::Message() << e.x << "," << e.y << "," << e.z);
        const engine::Quaternion q = engine::EulerDegrees(e);
        // Different angles can describe one rotation, so the angles that come back need not be
        // those put in; the quaternions are compared instead.
        const engine::Quaternion back = engine::EulerDegrees(engine::ToEulerDegrees(q));
        // q and -q are the same rotation, so a dot product of either 1 or -1 counts as a match.
        EXPECT_NEAR(std::abs(glm::dot(q, back)), 1.0f, 1e-5f);
    }
    // Yaw turns forward (+Z) toward +X, as the game's left-handed axes expect.
    ExpectNear(engine::EulerDegrees({0, 90, 0}) * Vector3(0, 0, 1), {1, 0, 0});
    // Pitch down looks toward -Y.
    ExpectNear(engine::EulerDegrees({90, 0, 0}) * Vector3(0, 0, 1), {0, -1, 0});
}

TEST_F(TransformTest, ReparentingKeepsTheWorldPose) {
    GameObject* a = GameObject::Create("a");
    a->transform().SetPosition({10, 0, 0});
    a->transform().SetEulerAngles({0, 90, 0});
    a->transform().SetLocalScale({2, 2, 2});
    GameObject* b = GameObject::Create("b");
    b->transform().SetPosition({11, 1, 0});
    // With no second argument, SetParent keeps the world pose and works out new local values for
    // it.
    b->transform().SetParent(&a->transform());
    ExpectNear(b->transform().position(), {11, 1, 0});
    ExpectNear(b->transform().lossyScale(), {1, 1, 1});
    // The offset from a is (1, 1, 0). Undoing a's yaw turns world +X into local +Z, giving (0, 1,
    // 1), and dividing by a's scale of 2 gives (0, 0.5, 0.5).
    ExpectNear(b->transform().localPosition(), {0, 0.5f, 0.5f});
    // The distance follows a's rotation but not its scale: b moves by 1, not by 2.
    a->transform().Translate({0, 0, 1});  // along a's forward, which is +X
    ExpectNear(b->transform().position(), {12, 1, 0});
    b->transform().SetParent(nullptr);
    ExpectNear(b->transform().position(), {12, 1, 0});
}

TEST_F(TransformTest, CyclesAreRefusedAndPathsFound) {
    GameObject* a = GameObject::Create("a");
    GameObject* b = GameObject::Create("b", &a->transform());
    GameObject* c = GameObject::Create("c", &b->transform());
    // c is already below a, so accepting this would close a loop, and a walk up the parents would
    // not end. The call leaves a without a parent.
    a->transform().SetParent(&c->transform());
    EXPECT_EQ(a->transform().parent(), nullptr);
    EXPECT_EQ(a->transform().Find("b/c"), &c->transform());
    // A path is followed child by child from a. c is a grandchild, so its bare name does not
    // match; there is no search further down.
    EXPECT_EQ(a->transform().Find("c"), nullptr);
}

TEST_F(TransformTest, LookAtPointsForwardAtTheTarget) {
    GameObject* cam = GameObject::Create("cam");
    cam->transform().SetPosition({0, 2, -10});
    cam->transform().LookAt({0, 2, 0});
    ExpectNear(cam->transform().forward(), {0, 0, 1});
    // The target is now straight along +X from the camera. The turn must be pure yaw, so up stays
    // +Y with no roll.
    cam->transform().LookAt({10, 2, -10});
    ExpectNear(cam->transform().forward(), {1, 0, 0});
    ExpectNear(cam->transform().up(), {0, 1, 0});
}

// World values are kept between reads; a change anywhere above must reach them. Two identical
// chains get the same change, one of them read beforehand: its answers must be the fresh one's.
TEST_F(TransformTest, KeptWorldValuesFollowChangesAbove) {
    using engine::Transform;
    struct Case {
        const char* name;
        // Plain function pointers suffice because the lambdas capture nothing: a change can reach
        // only the transforms it is given, which lets it be repeated on the second chain. The leaf
        // is not among them.
        void (*change)(Transform& top, Transform& middle, Transform& other);
    };
    const Case cases[] = {
        {"top moved", [](Transform& t, Transform&, Transform&) { t.SetPosition({1, 2, 3}); }},
        {"top turned", [](Transform& t, Transform&, Transform&) { t.SetEulerAngles({10, 70, 5}); }},
        {"top scaled", [](Transform& t, Transform&, Transform&) { t.SetLocalScale({2, 1, 3}); }},
        {"top rotated in place", [](Transform& t, Transform&, Transform&) { t.Rotate({0, 30, 0}); }},
        {"middle set locally", [](Transform&, Transform& m, Transform&) {
             m.SetLocalPosition({0, 4, 0});
             m.SetLocalRotation(engine::EulerDegrees({0, 0, 40}));
         }},
        {"middle reparented", [](Transform&, Transform& m, Transform& o) { m.SetParent(&o, false); }},
        {"middle reparented keeping its pose",
         [](Transform&, Transform& m, Transform& o) { m.SetParent(&o, true); }},
        {"middle let go", [](Transform&, Transform& m, Transform&) { m.SetParent(nullptr, false); }},
    };
    // Both chains get the same local values, so any difference between their leaves comes from
    // what was read earlier. The tag goes on the top object alone.
    const auto chain = [](const char* tag) {
        GameObject* top = GameObject::Create(std::string("top") + tag);
        GameObject* middle = GameObject::Create("middle", &top->transform());
        GameObject* leaf = GameObject::Create("leaf", &middle->transform());
        GameObject* other = GameObject::Create("other");
        top->transform().SetPosition({5, 0, 0});
        top->transform().SetEulerAngles({0, 90, 0});
        middle->transform().SetLocalPosition({0, 0, 2});
        middle->transform().SetLocalScale({1, 2, 1});
        leaf->transform().SetLocalPosition({1, 1, 0});
        other->transform().SetPosition({0, -3, 7});
        other->transform().SetEulerAngles({20, 0, 0});
        // The callers index this by position: 0 top, 1 middle, 2 leaf, 3 the spare parent.
        return std::array<Transform*, 4>{&top->transform(), &middle->transform(), &leaf->transform(),
                                         &other->transform()};
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto read = chain("read");
        const auto fresh = chain("fresh");
        // Reading every world value first gives the leaf something to keep, without which a missed
        // update could not show. The leaf starts at (7, 2, -1); once the top moves to (1, 2, 3) it
        // must be at (3, 4, 2), and a stale value would still give the old point.
        const Transform& leaf = *read[2];
        (void)leaf.localToWorldMatrix(), (void)leaf.worldToLocalMatrix(), (void)leaf.rotation(),
            (void)leaf.lossyScale(), (void)leaf.position();
        c.change(*read[0], *read[1], *read[3]);
        c.change(*fresh[0], *fresh[1], *fresh[3]);
        // Exact equality is fair here, since both leaves do the same arithmetic on the same
        // inputs.
        EXPECT_EQ(leaf.localToWorldMatrix(), fresh[2]->localToWorldMatrix());
        EXPECT_EQ(leaf.worldToLocalMatrix(), fresh[2]->worldToLocalMatrix());
        EXPECT_EQ(leaf.rotation(), fresh[2]->rotation());
        EXPECT_EQ(leaf.lossyScale(), fresh[2]->lossyScale());
        EXPECT_EQ(leaf.position(), fresh[2]->position());
    }
}

}  // namespace
}  // namespace enginetest
