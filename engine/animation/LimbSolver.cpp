/*
 * Poses limbs and single bones by working out turns in world space and storing them as local
 * rotations. Each solver reads the current world poses by walking up the parents, computes the
 * wanted rotation, and passes it to one helper that re-expresses it relative to the bone's parent.
 * Nothing is remembered between calls, so every solve starts from the pose the bones hold at that
 * moment. Turning a bone carries its descendants along, so a child's world rotation has to be set
 * after its ancestors are final.
 */
#include "engine/animation/LimbSolver.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
constexpr float kEpsilon = 1.0e-5f;

float AngleBetween(const Vector3& a, const Vector3& b) {
    // Expects unit vectors. Rounding can push their dot product just past 1, where acos would
    // return NaN.
    return std::acos(std::clamp(glm::dot(a, b), -1.0f, 1.0f));
}

void SetWorldRotation(Transform& bone, const Quaternion& world) {
    const Transform* parent = bone.parent();
    const Quaternion parentRotation = parent ? LimbSolver::PoseOf(*parent).rotation : Quaternion(1, 0, 0, 0);
    bone.SetLocalRotation(glm::inverse(parentRotation) * world);
}
}  // namespace

LimbSolver::WorldPose LimbSolver::PoseOf(const Transform& bone) {
    if (!bone.parent()) return {bone.localPosition(), bone.localRotation(), bone.localScale()};
    const WorldPose up = PoseOf(*bone.parent());
    WorldPose pose;
    // The offset is scaled per axis before it is rotated, because it is measured in the parent's
    // own axes.
    pose.position = up.position + up.rotation * (up.scale * bone.localPosition());
    pose.rotation = glm::normalize(up.rotation * bone.localRotation());
    pose.scale = up.scale * bone.localScale();
    return pose;
}

void LimbSolver::SolveTwoBone(Transform& upper, Transform& lower, const Transform& end, const Vector3& target,
                              float weight, const Vector3& bendHint) {
    weight = Clamp01(weight);
    if (weight <= 0.0f) return;
    const WorldPose a = PoseOf(upper);
    const WorldPose b = PoseOf(lower);
    const Vector3 c = PoseOf(end).position;
    // Weight blends the goal's position, not the joint angles: 0.5 aims for the point halfway
    // between the end and the target.
    const Vector3 goal = glm::mix(c, target, weight);

    const float lab = glm::length(b.position - a.position);
    const float lcb = glm::length(c - b.position);
    if (lab < kEpsilon || lcb < kEpsilon) return;
    // Never fully straight: the bend plane would be lost for the next frame.
    const float lat = std::clamp(glm::length(goal - a.position), kEpsilon, (lab + lcb) * 0.9999f);

    const Vector3 baDir = glm::normalize(a.position - b.position);
    const Vector3 bcDir = glm::normalize(c - b.position);
    const float elbowNow = AngleBetween(baDir, bcDir);
    // Law of cosines: with both bones 1 long and the goal 1 away, the cosine is 0.5 and the joint
    // closes to 60 degrees.
    const float elbowWanted =
        std::acos(std::clamp((lab * lab + lcb * lcb - lat * lat) / (2.0f * lab * lcb), -1.0f, 1.0f));

    // Open or close the middle joint to the distance the goal needs, in the plane the limb bends in
    // (from its current shape, or from the hint when it is straight).
    Vector3 bendAxis = glm::cross(baDir, bcDir);
    // A straight limb closes by a negative turn about this axis, which sends the end away from the
    // hint, so the swing below leaves the middle joint on the hint's side.
    if (glm::length(bendAxis) < 1.0e-3f) bendAxis = glm::cross(bcDir, bendHint);
    if (glm::length(bendAxis) < kEpsilon) return;
    bendAxis = glm::normalize(bendAxis);
    SetWorldRotation(lower, glm::angleAxis(elbowWanted - elbowNow, bendAxis) * b.rotation);

    // Then swing the whole limb so the end points at the goal.
    const Vector3 newC = PoseOf(end).position;
    const Vector3 from = newC - a.position;
    const Vector3 to = goal - a.position;
    if (glm::length(from) < kEpsilon || glm::length(to) < kEpsilon) return;
    const Vector3 fromDir = glm::normalize(from);
    const Vector3 toDir = glm::normalize(to);
    Vector3 swingAxis = glm::cross(fromDir, toDir);
    const float swingAngle = AngleBetween(fromDir, toDir);
    if (glm::length(swingAxis) < kEpsilon) return;
    swingAxis = glm::normalize(swingAxis);
    SetWorldRotation(upper, glm::angleAxis(swingAngle, swingAxis) * a.rotation);
}

void LimbSolver::RotateTo(Transform& end, const Quaternion& worldRotation, float weight) {
    weight = Clamp01(weight);
    if (weight <= 0.0f) return;
    const Quaternion current = PoseOf(end).rotation;
    SetWorldRotation(end, glm::slerp(current, glm::normalize(worldRotation), weight));
}

void LimbSolver::AimAt(Transform& bone, const Vector3& target, float weight, float maxDegrees) {
    weight = Clamp01(weight);
    if (weight <= 0.0f) return;
    const WorldPose pose = PoseOf(bone);
    const Vector3 toTarget = target - pose.position;
    if (glm::length(toTarget) < kEpsilon) return;
    const Vector3 forward = glm::normalize(pose.rotation * Vector3(0, 0, 1));
    const Vector3 wanted = glm::normalize(toTarget);
    const Vector3 axis = glm::cross(forward, wanted);
    if (glm::length(axis) < kEpsilon) return;
    // The cap applies before the weight: 90 degrees off with a limit of 60 and weight 0.5 turns
    // 30.
    const float angle = std::min(AngleBetween(forward, wanted), glm::radians(std::max(0.0f, maxDegrees)));
    const Quaternion turn = glm::angleAxis(angle * weight, glm::normalize(axis));
    SetWorldRotation(bone, turn * pose.rotation);
}

}  // namespace engine
