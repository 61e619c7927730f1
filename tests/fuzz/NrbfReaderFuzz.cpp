// libFuzzer target: any bytes go through the save-file reader and the PlayerData mapping.
// Bad input may only ever end in NrbfError (or a mapping error); never a crash, a leak or a hang.
#include <cstddef>
#include <cstdint>
#include <exception>
#include <span>

#include "engine/nrbf/NrbfError.h"
#include "engine/nrbf/NrbfReader.h"
#include "engine/nrbf/NrbfWriter.h"
#include "game/core/PlayerData.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> bytes(data, size);
    try {
        const engine::NrbfGraph graph = engine::NrbfReader::Read(bytes);
        // Whatever reads must also write back and read again.
        const auto again = engine::NrbfWriter::Write(graph);
        engine::NrbfReader::Read(again);
        game::PlayerData::FromGraph(graph);
    } catch (const engine::NrbfError&) {
        // The reader's one way of saying no.
    }
    return 0;
}
