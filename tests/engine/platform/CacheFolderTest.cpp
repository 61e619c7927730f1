/*
 * Checks which cache folder is chosen for given environment variables and a data folder. Each
 * table row sets or clears three variables through guards, asks CacheFolder::Choose for the folder
 * and compares the path. The guards then restore the environment, so one row does not affect the
 * next.
 */
#include "engine/platform/CacheFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace {

using engine::CacheFolder;

// Sets (or, given nothing, clears) an environment variable for one case and puts it back after.
class ScopedEnv {
public:
    ScopedEnv(const char* variable, std::optional<std::string> value) : name(variable) {
        // The old value is copied to a string before the change, because setenv may invalidate the
        // pointer getenv returned. An unset variable stays distinct from an empty one, so the
        // destructor can restore either.
        if (const char* old = std::getenv(name)) before = old;
        if (value) {
            setenv(name, value->c_str(), 1);
        } else {
            unsetenv(name);
        }
    }
    ~ScopedEnv() {
        if (before) {
            setenv(name, before->c_str(), 1);
        } else {
            unsetenv(name);
        }
    }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    const char* name;
    std::optional<std::string> before;
};

TEST(CacheFolder, FollowsTheOverrideThenTheGivenDataFolderThenTheUsersCacheFolder) {
    struct Case {
        const char* name;
        std::optional<std::string> override, xdg, home;
        std::string dataDir;  // as given on the command line
        std::string wanted;
    };
    const std::vector<Case> cases = {
        {"the override wins", "/tmp/st-cache", "/xdg", "/home/p", "/d", "/tmp/st-cache"},
        {"a relative override is ignored", "cache", "/xdg", "/home/p", "/d", "/d/cache"},
        {"a data folder given keeps its cache, never the home", {}, "/xdg", "/home/p", "/d", "/d/cache"},
        {"the XDG cache folder", {}, "/xdg", "/home/p", "", "/xdg/stoppage-time"},
        {"an empty XDG value is ignored", {}, "", "/home/p", "", "/home/p/.cache/stoppage-time"},
        {"a relative XDG value is ignored", {}, "x", "/home/p", "", "/home/p/.cache/stoppage-time"},
        {"else beside the data", {}, {}, {}, "", "/pref/stoppage-time/cache"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScopedEnv override("ST_CACHE_DIR", c.override), xdg("XDG_CACHE_HOME", c.xdg), home("HOME", c.home);
        // Choose gets both the folder as given, perhaps empty, and the one in effect. With nothing
        // given and no variable set, /pref/stoppage-time leads to /pref/stoppage-time/cache.
        const std::string dataFolder = c.dataDir.empty() ? "/pref/stoppage-time" : c.dataDir;
        EXPECT_EQ(CacheFolder::Choose(c.dataDir, dataFolder).string(), c.wanted);
    }
}

}  // namespace
