#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine {

// Builds a scene's objects. Registered once by name; a load runs it after the old scene is gone.
using SceneBuilder = std::function<void()>;

class SceneManager {
public:
    static void Register(const std::string& name, SceneBuilder builder);
    static bool Has(const std::string& name);
    static std::vector<std::string> Names();
    // Deferred: the current scene is replaced at the end of this frame. Unknown names are refused.
    static bool LoadScene(const std::string& name);
    static const std::string& ActiveSceneName();
    static const SceneBuilder* Find(const std::string& name);
};

}  // namespace engine
