#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Template.h"

namespace engine {
class Animator;
class Text;
}  // namespace engine

namespace game {

class AudioManager;
class GoalPostCont;
class PowerButton;
class SwipeTrail;
class TrainingBall;
class TrainingPlayer;

// The training ground's lesson: a few guided steps on the penalty shot, then three targets to hit
// one after another, "Well done", and the next button ends the tutorial. It sits on the training
// frame (goal line at z 5, like the penalty mode's) next to the swipe it shoots with.
class TrainingManager : public engine::Component {
public:
    static constexpr const char* kNextButton = "TrainingNextButton";  // the lesson panel's button
    static constexpr int kFirstStep = -5;
    static constexpr int kShootingStep = 0;
    static constexpr int kWellDoneStep = 1;
    static constexpr int kLastStep = 2;
    static constexpr float kTabletCameraForward = 3.0f;

    int tutoNum = kFirstStep;
    engine::Template ballP;
    engine::Ref<engine::GameObject> howToShoot;
    engine::Ref<engine::GameObject> shooter1;
    engine::Ref<SwipeTrail> swipeTrail;
    engine::Ref<engine::GameObject> penaltySpot;
    engine::Ref<engine::GameObject> trainingCam;
    engine::Ref<PowerButton> powerButton;
    engine::Ref<TrainingPlayer> trainingPlayer;
    engine::Ref<TrainingBall> trainingBall;
    engine::Ref<GoalPostCont> goalPostCont;
    engine::Ref<AudioManager> audioManager;
    engine::Ref<engine::Text> tutText;
    std::vector<engine::Ref<engine::GameObject>> tutoGroup;
    engine::Ref<engine::Animator> tutoAnim;
    bool itsDone = false;
    // The footballer was back before the last ball had gone; the next one comes when it goes.
    bool nextBallDue = false;

    void Awake() override;
    void Start() override;

    void NextBut();
    void Tutorials(int num);
    void NewShoot();
    void CanShoot(bool isActive);
    void CreateBall();

    // The lesson text of a step, or null for a step that shows none.
    static const char* StepText(int num);
};

}  // namespace game
