/*
 * Loads one save record and prints it as indented JSON. Failures go to stderr, so stdout holds
 * only the JSON and can be piped to another tool.
 */
#include "app/SaveInspector.h"

#include <cstdio>
#include <filesystem>
#include <string>

#include "app/DataDir.h"
#include "game/core/PlayerData.h"
#include "game/core/PlayerDataFile.h"
#include "game/core/PlayerDataJson.h"

namespace app {

int PrintSave(const LaunchOptions& options) {
    std::filesystem::path file = options.printSaveFile;
    // No file was named, so the save in the run's data folder is used, and --data-dir counts here
    // too.
    if (file.empty()) {
        file = game::PlayerDataFile::PathIn(DataDirFor(options));
    }
    game::PlayerData record;
    std::string error;
    // Only Loaded leaves the switch; the other outcomes return 1, so the record is never printed
    // half read.
    switch (game::PlayerDataFile::Load(file, record, error).outcome) {
        case game::PlayerDataFile::Outcome::Loaded:
            break;
        case game::PlayerDataFile::Outcome::Missing:
            std::fprintf(stderr, "stoppage-time: no save file at '%s'\n", file.string().c_str());
            return 1;
        case game::PlayerDataFile::Outcome::CannotOpen:
            std::fprintf(stderr, "stoppage-time: cannot open the save file: %s\n", error.c_str());
            return 1;
        case game::PlayerDataFile::Outcome::Damaged:
            std::fprintf(stderr, "stoppage-time: cannot read the save file: %s\n", error.c_str());
            return 1;
    }
    std::printf("%s\n", game::PlayerDataToJson(record).dump(2).c_str());
    return 0;
}

}  // namespace app
