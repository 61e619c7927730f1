/*
 * Runs Printable over a table of strings to check that valid, printable UTF-8 passes unchanged,
 * while control characters and malformed bytes become \x followed by two uppercase hex digits.
 */
#include <gtest/gtest.h>

#include "engine/core/Printable.h"

namespace engine {
namespace {

// A broken sequence is escaped byte by byte: E2 82 lacks its third byte, so both become text. A
// backslash is printable and stays as it is, so escaped text can go through again unchanged.
TEST(Printable, EscapesWhatIsNotPrintableUtf8) {
    const struct {
        const char* label;
        std::string in;
        const char* out;
    } cases[] = {
        {"plain text", "cash 100", "cash 100"},
        {"accents and symbols", "Curaçao €", "Curaçao €"},
        {"control characters", "a\nb\x1B[0m\x7F", "a\\x0Ab\\x1B[0m\\x7F"},
        {"a stray continuation byte", "a\x80z", "a\\x80z"},
        {"an overlong slash", "\xC0\xAF", "\\xC0\\xAF"},
        {"a surrogate", "\xED\xA0\x80", "\\xED\\xA0\\x80"},
        {"a sequence cut short", "ok\xE2\x82", "ok\\xE2\\x82"},
        {"past U+10FFFF", "\xF4\x90\x80\x80", "\\xF4\\x90\\x80\\x80"},
        {"escaping twice changes nothing", "\\xFF", "\\xFF"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(Printable(c.in), c.out);
    }
}

}  // namespace
}  // namespace engine
