#pragma once

namespace game {

// How often an autoplay bot acts: as a quick thumb does, at most every kInterval real seconds.
class BotPace {
public:
    static constexpr float kInterval = 0.3f;

    // Adds a frame's real seconds; true once kInterval has passed since the last act.
    bool Due(float realSeconds);
    void Acted();

private:
    float since = 0.0f;
};

}  // namespace game
