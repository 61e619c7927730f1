// Start-up, scene loads and peak memory of the windowed game, beside the cube program run the same
// way. Each round launches, in turn: the cube; the game on its main menu with an empty cache (a
// first run); the same again with the cache that run left (every later run); and a quick match
// played by the bot with a warm cache. Medians over the rounds, and ratios to the cube's figures.
//
//   LP_NUM_THREADS=2 SDL_VIDEODRIVER=offscreen taskset -c 2,3 build/bench/startup/startup_bench [--rounds N]
//       [--game PATH]   (another build of the game, to compare; the cube is always the one built here)
//
// The quick match is seeded, so every round plays the same match.
// Every run has a data folder of its own under the system's temporary folder, set up by a headless
// run through the first-run tutorial, so the menu opens on its main page with its music; the cache
// follows the data folder, so nothing is left in the home folder.

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>
#include <regex>
#include <string>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;

struct Figures {
    std::optional<double> firstFrameMs, peakMb, loadMs, menuP50Ms;
};

// Runs a program with these arguments (no shell between) and returns what it printed.
std::string Run(const std::vector<std::string>& args) {
    int out[2];
    if (pipe(out) != 0) return {};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDERR_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    std::vector<char*> argv;
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    std::string text;
    char buffer[4096];
    ssize_t n;
    while ((n = read(out[0], buffer, sizeof buffer)) > 0) text.append(buffer, static_cast<size_t>(n));
    close(out[0]);
    if (spawned != 0) {
        std::fprintf(stderr, "startup_bench: cannot run %s: %s\n", argv[0], std::strerror(spawned));
        return {};
    }
    int status = 0;
    waitpid(pid, &status, 0);
    return text;
}

std::optional<double> Find(const std::string& text, const char* pattern) {
    std::smatch m;
    if (!std::regex_search(text, m, std::regex(pattern))) return std::nullopt;
    return std::stod(m[1].str());
}

// The cube: "first frame 92 ms after start; peak memory 95.7 MB". The game: "first frame 613 ms
// after start, peak memory 295 MB", and per scene "MainMenu: ... p50 16.7 / ..." and "load 22 ms".
Figures Read(const std::string& text) {
    Figures f;
    f.firstFrameMs = Find(text, R"(first frame ([0-9.]+) ms)");
    f.peakMb = Find(text, R"(peak memory ([0-9.]+) MB)");
    f.loadMs = Find(text, R"(PlayMode: [^;]*load ([0-9.]+) ms)");
    f.menuP50Ms = Find(text, R"(MainMenu: [^;]*p50 ([0-9.]+))");
    return f;
}

double Median(std::vector<double> v) {
    if (v.empty()) return 0.0;
    std::sort(v.begin(), v.end());
    const size_t m = v.size() / 2;
    return v.size() % 2 ? v[m] : 0.5 * (v[m - 1] + v[m]);
}

// A data folder past the tutorial, made once by a headless run.
fs::path Template(const fs::path& scratch, const std::string& game) {
    const fs::path folder = scratch / "template";
    fs::create_directories(folder);
    Run({game, "--headless", "--seed", "1", "--data-dir", folder.string(), "--autoplay", "mode=menu",
         "--max-seconds", "200"});
    return folder;
}

fs::path FreshDataFolder(const fs::path& scratch, const fs::path& from, int n) {
    const fs::path folder = scratch / ("run" + std::to_string(n));
    fs::remove_all(folder);
    fs::create_directories(folder);
    for (const auto& e : fs::directory_iterator(from)) {
        const std::string name = e.path().filename().string();
        if (e.is_regular_file() && name.find("lock") == std::string::npos) fs::copy_file(e.path(), folder / name);
    }
    return folder;
}

void Print(const char* what, const std::vector<double>& game, const std::vector<double>& cube, const char* unit) {
    const double g = Median(game), c = Median(cube);
    std::printf("%-38s %8.1f %s", what, g, unit);
    if (!cube.empty() && c > 0.0) std::printf("   cube %6.1f %s   ratio %.2f", c, unit, g / c);
    std::printf("   (%zu runs)\n", game.size());
}

}  // namespace

int main(int argc, char** argv) {
    // The programs built beside this one.
    const fs::path here = fs::canonical("/proc/self/exe").parent_path();
    std::string game = (here / "../../app/stoppage-time").lexically_normal().string();
    int rounds = 5;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--rounds") == 0 && i + 1 < argc) {
            rounds = std::max(1, std::atoi(argv[++i]));
        } else if (std::strcmp(argv[i], "--game") == 0 && i + 1 < argc) {
            game = argv[++i];
        } else {
            std::fprintf(stderr, "usage: startup_bench [--rounds N] [--game PATH]\n");
            return 2;
        }
    }
    const std::string cube = (here / "../cube/cube").lexically_normal().string();
    // The cache follows each run's data folder; an override would share one between them.
    unsetenv("ST_CACHE_DIR");
    const fs::path scratch = fs::temp_directory_path() / ("startup-bench-" + std::to_string(getpid()));
    const fs::path saved = Template(scratch, game);

    std::vector<double> cubeFirst, cubePeak, coldFirst, warmFirst, menuPeak, matchPeak, loads, loadOverFrame;
    int n = 0;
    for (int round = 0; round < rounds; ++round) {
        const Figures c = Read(Run({cube, "--seconds", "2"}));
        if (c.firstFrameMs) cubeFirst.push_back(*c.firstFrameMs);
        if (c.peakMb) cubePeak.push_back(*c.peakMb);

        const fs::path data = FreshDataFolder(scratch, saved, n++);
        const Figures cold = Read(Run({game, "--data-dir", data.string(), "--max-seconds", "2"}));
        const Figures warm = Read(Run({game, "--data-dir", data.string(), "--max-seconds", "2"}));
        if (cold.firstFrameMs) coldFirst.push_back(*cold.firstFrameMs);
        if (warm.firstFrameMs) warmFirst.push_back(*warm.firstFrameMs);
        if (warm.peakMb) menuPeak.push_back(*warm.peakMb);

        const Figures match = Read(Run({game, "--seed", "3", "--data-dir", data.string(), "--autoplay",
                                        "mode=quick,matches=1,retry=no", "--max-seconds", "90"}));
        if (match.peakMb) matchPeak.push_back(*match.peakMb);
        if (match.loadMs) loads.push_back(*match.loadMs);
        if (match.loadMs && match.menuP50Ms) loadOverFrame.push_back(*match.loadMs - *match.menuP50Ms);
        std::printf("round %d: cube %.0f ms %.1f MB; menu cold %.0f ms, warm %.0f ms %.0f MB; match %.0f MB, "
                    "load %.0f ms\n",
                    round + 1, c.firstFrameMs.value_or(0), c.peakMb.value_or(0), cold.firstFrameMs.value_or(0),
                    warm.firstFrameMs.value_or(0), warm.peakMb.value_or(0), match.peakMb.value_or(0),
                    match.loadMs.value_or(0));
        std::fflush(stdout);
    }
    std::printf("\nmedians\n");
    Print("first frame, first run (no cache)", coldFirst, cubeFirst, "ms");
    Print("first frame, later runs (cache)", warmFirst, cubeFirst, "ms");
    Print("peak memory, main menu", menuPeak, cubePeak, "MB");
    Print("peak memory, quick match", matchPeak, cubePeak, "MB");
    Print("PlayMode load interval", loads, {}, "ms");
    Print("  of which over a menu frame (p50)", loadOverFrame, {}, "ms");
    std::error_code ignored;
    fs::remove_all(scratch, ignored);
    return 0;
}
