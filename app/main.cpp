/*
 * Turns the command line into an exit code, testing the outcomes in order: a parse error returns 2
 * before help is looked at, help wins over the save printout, and otherwise the game runs.
 */
#include <cstdio>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/GameApp.h"
#include "app/SaveInspector.h"

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    const app::ParsedCommandLine parsed = app::ParseCommandLine(args);
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "stoppage-time: %s\nTry 'stoppage-time --help'.\n", parsed.error.c_str());
        return 2;
    }
    if (parsed.options.help) {
        std::fputs(app::Usage().c_str(), stdout);
        return 0;
    }
    if (parsed.options.printSave) return app::PrintSave(parsed.options);
    return app::RunGame(parsed.options);
}
