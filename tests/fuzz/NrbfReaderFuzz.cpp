// libFuzzer target: any bytes go through the save-file reader and the PlayerData mapping, and
// whatever reads is written back. Bad input may only ever end in NrbfError (or a mapping error);
// never a crash, a leak or a hang. A record that reads must write, and read back as written.
#include <cstddef>
#include <cstdint>
#include <exception>
#include <optional>
#include <span>
#include <vector>

#include "engine/nrbf/NrbfError.h"
#include "engine/nrbf/NrbfReader.h"
#include "engine/nrbf/NrbfWriter.h"
#include "game/core/PlayerData.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> bytes(data, size);
    std::optional<game::PlayerData> record;
    try {
        const engine::NrbfGraph graph = engine::NrbfReader::Read(bytes);
        // Whatever reads must also write back, and the writing must be stable.
        const std::vector<std::uint8_t> again = engine::NrbfWriter::Write(graph);
        if (engine::NrbfWriter::Write(engine::NrbfReader::Read(again)) != again) __builtin_trap();
        record = game::PlayerData::FromGraph(graph);
    } catch (const engine::NrbfError&) {
        // The reader's one way of saying no.
        return 0;
    }
    // A save the game can load it must be able to save: no exception is caught from here on.
    const std::vector<std::uint8_t> saved = record->Serialize();
    const game::PlayerData back = game::PlayerData::Deserialize(saved);
    if (back.Serialize() != saved) __builtin_trap();
    return 0;
}
