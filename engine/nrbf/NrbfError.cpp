#include "engine/nrbf/NrbfError.h"

#include "engine/core/Printable.h"

namespace engine {

// Messages quote class, member and library names read from the file; they are escaped here, once.
NrbfError::NrbfError(const std::string& message) : std::runtime_error(Printable(message)) {}

NrbfError::NrbfError(std::size_t at, const std::string& message)
    : std::runtime_error("at offset " + std::to_string(at) + ": " + Printable(message)),
      offset(at),
      hasOffset(true) {}

}  // namespace engine
