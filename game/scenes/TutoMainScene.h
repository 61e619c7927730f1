#pragma once

namespace game {

// "tutoMain", the tutorial's introduction: a coach on the pitch of the night stadium and a card
// that announces the next lesson.
class TutoMainScene {
public:
    static constexpr const char* kName = "tutoMain";

    static void Build();
};

}  // namespace game
