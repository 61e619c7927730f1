#include "engine/nrbf/NrbfError.h"

namespace engine {

NrbfError::NrbfError(const std::string& message) : std::runtime_error(message) {}

NrbfError::NrbfError(std::size_t at, const std::string& message)
    : std::runtime_error("at offset " + std::to_string(at) + ": " + message), offset(at), hasOffset(true) {}

}  // namespace engine
