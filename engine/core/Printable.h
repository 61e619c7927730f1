#pragma once

#include <string>
#include <string_view>

namespace engine {

// Text from outside (a file, the command line) made safe to echo in a message: valid UTF-8 passes,
// while control characters and bytes that are not UTF-8 become \xNN, so a damaged file cannot
// garble a terminal or break a JSON line that quotes it.
std::string Printable(std::string_view text);

}  // namespace engine
