/*
 * Holds the keyframes and events of a clip and turns a time into bone rotations and positions.
 * FoldTime maps play time into the clip; the samplers then use Bracket to find the keys around
 * that time and blend them. Bracket searches by halving, so keys added out of order need SortKeys
 * before sampling.
 */
#include "engine/animation/AnimationClip.h"

#include <algorithm>
#include <cmath>

namespace engine {

// The reference points into the curves vector, so adding a curve for another bone can leave it
// dangling.
BoneCurve& AnimationClip::Curve(const std::string& bone) {
    for (BoneCurve& c : curves) {
        if (c.bone == bone) return c;
    }
    curves.push_back(BoneCurve{bone, {}, {}});
    return curves.back();
}

const BoneCurve* AnimationClip::FindCurve(const std::string& bone) const {
    for (const BoneCurve& c : curves) {
        if (c.bone == bone) return &c;
    }
    return nullptr;
}

void AnimationClip::AddEvent(AnimationEvent event) {
    // Inserts after events of equal time, so ties keep the order they were added in.
    auto at = std::upper_bound(events.begin(), events.end(), event.time,
                               [](float t, const AnimationEvent& e) { return t < e.time; });
    events.insert(at, std::move(event));
}

void AnimationClip::SortKeys() {
    auto byTime = [](const auto& a, const auto& b) { return a.time < b.time; };
    for (BoneCurve& c : curves) {
        std::stable_sort(c.rotations.begin(), c.rotations.end(), byTime);
        std::stable_sort(c.positions.begin(), c.positions.end(), byTime);
    }
    std::stable_sort(events.begin(), events.end(), byTime);
}

float AnimationClip::FoldTime(float playTime, float clipLength, bool looping) {
    if (clipLength <= 0.0f) return 0.0f;
    if (!looping) return std::clamp(playTime, 0.0f, clipLength);
    // fmod keeps the sign of playTime: with a length of 2, -0.5 stays -0.5 and is then lifted to
    // 1.5.
    const float t = std::fmod(playTime, clipLength);
    return t < 0.0f ? t + clipLength : t;
}

namespace {
// Index of the last key at or before t, and the blend toward the next one.
template <class Key>
size_t Bracket(const std::vector<Key>& keys, float t, float& blend) {
    auto after =
        std::upper_bound(keys.begin(), keys.end(), t, [](float v, const Key& k) { return v < k.time; });
    if (after == keys.begin()) {
        blend = 0.0f;
        return 0;
    }
    if (after == keys.end()) {
        blend = 0.0f;
        return keys.size() - 1;
    }
    // With keys at 0, 1 and 3 and t = 1.5, after points at key 2, so i = 1 and blend = 0.5 / 2 =
    // 0.25.
    const size_t i = static_cast<size_t>(after - keys.begin()) - 1;
    const float span = keys[i + 1].time - keys[i].time;
    blend = span > 0.0f ? (t - keys[i].time) / span : 0.0f;
    return i;
}
}  // namespace

Quaternion AnimationClip::SampleRotation(const std::vector<RotationKey>& keys, float clipTime) {
    if (keys.empty()) return Quaternion(1.0f, 0.0f, 0.0f, 0.0f);
    float blend = 0.0f;
    const size_t i = Bracket(keys, clipTime, blend);
    // Bracket gives blend 0 with the last key, so this return also keeps keys[i + 1] from reading
    // past the end.
    if (blend <= 0.0f) return keys[i].value;
    return glm::slerp(keys[i].value, keys[i + 1].value, blend);
}

Vector3 AnimationClip::SamplePosition(const std::vector<PositionKey>& keys, float clipTime) {
    if (keys.empty()) return Vector3(0.0f);
    float blend = 0.0f;
    const size_t i = Bracket(keys, clipTime, blend);
    if (blend <= 0.0f) return keys[i].value;
    return glm::mix(keys[i].value, keys[i + 1].value, blend);
}

}  // namespace engine
