#pragma once

namespace game {

// The ten seconds a set piece's taker has to act in, counted from Start and shown on the HUD in
// whole seconds, but only for the last five. The HUD ticks it with its own time: game time for a
// penalty, real time for a free kick (the game freezes while the stroke is drawn).
class ShotClock {
public:
    static constexpr float kSeconds = 10.0f;
    static constexpr float kShownAfter = 5.0f;    // seconds gone before the count goes on screen
    static constexpr float kTimeOutShown = 0.8f;  // how long the HUD says "time out" when it runs out

    // From the full ten seconds.
    void Start();
    // Holds the clock where it is; it reads as running no more.
    void Stop();
    // Adds a frame's seconds while the clock runs.
    void Tick(float seconds);

    bool Running() const { return running; }
    float Elapsed() const { return elapsed; }
    // The whole seconds left; halves go to the even number, as the clock has always shown them.
    int SecondsShown() const;
    bool Shown() const { return elapsed > kShownAfter; }
    bool Expired() const { return elapsed > kSeconds; }

private:
    bool running = false;
    float elapsed = 0.0f;
};

}  // namespace game
