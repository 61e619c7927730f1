#pragma once

#include "engine/core/MathTypes.h"

namespace engine {
class Camera;
class CrowdRenderer;
class GameObject;
class Light;
}  // namespace engine

namespace game {

// The night stadium every match is played in: a striped pitch with its markings, the goal frame
// at the +Z end, stands all round full of fans in both teams' colours, LED boards, floodlights and
// the sky; or, for training, a small club ground round the same pitch.
// Its measures are PitchGeometry's. Scenes add their own goal physics, net, ball and players.
class Stadium {
public:
    struct Options {
        engine::Vector4 homeColour{0.85f, 0.1f, 0.12f, 1.0f};
        engine::Vector4 awayColour{0.95f, 0.95f, 0.97f, 1.0f};
        float crowdShare = 0.92f;  // of the seats taken
        // The fans the first stadium drew from the match's random stream, which every seeded run
        // since has been played with (StadiumCrowd::SpendMatchDraws).
        int streamFans = 2600;
        bool goalFrameMesh = true;  // the scene may draw its own frame instead
        bool trainingGround = false;  // a club's ground (TrainingGround) instead of the stadium
    };

    struct Parts {
        engine::Camera* camera = nullptr;
        engine::Light* floodlights = nullptr;
        engine::CrowdRenderer* homeEnd = nullptr;  // the fans behind the goal and down the home side
        engine::CrowdRenderer* awayEnd = nullptr;  // none on the training ground
        // Roots a scene can hide whole: the stands with their fans, and the advertising boards.
        engine::GameObject* stands = nullptr;
        engine::GameObject* adBoards = nullptr;
    };

    static Parts Build(const Options& options);
};

}  // namespace game
