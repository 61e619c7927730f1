#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/AnimatorOverrideController.h"

namespace engine {

// Reads clips and controllers from the JSON files under <assets>/animations (see the README there).
// A missing or malformed file returns null, logs an error naming the file and, if asked, writes it to
// *error; nothing is thrown.
class AnimationLoader {
public:
    // Relative paths are taken from the animations folder. Clips are kept once read.
    static std::shared_ptr<AnimationClip> LoadClip(std::string_view path, std::string* error = nullptr);
    static std::shared_ptr<AnimatorController> LoadController(std::string_view path,
                                                              std::string* error = nullptr);
    static std::shared_ptr<AnimatorOverrideController> LoadOverrideController(std::string_view path,
                                                                              std::string* error = nullptr);

    // The same from text in memory; source names it in messages, folder is where clip paths start.
    static std::shared_ptr<AnimationClip> ParseClip(std::string_view text, std::string_view source,
                                                    std::string* error = nullptr);
    static std::shared_ptr<AnimatorController> ParseController(std::string_view text, std::string_view source,
                                                               std::string_view folder,
                                                               std::string* error = nullptr);

    static std::string ResolvePath(std::string_view path);
};

}  // namespace engine
