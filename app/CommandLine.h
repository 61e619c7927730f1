#pragma once

#include <string>
#include <vector>

#include "app/LaunchOptions.h"

namespace app {

struct ParsedCommandLine {
    LaunchOptions options;
    std::string error;  // empty when the command line is good
};

// Reads the flags of the README. Accepts "--flag value" and "--flag=value".
ParsedCommandLine ParseCommandLine(const std::vector<std::string>& args);

// The --help text.
std::string Usage();

}  // namespace app
