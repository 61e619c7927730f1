/*
 * Lays out a goal's net as a grid of points, row by row from the bar to the ground, then builds
 * and pins the cloth and attaches the component that draws it.
 */
#include "game/pitch/GoalNet.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/physics/ClothNet.h"
#include "game/core/PitchGeometry.h"
#include "game/pitch/GoalNetMesh.h"

namespace game {

engine::ClothNet* GoalNet::Hang(engine::Transform& goal, float halfWidth, float goalLineZ) {
    engine::GameObject* net = engine::GameObject::Create("Net", &goal);
    auto* cloth = net->AddComponent<engine::ClothNet>();
    constexpr int kColumns = 25;
    constexpr int kRows = 10;
    constexpr float kBarY = PitchGeometry::kBarHeight;
    std::vector<engine::Vector3> points;
    for (int r = 0; r < kRows; ++r) {
        const float v = static_cast<float>(r) / static_cast<float>(kRows - 1);
        for (int c = 0; c < kColumns; ++c) {
            const float x =
                -halfWidth + 2.0f * halfWidth * static_cast<float>(c) / static_cast<float>(kColumns - 1);
            // From the bar back to the full depth, then down to the ground.
            const float depth = PitchGeometry::kNetDepth * std::min(1.0f, v * 2.2f);
            // v runs from 0 at the bar to 1 at the last row. Height holds until v = 0.2, is half
            // the bar's at 0.6 and reaches 0 at 1, while depth is already full from about v =
            // 0.45.
            const float height = kBarY * (1.0f - std::max(0.0f, v * 1.25f - 0.25f));
            points.push_back({x, std::max(0.0f, height), goalLineZ + 0.05f + depth});
        }
    }
    cloth->Build(kColumns, kRows, std::move(points));
    cloth->PinEdges(true, true, true, true);
    net->AddComponent<GoalNetMesh>()->cloth = cloth;
    return cloth;
}

}  // namespace game
