#pragma once

#include <functional>
#include <string>
#include <variant>

namespace engine {

// The argument of a named message (an animation event's int, float or string, or nothing).
struct MessageArgument {
    std::variant<std::monostate, int, float, std::string> value;

    int Int() const { return std::holds_alternative<int>(value) ? std::get<int>(value) : 0; }
    float Float() const { return std::holds_alternative<float>(value) ? std::get<float>(value) : 0.0f; }
    std::string String() const {
        return std::holds_alternative<std::string>(value) ? std::get<std::string>(value) : std::string();
    }
};

using MessageHandler = std::function<void(const MessageArgument&)>;

}  // namespace engine
