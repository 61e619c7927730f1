/*
 * Keeps each entry in one file: magic, key size, key, payload size, payload hash, payload. Store
 * builds that in memory and hands it to AtomicFile; Load walks it in the same order and gives up
 * at the first mismatch, so the two must change together. The folder is shared between threads and
 * is read and set under a mutex.
 */
#include "engine/core/DiskCache.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <mutex>
#include <system_error>

#include "engine/core/AtomicFile.h"
#include "engine/core/Log.h"

namespace engine {

namespace {

// Bumped when the layout of an entry's file changes.
constexpr char kMagic[8] = {'S', 'T', 'C', 'A', 'C', 'H', 'E', '1'};
// Nothing the game caches comes near this; a bigger size field is damage, not a reason to allocate.
constexpr std::uint64_t kMaxEntryBytes = 256ull << 20;

// Function-local statics are built on first use, so the order of static initialisation does not
// matter. Hold this mutex while using the reference from FolderPath.
std::mutex& FolderMutex() {
    static std::mutex mutex;
    return mutex;
}
std::filesystem::path& FolderPath() {
    static std::filesystem::path folder;
    return folder;
}

// Leaves out separators and dots, so a kind cannot name another folder, and dashes, so the first
// dash in a file name ends the kind.
bool ValidKind(std::string_view kind) {
    return !kind.empty() && std::all_of(kind.begin(), kind.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
    });
}

void PutU64(std::vector<std::uint8_t>& out, std::uint64_t value) {
    // Lowest byte first: 258 is written as 2, 1 and six zeros.
    for (int i = 0; i < 8; ++i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

// Reads a little-endian u64 at `at`, moving past it; false past the end.
bool GetU64(const std::vector<std::uint8_t>& in, size_t& at, std::uint64_t& value) {
    // The size is tested first because in.size() - 8 would wrap round on a shorter buffer.
    if (in.size() < 8 || at > in.size() - 8) return false;
    value = 0;
    for (int i = 0; i < 8; ++i) value |= static_cast<std::uint64_t>(in[at + static_cast<size_t>(i)]) << (8 * i);
    at += 8;
    return true;
}

}  // namespace

void DiskCache::SetFolder(const std::filesystem::path& folder) {
    std::lock_guard lock(FolderMutex());
    FolderPath() = folder;
}

std::filesystem::path DiskCache::Folder() {
    std::lock_guard lock(FolderMutex());
    return FolderPath();
}

bool DiskCache::Enabled() {
    return !Folder().empty();
}

// Passing one result as the seed of the next call hashes the pieces as if they were joined.
std::uint64_t DiskCache::Hash(std::span<const std::uint8_t> bytes, std::uint64_t seed) {
    std::uint64_t h = seed;
    for (std::uint8_t b : bytes) {
        h ^= b;
        h *= 1099511628211ull;
    }
    return h;
}

std::uint64_t DiskCache::Hash(std::string_view text) {
    return Hash({reinterpret_cast<const std::uint8_t*>(text.data()), text.size()});
}

std::filesystem::path DiskCache::FileFor(std::string_view kind, std::string_view key) {
    const std::filesystem::path folder = Folder();
    if (folder.empty() || !ValidKind(kind)) return {};
    char name[40];
    // Takes 21 characters and a terminator. Two keys with the same hash share a file: the later
    // Store wins, and Load tells them apart by the full key.
    std::snprintf(name, sizeof name, "-%016llx.bin", static_cast<unsigned long long>(Hash(key)));
    return folder / (std::string(kind) + name);
}

std::optional<std::vector<std::uint8_t>> DiskCache::Load(std::string_view kind, std::string_view key) {
    const std::filesystem::path file = FileFor(kind, key);
    if (file.empty()) return std::nullopt;
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    // The 64 leaves room for the 32 fixed bytes: the magic and three 8-byte numbers.
    if (error || size > kMaxEntryBytes + key.size() + 64) return std::nullopt;
    std::vector<std::uint8_t> raw(static_cast<size_t>(size));
    {
        std::ifstream in(file, std::ios::binary);
        if (!in || !in.read(reinterpret_cast<char*>(raw.data()), static_cast<std::streamsize>(raw.size())))
            return std::nullopt;
    }
    size_t at = sizeof kMagic;
    std::uint64_t keySize = 0, payloadSize = 0, payloadHash = 0;
    if (raw.size() < at || std::memcmp(raw.data(), kMagic, sizeof kMagic) != 0) return std::nullopt;
    // The key must have the right size and fit in what is left before memcmp reads that many
    // bytes.
    if (!GetU64(raw, at, keySize) || keySize != key.size() || raw.size() - at < keySize ||
        std::memcmp(raw.data() + at, key.data(), key.size()) != 0) {
        return std::nullopt;  // damaged, or another key whose name hashed the same
    }
    at += key.size();
    // The rest must match exactly, so a cut or lengthened file fails. A 10-byte key and a 100-byte
    // payload make 142 bytes, of which 42 are behind at this point.
    if (!GetU64(raw, at, payloadSize) || !GetU64(raw, at, payloadHash) || raw.size() - at != payloadSize)
        return std::nullopt;
    raw.erase(raw.begin(), raw.begin() + static_cast<std::ptrdiff_t>(at));
    if (Hash(raw) != payloadHash) {
        Log::Debug("cache: ", file.filename().string(), " is damaged; it will be made again");
        return std::nullopt;
    }
    return raw;
}

bool DiskCache::Store(std::string_view kind, std::string_view key, std::span<const std::uint8_t> bytes) {
    const std::filesystem::path file = FileFor(kind, key);
    // The same payload limit as in Load, so that an entry too big to be read back is not written.
    if (file.empty() || bytes.size() > kMaxEntryBytes) return false;
    std::error_code made;
    // The result is not checked: without the folder the write below fails and gives the reason.
    std::filesystem::create_directories(file.parent_path(), made);
    std::vector<std::uint8_t> out(kMagic, kMagic + sizeof kMagic);
    out.reserve(out.size() + key.size() + bytes.size() + 24);
    PutU64(out, key.size());
    out.insert(out.end(), key.begin(), key.end());
    PutU64(out, bytes.size());
    PutU64(out, Hash(bytes));
    out.insert(out.end(), bytes.begin(), bytes.end());
    std::string error;
    if (AtomicFile::Write(file, out, error)) return true;
    // Not worth more than a debug line: the game runs the same without it.
    Log::Debug("cache: not kept: ", error);
    return false;
}

}  // namespace engine
