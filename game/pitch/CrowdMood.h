#pragma once

namespace game {

// How worked up the stands are, from what has just happened on the pitch. Two clocks: the stir of
// the moment, which jumps with a goal, a near miss or a save and settles within seconds, and the
// fans' fervour, which each moment raises a little and a quiet spell lets cool over a minute or so.
// The murmur swells with the stir; the songs go between kicks, as loud as the fervour: held while
// the crowd roars or groans, and while a kicker runs up.
class CrowdMood {
public:
    enum class Moment { Goal, NearMiss, Save, Miss, RunUp };

    static constexpr float kCalmStir = 0.1f;
    static constexpr float kSettlePerSecond = 0.2f;
    static constexpr float kCoolestFervour = 0.2f;
    static constexpr float kCoolingSeconds = 60.0f;  // from the hottest to the coolest, nothing happening
    static constexpr float kReactionSeconds = 4.0f;  // the roar or groan before anyone sings again
    static constexpr float kLongestRunUp = 15.0f;    // a kick not taken by then is not coming soon

    void React(Moment moment);
    void Step(float seconds);

    float Stir() const { return stir; }
    float Fervour() const { return fervour; }
    // The murmur's volume, as a share of its usual level.
    float BedVolume() const;
    // True between kicks, once a reaction has died down.
    bool SongsWanted() const;
    // How loud the songs are while they are wanted, 0 to 1.
    float SongVolume() const;

private:
    float stir = kCalmStir;
    float fervour = kCoolestFervour;
    float reacting = 0.0f;  // seconds of the reaction left
    float runUp = 0.0f;     // seconds the hush before a kick may still last
};

}  // namespace game
