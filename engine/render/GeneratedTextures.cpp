/*
 * Turns a key and a paint function into a shared texture, painting at most once per key in a
 * process. Prepare and Get go through one table of shared futures: the first request for a key
 * puts its future there, and later ones receive the same future, finished or not. Making a picture
 * tries the disk cache first and falls back to the painter, whose result is stored for the next
 * run.
 */
#include "engine/render/GeneratedTextures.h"

#include <cstring>
#include <future>
#include <map>
#include <mutex>
#include <utility>

#include "engine/core/DiskCache.h"

namespace engine {

namespace {

constexpr const char* kCacheKind = "texture";

// Holds futures rather than textures, so a picture still being made is found as well as a finished
// one.
struct Made {
    std::mutex mutex;
    std::map<std::string, std::shared_future<std::shared_ptr<Texture>>> textures;
};

Made& Store() {
    static Made made;
    return made;
}

std::shared_ptr<Texture> Make(const std::string& key, const GeneratedTextures::Painter& painter,
                              std::string name) {
    Bitmap picture;
    if (auto cached = DiskCache::Load(kCacheKind, key); cached && GeneratedTextures::Decode(*cached, picture))
        return Texture::Create(std::move(picture), std::move(name));
    picture = painter();
    DiskCache::Store(kCacheKind, key, GeneratedTextures::Encode(picture));
    return Texture::Create(std::move(picture), std::move(name));
}

std::shared_future<std::shared_ptr<Texture>> FindOrStart(const std::string& key,
                                                          const GeneratedTextures::Painter& painter,
                                                          std::string name, std::launch how) {
    Made& made = Store();
    // Covers both the lookup and the insertion, so two threads cannot start the same key. The
    // painting itself happens outside the lock.
    std::lock_guard lock(made.mutex);
    auto found = made.textures.find(key);
    if (found != made.textures.end()) return found->second;
    // async copies the key and painter into its own state, so the caller's references may end
    // before the worker does.
    auto future = std::async(how, Make, key, painter, std::move(name)).share();
    made.textures.emplace(key, future);
    return future;
}

}  // namespace

void GeneratedTextures::Prepare(const std::string& key, Painter painter, std::string name) {
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
    (void)key, (void)painter, (void)name;  // no workers: made when first asked for
#else
    // Dropping the returned future does not block, because the table holds another copy of it.
    FindOrStart(key, painter, std::move(name), std::launch::async);
#endif
}

std::shared_ptr<Texture> GeneratedTextures::Get(const std::string& key, Painter painter, std::string name) {
    // Deferred: made by the first caller to wait on it, here, unless a worker has it in hand.
    return FindOrStart(key, painter, std::move(name), std::launch::deferred).get();
}

std::vector<std::uint8_t> GeneratedTextures::Encode(const Bitmap& picture) {
    const std::uint32_t size[2] = {static_cast<std::uint32_t>(picture.width()),
                                   static_cast<std::uint32_t>(picture.height())};
    std::vector<std::uint8_t> bytes(sizeof size + picture.Pixels().size());
    std::memcpy(bytes.data(), size, sizeof size);
    if (!picture.Pixels().empty())
        std::memcpy(bytes.data() + sizeof size, picture.Pixels().data(), picture.Pixels().size());
    return bytes;
}

bool GeneratedTextures::Decode(const std::vector<std::uint8_t>& bytes, Bitmap& picture) {
    std::uint32_t size[2] = {0, 0};
    if (bytes.size() < sizeof size) return false;
    std::memcpy(size, bytes.data(), sizeof size);
    constexpr std::uint32_t kMaxSide = 8192;
    // The length must match exactly: a 2 x 3 picture needs 8 + 24 = 32 bytes.
    if (size[0] == 0 || size[1] == 0 || size[0] > kMaxSide || size[1] > kMaxSide ||
        bytes.size() - sizeof size != static_cast<size_t>(size[0]) * size[1] * 4) {
        return false;
    }
    picture = Bitmap(static_cast<int>(size[0]), static_cast<int>(size[1]));
    std::memcpy(picture.Pixels().data(), bytes.data() + sizeof size, bytes.size() - sizeof size);
    return true;
}

}  // namespace engine
