/*
 * Puts together binary serialisation streams for tests as a growing byte vector. Calls return the
 * builder, so a record reads as one chain in stream order; nothing is checked, and ids and counts
 * are the caller's to get right.
 */
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>
#include <vector>

#include "engine/nrbf/NrbfTypes.h"

namespace engine::test {

// Builds streams byte by byte, the way the format's documentation lays records out.
class NrbfBytes {
public:
    NrbfBytes& Byte(std::uint8_t v) {
        bytes.push_back(v);
        return *this;
    }
    NrbfBytes& Raw(std::initializer_list<std::uint8_t> v) {
        bytes.insert(bytes.end(), v);
        return *this;
    }
    NrbfBytes& Record(NrbfRecordType type) { return Byte(static_cast<std::uint8_t>(type)); }
    NrbfBytes& Type(NrbfBinaryType type) { return Byte(static_cast<std::uint8_t>(type)); }
    NrbfBytes& Type(NrbfPrimitiveType type) { return Byte(static_cast<std::uint8_t>(type)); }
    NrbfBytes& Int32(std::int32_t v) { return Little(static_cast<std::uint32_t>(v), 4); }
    // Unsigned, so a raw value with its top bit set can be passed without a cast.
    NrbfBytes& Int64(std::uint64_t v) { return Little(v, 8); }
    // The length goes first, seven bits a byte from the low end, with 0x80 set while more follow:
    // 128 becomes 80 01. The do loop still writes one byte for an empty string.
    NrbfBytes& String(std::string_view s) {
        std::size_t n = s.size();
        do {
            Byte(static_cast<std::uint8_t>((n & 0x7F) | (n > 0x7F ? 0x80 : 0)));
            n >>= 7;
        } while (n != 0);
        bytes.insert(bytes.end(), s.begin(), s.end());
        return *this;
    }
    NrbfBytes& Header(std::int32_t rootId = 1) {
        return Record(NrbfRecordType::SerializedStreamHeader).Int32(rootId).Int32(-1).Int32(1).Int32(0);
    }
    NrbfBytes& Library(std::int32_t id, std::string_view name) {
        return Record(NrbfRecordType::BinaryLibrary).Int32(id).String(name);
    }
    NrbfBytes& End() { return Record(NrbfRecordType::MessageEnd); }

    std::vector<std::uint8_t> bytes;

private:
    NrbfBytes& Little(std::uint64_t v, int n) {
        // Shifting gives the low byte first on any host: -2 as four bytes is FE FF FF FF.
        for (int i = 0; i < n; ++i) bytes.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
        return *this;
    }
};

}  // namespace engine::test
