#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Animator;
class Image;
class Text;
}  // namespace engine

namespace game {

// The tutorial's introduction: announces the next lesson with its coach and opens it.
class MainTuto : public engine::Component {
public:
    static constexpr const char* kNextButton = "TutoNextButton";  // the introduction card's button
    // The lessons' numbers, as the tutorial counts them.
    static constexpr int kFreekickLessons = 1;
    static constexpr int kPenaltyLesson = 4;

    engine::Ref<engine::Text> lessonText;
    // Its own animator; the "fade" state's clip ends with FadeAnimDone.
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::Image> fadeScreen;
    engine::Ref<engine::GameObject> coach1;
    engine::Ref<engine::GameObject> coach2;

    void Awake() override;
    void Start() override;
    void Update() override;

    void NextButton();
    void FadeAnimDone();

    // The scene a lesson number opens, or null when it opens none.
    static const char* LessonScene(int tutoNum);
};

}  // namespace game
