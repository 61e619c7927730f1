#pragma once

#include <cstdint>

namespace engine {

// A date-time as the format stores it: 100 ns ticks since 0001-01-01 in the low 62 bits and
// the kind in the top two.
class NrbfDateTime {
public:
    enum class Kind : std::uint8_t { Unspecified = 0, Utc = 1, Local = 2, LocalAmbiguous = 3 };

    static constexpr std::int64_t kTicksMask = (std::int64_t{1} << 62) - 1;

    constexpr NrbfDateTime() = default;
    constexpr NrbfDateTime(std::int64_t tickCount, Kind timeKind)
        : ticks(tickCount & kTicksMask), kind(timeKind) {}

    static constexpr NrbfDateTime FromRaw(std::uint64_t raw) {
        return NrbfDateTime(static_cast<std::int64_t>(raw & static_cast<std::uint64_t>(kTicksMask)),
                            static_cast<Kind>(raw >> 62));
    }
    constexpr std::uint64_t Raw() const {
        return static_cast<std::uint64_t>(ticks) | (static_cast<std::uint64_t>(kind) << 62);
    }

    constexpr std::int64_t Ticks() const { return ticks; }
    constexpr Kind GetKind() const { return kind; }

    constexpr bool operator==(const NrbfDateTime&) const = default;

private:
    std::int64_t ticks = 0;
    Kind kind = Kind::Unspecified;
};

}  // namespace engine
