#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/MathTypes.h"
#include "engine/core/Object.h"
#include "engine/core/Template.h"

namespace engine {
class GameObject;
}

namespace game {

class ManagerModeMatch;

// The commentary feed: at most three text bars, the newest on top, each stamped with the minute.
class TextSpeeker : public engine::Component {
public:
    static constexpr size_t kMaxBars = 3;

    engine::Template talkBarP;                              // a bar whose first Text child carries the line
    std::vector<engine::Ref<engine::GameObject>> talkBars;  // oldest first
    engine::Ref<engine::GameObject> tempTalk;
    engine::Vector2 firstBarAnhoredPos{0.0f, 0.0f};
    float barsDownPlusValue = -60.0f;
    engine::Ref<ManagerModeMatch> managerModeMatch;

    void NewTalk(const std::string& message);
    // "07 - message": the minute with at least two digits.
    static std::string Stamped(float timeCount, const std::string& message);
};

}  // namespace game
