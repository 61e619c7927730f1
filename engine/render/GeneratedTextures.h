#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/render/Bitmap.h"
#include "engine/render/Texture.h"

namespace engine {

// Pictures that cost to paint (the lawn), made once per process and kept in the DiskCache between
// runs. The key is everything the picture is made from, with its painter's version: every caller
// with the same key shares one texture, so a scene load finds the lawn made by the last one.
class GeneratedTextures {
public:
    using Painter = std::function<Bitmap()>;

    // Starts making the picture on a worker thread (read from the cache, or painted) unless this run
    // has it or is making it already, so it is ready when the scene that shows it is built.
    static void Prepare(const std::string& key, Painter painter, std::string name);
    // The texture for the key: the one this run made, else the cached picture, else painted here.
    static std::shared_ptr<Texture> Get(const std::string& key, Painter painter, std::string name);

    // The cache's payload for a picture, and back; false for a payload that does not add up.
    static std::vector<std::uint8_t> Encode(const Bitmap& picture);
    static bool Decode(const std::vector<std::uint8_t>& bytes, Bitmap& picture);
};

}  // namespace engine
