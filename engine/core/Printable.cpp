/*
 * Copies text while replacing the bytes that cannot be shown. One pass goes from front to back:
 * printable ASCII is copied, and a lead byte of 0x80 or above is checked as the start of a
 * sequence that is copied whole. A byte that fits neither case is escaped alone, and the scan
 * resumes at the very next byte.
 */
#include "engine/core/Printable.h"

#include <cstdint>
#include <cstdio>

namespace engine {

namespace {

// Length of the well-formed UTF-8 sequence starting at text[at], or 0 when it is not one.
std::size_t SequenceLength(std::string_view text, std::size_t at) {
    const auto byte = [&](std::size_t i) { return static_cast<std::uint8_t>(text[i]); };
    const std::uint8_t lead = byte(at);
    std::size_t length = 0;
    std::uint32_t lowest = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        lowest = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        lowest = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        lowest = 0x10000;
    } else {
        return 0;
    }
    if (at + length > text.size()) return 0;
    // Strips the length marker from the lead byte, leaving 5, 4 or 3 payload bits. E2 82 AC starts
    // as 2, becomes 0x82, then 0x20AC.
    std::uint32_t code = lead & (0xFFu >> (length + 1));
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(at + i) & 0xC0) != 0x80) return 0;
        code = code << 6 | (byte(at + i) & 0x3F);
    }
    const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
    // Refuses overlong forms such as E0 80 80 (code 0, below 0x800) and values such as F4 90 80 80
    // (0x110000).
    return code < lowest || code > 0x10FFFF || surrogate ? 0 : length;
}

}  // namespace

std::string Printable(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        const auto c = static_cast<std::uint8_t>(text[at]);
        if (c >= 0x20 && c < 0x7F) {
            out += static_cast<char>(c);
            ++at;
            continue;
        }
        if (const std::size_t length = c >= 0x80 ? SequenceLength(text, at) : 0; length > 0) {
            out.append(text.substr(at, length));
            at += length;
            continue;
        }
        // Holds the backslash, the x, two hex digits and the terminator.
        char escaped[5];
        std::snprintf(escaped, sizeof escaped, "\\x%02X", c);
        out += escaped;
        ++at;
    }
    return out;
}

}  // namespace engine
