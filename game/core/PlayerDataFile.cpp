/*
 * Moves a PlayerData record to and from disk and turns failures into messages. Save runs Queue on
 * a write queue of its own and collects the outcome before it returns; Queue encodes at once, then
 * hands over two writes, the save and its backup. Load sorts what can go wrong into outcomes, so a
 * caller can tell a missing file, one that will not open and a damaged one apart. KeepAside
 * renames a file to a free name instead of deleting it.
 */
#include "game/core/PlayerDataFile.h"

#include <span>
#include <system_error>

#include "engine/core/DataFile.h"
#include "engine/core/FileWriteQueue.h"
#include "engine/core/Log.h"
#include "engine/nrbf/NrbfError.h"

namespace game {

namespace {

std::string Describe(const std::filesystem::path& file, const std::string& what) {
    return file.string() + ": " + what;
}

// Far more than any player makes; the search for a free name has to end somewhere.
constexpr int kMostKeptFiles = 100000;

}  // namespace

// A lookup that fails, for lack of access for instance, also answers false.
bool PlayerDataFile::Exists(const std::filesystem::path& file) {
    std::error_code ec;
    return std::filesystem::exists(file, ec);
}

// bytes is assigned only once Serialize has returned, so a failed encode leaves it as it was.
bool PlayerDataFile::Encode(const PlayerData& data, std::vector<std::uint8_t>& bytes, std::string& error) {
    try {
        bytes = data.Serialize();
    } catch (const engine::NrbfError& e) {
        error = std::string("cannot encode the record: ") + e.what();
        return false;
    }
    return true;
}

bool PlayerDataFile::Save(const std::filesystem::path& file, const PlayerData& data, std::string& error) {
    engine::FileWriteQueue disk(false);
    std::string failed;
    if (!Queue(
            disk, file, data, [&failed](const std::string& why) { failed = why; }, error))
        return false;
    // Has to run before failed is read, since the queue's failure callback is what fills it.
    disk.ReportFailures();
    if (failed.empty()) return true;
    error = failed;
    return false;
}

// True means the record was encoded and both writes were handed over, not that they reached the
// disk; a failed save is told through onFailure. A failed encode returns false with nothing queued
// and onFailure not called.
bool PlayerDataFile::Queue(engine::FileWriteQueue& disk, const std::filesystem::path& file,
                           const PlayerData& data, std::function<void(const std::string&)> onFailure,
                           std::string& error) {
    std::vector<std::uint8_t> bytes;
    if (!Encode(data, bytes, error)) {
        error = Describe(file, error);
        return false;
    }
    disk.Write(file, bytes, std::move(onFailure));
    // The backup only ever holds a record written whole, in its turn after the save itself.
    disk.Write(BackupOf(file), std::move(bytes), [](const std::string& why) {
        engine::Log::Warning("the last good save was not kept: ", why);
    });
    return true;
}

PlayerDataFile::LoadResult PlayerDataFile::Load(const std::filesystem::path& file, PlayerData& data,
                                                std::string& error) {
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::file_status status = fs::status(file, ec);
    // Tested before ec, because status may set ec for a missing file too.
    if (status.type() == fs::file_type::not_found) {
        error = Describe(file, "cannot read: no such file");
        return {Outcome::Missing};
    }
    if (ec) {
        error = Describe(file, "cannot open: " + ec.message());
        return {Outcome::CannotOpen};
    }
    if (!fs::is_regular_file(status)) {
        error = Describe(
            file, fs::is_directory(status) ? "cannot open: it is a folder" : "cannot open: not a file");
        return {Outcome::CannotOpen};
    }
    const std::uintmax_t size = fs::file_size(file, ec);
    // When the size cannot be had, the read below still carries the same limit.
    if (!ec && size > kMaxFileBytes) {
        error = Describe(file, "too large for a save file (" + std::to_string(size) + " bytes)");
        return {Outcome::Damaged};
    }
    std::string bytes;
    std::string why;
    if (!engine::DataFile::Read(file, bytes, why, kMaxFileBytes)) {
        error = Describe(file, "cannot open: " + why);
        return {Outcome::CannotOpen};
    }
    try {
        // data changes only once the whole record has decoded; on failure the caller keeps what it
        // had.
        data = PlayerData::Deserialize(
            std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
    } catch (const engine::NrbfError& e) {
        error = Describe(file, std::string("not a readable save: ") + e.what());
        return {Outcome::Damaged};
    }
    return {Outcome::Loaded};
}

std::optional<std::filesystem::path> PlayerDataFile::KeepAside(const std::filesystem::path& file,
                                                               std::string& error) {
    std::error_code ec;
    // With .bad1 taken and .bad2 free, the file becomes .bad2. symlink_status does not follow
    // links, so a dangling link counts as a taken name.
    for (int n = 1; n <= kMostKeptFiles; ++n) {
        std::filesystem::path aside = file;
        aside += ".bad" + std::to_string(n);
        // Only a name that is certainly free: rename would replace a file kept before.
        const std::filesystem::file_type type = std::filesystem::symlink_status(aside, ec).type();
        if (type == std::filesystem::file_type::not_found) {
            ec.clear();
            std::filesystem::rename(file, aside, ec);
            if (ec) break;
            return aside;
        }
        if (ec) break;  // cannot tell whether the name is free
    }
    error = Describe(file, "cannot be moved aside: " + (ec ? ec.message() : std::string("no free name")));
    return std::nullopt;
}

}  // namespace game
