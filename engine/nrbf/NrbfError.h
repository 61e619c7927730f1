#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>

namespace engine {

// Thrown for malformed input (with the byte offset where reading failed) and for graphs
// the writer cannot encode (no offset).
class NrbfError : public std::runtime_error {
public:
    explicit NrbfError(const std::string& message);
    NrbfError(std::size_t offset, const std::string& message);

    bool HasOffset() const { return hasOffset; }
    std::size_t Offset() const { return offset; }

private:
    std::size_t offset = 0;
    bool hasOffset = false;
};

}  // namespace engine
