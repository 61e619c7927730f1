#include "game/core/PlayerDataFile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <system_error>

#include "engine/core/AtomicFile.h"
#include "engine/nrbf/NrbfError.h"

namespace game {

namespace {

std::string Describe(const std::filesystem::path& file, const std::string& what) {
    return file.string() + ": " + what;
}

std::string ErrnoText() {
    return std::strerror(errno);
}

std::FILE* OpenForReading(const std::filesystem::path& file) {
#ifdef _WIN32
    return ::_wfopen(file.c_str(), L"rb");
#else
    return std::fopen(file.c_str(), "rb");
#endif
}


}  // namespace

bool PlayerDataFile::Exists(const std::filesystem::path& file) {
    std::error_code ec;
    return std::filesystem::exists(file, ec);
}

bool PlayerDataFile::Save(const std::filesystem::path& file, const PlayerData& data, std::string& error) {
    std::vector<std::uint8_t> bytes;
    try {
        bytes = data.Serialize();
    } catch (const engine::NrbfError& e) {
        error = Describe(file, std::string("cannot encode the record: ") + e.what());
        return false;
    }

    return engine::AtomicFile::Write(file, bytes, error);
}

bool PlayerDataFile::Load(const std::filesystem::path& file, PlayerData& data, std::string& error) {
    std::error_code ec;
    const std::uintmax_t size = std::filesystem::file_size(file, ec);
    if (ec) {
        error = Describe(file, "cannot read: " + ec.message());
        return false;
    }
    if (size > kMaxFileBytes) {
        error = Describe(file, "too large for a save file (" + std::to_string(size) + " bytes)");
        return false;
    }
    std::FILE* in = OpenForReading(file);
    if (!in) {
        error = Describe(file, "cannot open: " + ErrnoText());
        return false;
    }
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
    const std::size_t got = std::fread(bytes.data(), 1, bytes.size(), in);
    const bool readError = std::ferror(in) != 0;
    std::fclose(in);
    if (readError) {
        error = Describe(file, "cannot read: " + ErrnoText());
        return false;
    }
    bytes.resize(got);
    try {
        data = PlayerData::Deserialize(bytes);
    } catch (const engine::NrbfError& e) {
        error = Describe(file, std::string("not a readable save: ") + e.what());
        return false;
    }
    return true;
}

}  // namespace game
