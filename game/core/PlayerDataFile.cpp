#include "game/core/PlayerDataFile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <system_error>

#include "engine/nrbf/NrbfError.h"

#if defined(__unix__) || defined(__APPLE__)
#include <fcntl.h>
#include <unistd.h>
#define ST_HAVE_FSYNC 1
#endif

namespace game {

namespace {

std::string Describe(const std::filesystem::path& file, const std::string& what) {
    return file.string() + ": " + what;
}

std::string ErrnoText() {
    return std::strerror(errno);
}

std::FILE* OpenFile(const std::filesystem::path& file, bool forWriting) {
#ifdef _WIN32
    return ::_wfopen(file.c_str(), forWriting ? L"wb" : L"rb");
#else
    return std::fopen(file.c_str(), forWriting ? "wb" : "rb");
#endif
}

#ifdef ST_HAVE_FSYNC
// Makes the rename itself durable; a failure here does not undo the save, so it is ignored.
void SyncFolder(const std::filesystem::path& folder) {
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}
#endif

}  // namespace

bool PlayerDataFile::Exists(const std::filesystem::path& file) {
    std::error_code ec;
    return std::filesystem::exists(file, ec);
}

bool PlayerDataFile::WriteAll(const std::filesystem::path& file, const std::vector<std::uint8_t>& bytes,
                              std::string& error) {
    std::FILE* out = OpenFile(file, true);
    if (!out) {
        error = Describe(file, "cannot create: " + ErrnoText());
        return false;
    }
    bool ok = std::fwrite(bytes.data(), 1, bytes.size(), out) == bytes.size() && std::fflush(out) == 0;
    if (!ok) error = Describe(file, "cannot write: " + ErrnoText());
#ifdef ST_HAVE_FSYNC
    if (ok && ::fsync(::fileno(out)) != 0) {
        error = Describe(file, "cannot flush to disk: " + ErrnoText());
        ok = false;
    }
#endif
    if (std::fclose(out) != 0 && ok) {
        error = Describe(file, "cannot close: " + ErrnoText());
        ok = false;
    }
    if (!ok) {
        std::error_code ignored;
        std::filesystem::remove(file, ignored);
    }
    return ok;
}

bool PlayerDataFile::Save(const std::filesystem::path& file, const PlayerData& data, std::string& error) {
    std::vector<std::uint8_t> bytes;
    try {
        bytes = data.Serialize();
    } catch (const engine::NrbfError& e) {
        error = Describe(file, std::string("cannot encode the record: ") + e.what());
        return false;
    }

    std::filesystem::path temporary = file;
    temporary += ".tmp";
    if (!WriteAll(temporary, bytes, error)) return false;
    std::error_code ec;
    std::filesystem::rename(temporary, file, ec);
    if (ec) {
        error = Describe(file, "cannot replace with the new save: " + ec.message());
        std::filesystem::remove(temporary, ec);
        return false;
    }
#ifdef ST_HAVE_FSYNC
    SyncFolder(file.parent_path());
#endif
    return true;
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
    std::FILE* in = OpenFile(file, false);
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
