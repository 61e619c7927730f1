#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// A piece of text in one style.
struct TextSpan {
    std::string text;
    bool bold = false;
    bool operator==(const TextSpan&) const = default;
};

// Splits text with <b>...</b> tags into styled spans. Tags are case-insensitive and may nest;
// a closing tag with nothing open is dropped, an opening tag never closed runs to the end, and
// anything else that looks like a tag ("a < b", "<i>") stays as literal text.
class RichText {
public:
    static std::vector<TextSpan> Parse(std::string_view text);
    // The text with the bold tags removed.
    static std::string StripTags(std::string_view text);
};

}  // namespace engine
