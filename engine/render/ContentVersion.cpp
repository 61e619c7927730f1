/*
 * Counts stamps up from 1 atomically, so concurrent callers get different ones.
 */
#include "engine/render/ContentVersion.h"

#include <atomic>

namespace engine {

std::uint64_t ContentVersion::Next() {
    static std::atomic<std::uint64_t> counter{0};
    return ++counter;
}

}  // namespace engine
