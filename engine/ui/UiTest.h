#pragma once

#include <optional>
#include <string_view>

#include "engine/core/MathTypes.h"

namespace engine {

class GameObject;

// Taps for tests and the autoplay bot. They go through the touch input like a finger (down, and
// up a frame later), so a covered or disabled control behaves as it would for a person.
class UiTest {
public:
    // Taps the middle of the visible part of the named UI object. Returns false, with a log line,
    // when there is no such object or another control covers that point; nothing is tapped then.
    static bool Click(std::string_view objectName);
    static bool Click(GameObject& object);
    // Taps a screen point (pixels from the bottom-left).
    static void TapAt(Vector2 screenPosition);
    // The point Click would tap, when the object can be reached there.
    static std::optional<Vector2> TapPoint(GameObject& object);

    // The finger the taps use; the UI follows only the first finger down.
    static constexpr int kFinger = 0;
};

}  // namespace engine
