#pragma once

#include "engine/core/MathTypes.h"
#include "engine/core/Transform.h"

namespace engine {

// Analytic IK on a rig's bones: two-bone limbs and a head that turns toward a point.
// Bones are changed through their local rotations only, so the rig keeps its proportions.
class LimbSolver {
public:
    struct WorldPose {
        Vector3 position{0.0f};
        Quaternion rotation{1.0f, 0.0f, 0.0f, 0.0f};
        Vector3 scale{1.0f};
    };
    // The world pose from local poses up the chain (cheaper than matrices for rigid bones).
    static WorldPose PoseOf(const Transform& bone);

    // Bends upper (shoulder, hip) and lower (elbow, knee) so that end moves toward target by weight.
    // A target out of reach straightens the limb toward it. bendHint is the world direction the middle
    // joint moves to when the limb is straight.
    static void SolveTwoBone(Transform& upper, Transform& lower, const Transform& end, const Vector3& target,
                             float weight, const Vector3& bendHint);
    // Turns end toward a world rotation by weight.
    static void RotateTo(Transform& end, const Quaternion& worldRotation, float weight);
    // Turns bone so that its forward (+Z) swings toward target by weight, at most maxDegrees.
    static void AimAt(Transform& bone, const Vector3& target, float weight, float maxDegrees);
};

}  // namespace engine
