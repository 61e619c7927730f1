#pragma once

#include <string>

#include "engine/nrbf/NrbfTypeInfo.h"
#include "engine/nrbf/NrbfValue.h"

namespace engine {

// A named, typed field of a class record.
class NrbfMember {
public:
    std::string name;
    NrbfTypeInfo type;
    NrbfValue value;

    bool operator==(const NrbfMember&) const = default;
};

}  // namespace engine
