/*
 * Cuts text into bold and plain spans in one pass from left to right. Parse collects literal
 * characters and closes the run at each tag BoldTag recognises, while a depth counter decides the
 * style. StripTags joins the spans Parse returns, so both agree on what a tag is.
 */
#include "engine/ui/RichText.h"

#include <cctype>

namespace engine {

namespace {
// Length of a bold tag at the start of s (3 or 4), or 0; sets closing.
size_t BoldTag(std::string_view s, bool& closing) {
    auto is = [&](std::string_view tag) {
        if (s.size() < tag.size()) return false;
        for (size_t i = 0; i < tag.size(); ++i) {
            // The cast matters: tolower is undefined for negative char values, which bytes of
            // non-ASCII text can be.
            if (std::tolower(static_cast<unsigned char>(s[i])) != tag[i]) return false;
        }
        return true;
    };
    if (is("<b>")) {
        closing = false;
        return 3;
    }
    if (is("</b>")) {
        closing = true;
        return 4;
    }
    return 0;
}
}  // namespace

std::vector<TextSpan> RichText::Parse(std::string_view text) {
    std::vector<TextSpan> spans;
    int depth = 0;
    std::string current;
    auto flush = [&](bool bold) {
        if (current.empty()) return;
        // Neighbours of one style are merged, so "a<b></b>b" gives a single plain span "ab".
        if (!spans.empty() && spans.back().bold == bold) {
            spans.back().text += current;
        } else {
            spans.push_back(TextSpan{current, bold});
        }
        current.clear();
    };
    size_t i = 0;
    while (i < text.size()) {
        bool closing = false;
        if (text[i] == '<') {
            if (const size_t n = BoldTag(text.substr(i), closing)) {
                // The text so far belongs to the style before the tag, so it is flushed before
                // depth changes.
                flush(depth > 0);
                depth = closing ? std::max(0, depth - 1) : depth + 1;
                i += n;
                continue;
            }
        }
        current += text[i];
        ++i;
    }
    flush(depth > 0);
    return spans;
}

std::string RichText::StripTags(std::string_view text) {
    std::string out;
    for (const TextSpan& s : Parse(text)) out += s.text;
    return out;
}

}  // namespace engine
