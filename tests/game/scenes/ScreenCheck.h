#pragma once

#include <string>
#include <vector>

namespace game::test {

// What a player would see wrong on the screen as it is laid out now: two panels shown at once
// that overlap, and labels that wrap onto more lines than their text has, lose lines or letters,
// or run out of their rectangle or off the screen. A panel is the outermost drawn rectangle under
// a canvas (a button, a backed message, a holder of flags); one drawn wholly on an earlier one is
// its content. A dark screen-wide shade covers, and so ends, everything drawn before it.
class ScreenCheck {
public:
    static std::vector<std::string> Faults();
};

}  // namespace game::test
