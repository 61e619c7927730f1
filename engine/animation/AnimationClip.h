#pragma once

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/MathTypes.h"
#include "engine/core/Message.h"

namespace engine {

struct RotationKey {
    float time = 0.0f;
    Quaternion value{1.0f, 0.0f, 0.0f, 0.0f};
};

struct PositionKey {
    float time = 0.0f;
    Vector3 value{0.0f};
};

// The keys of one bone: its local rotation and, optionally, its local position.
// bone is a name searched under the animator ("Hips"), a path of children ("Rig/Hips"), or "" for the
// animator's own object.
struct BoneCurve {
    std::string bone;
    std::vector<RotationKey> rotations;
    std::vector<PositionKey> positions;
};

// A call by name at a moment of the clip, sent to the animator's object.
struct AnimationEvent {
    float time = 0.0f;
    std::string functionName;
    MessageArgument argument;
};

// Keyframed bone motion with events. Rotations slerp and positions lerp between keys; a looping clip
// wraps its time, any other clip holds its first and last keys.
class AnimationClip {
public:
    std::string name;
    float length = 1.0f;  // seconds
    bool loop = false;
    std::vector<BoneCurve> curves;
    std::vector<AnimationEvent> events;  // kept in time order by AddEvent and SortKeys

    // The curve of a bone, added if missing.
    BoneCurve& Curve(const std::string& bone);
    const BoneCurve* FindCurve(const std::string& bone) const;
    void AddEvent(AnimationEvent event);
    // Puts keys and events in time order; a loader calls it once after filling the clip.
    void SortKeys();

    // Play time (seconds since the state began, any size) folded into [0, length].
    static float FoldTime(float playTime, float length, bool looping);
    static Quaternion SampleRotation(const std::vector<RotationKey>& keys, float clipTime);
    static Vector3 SamplePosition(const std::vector<PositionKey>& keys, float clipTime);

    // Calls fn(event) for every event passed in play time [from, to), in order, once per pass
    // (several passes when a looping clip wraps more than once).
    template <class Fn>
    void ForEachEventBetween(float from, float to, bool looping, Fn&& fn) const {
        if (events.empty() || !(to > from) || length <= 0.0f) return;
        if (!looping) {
            for (const AnimationEvent& e : events) {
                if (e.time >= from && e.time < to) fn(e);
            }
            return;
        }
        const double cycle = length;
        for (double k = std::floor(from / cycle); k * cycle < to; k += 1.0) {
            for (const AnimationEvent& e : events) {
                const double at = k * cycle + e.time;
                if (at >= from && at < to) fn(e);
            }
        }
    }
};

}  // namespace engine
