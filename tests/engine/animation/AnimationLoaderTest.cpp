/*
 * Checks both sides of loading clips and controllers from JSON: bad input must give null and an
 * error that names the file, and good input must play. One table feeds broken text straight to the
 * parsers and looks for a hint of the exact problem; another test damages copies of the shipped
 * files on disk and goes through the loading calls. The last tests load real files and run them on
 * an animator, so that they cover the events, the return to idle and clip overrides as well as the
 * parsing.
 */
#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>

#include "engine/animation/AnimationLoader.h"
#include "engine/animation/HumanoidRig.h"
#include "engine/core/AssetPath.h"
#include "tests/BadDataFiles.h"
#include "tests/engine/animation/AnimationTestSupport.h"

namespace {

using namespace engine;
using ::testing::HasSubstr;
using AnimationLoaderFiles = animtest::AnimationFixture;

// One broken text and the words its error must hold. The label shows up only when the hint is not
// found.
struct BadFile {
    const char* label;
    bool controller;  // else a clip
    const char* text;
    const char* hint;  // part of the message that says what is wrong
};

class AnimationLoaderBadFile : public animtest::AnimationFixture,
                               public ::testing::WithParamInterface<BadFile> {};

TEST_P(AnimationLoaderBadFile, GivesAnErrorNamingTheFileAndTheProblem) {
    const BadFile& tc = GetParam();
    // Nothing is read from disk for the text itself: "broken.json" is just the name that the
    // parser has to repeat in its message.
    std::string error;
    const bool loaded = tc.controller
                            ? AnimationLoader::ParseController(tc.text, "broken.json", ".", &error) != nullptr
                            : AnimationLoader::ParseClip(tc.text, "broken.json", &error) != nullptr;
    // EXPECT and not ASSERT, so that a text that loads by mistake still shows what error it left.
    EXPECT_FALSE(loaded);
    EXPECT_THAT(error, HasSubstr("broken.json"));
    EXPECT_THAT(error, HasSubstr(tc.hint)) << tc.label;
}

// Names for BadFile's bool, so that each row says which parser it goes to.
constexpr bool kClip = false;
constexpr bool kController = true;

// The hints pin down where a fault is reported as well as what it is: "curves[0].keys[0]" is the
// path to the bad key. They also fix the order of checks where a text has two faults. The 'vector'
// row has an empty layer list too, yet must complain about the type, so parameters are checked
// before layers. In the same way "key without time" has no length, but its key is reported first.
// "key past the end" sets a key at 2 in a clip of length 1.
INSTANTIATE_TEST_SUITE_P(
    Animation, AnimationLoaderBadFile,
    ::testing::Values(
        BadFile{"cut short", kClip, R"({"name": "Run", "curves": [)", "parse error"},
        BadFile{"not an object", kClip, R"([1, 2, 3])", "expected an object"},
        BadFile{"length as text", kClip, R"({"length": "long", "curves": []})",
                "file.length: expected a number"},
        BadFile{"key without time", kClip, R"({"curves": [{"bone": "Hips", "keys": [{"euler": [0,0,0]}]}]})",
                "curves[0].keys[0]: needs a time"},
        BadFile{"short quaternion", kClip,
                R"({"length": 1, "curves": [{"bone": "Hips", "keys": [{"t": 0, "rot": [0,0,1]}]}]})",
                "rot: expected a list of 4 numbers"},
        BadFile{"key with nothing", kClip,
                R"({"length": 1, "curves": [{"bone": "Hips", "keys": [{"t": 0}]}]})",
                "needs \"rot\", \"euler\" or \"pos\""},
        BadFile{"negative time", kClip,
                R"({"length": 1, "curves": [{"bone": "A", "keys": [{"t": -1, "pos": [0,0,0]}]}]})",
                "is negative"},
        BadFile{"key past the end", kClip,
                R"({"length": 1, "curves": [{"bone": "A", "keys": [{"t": 2, "pos": [0,0,0]}]}]})",
                "shorter than the last key"},
        BadFile{"no length at all", kClip, R"({"curves": []})", "must be above 0"},
        BadFile{"event outside", kClip, R"({"length": 1, "events": [{"time": 3, "function": "Hit"}]})",
                "events[0].time: lies outside the clip"},
        BadFile{"event without name", kClip, R"({"length": 1, "events": [{"time": 0.5}]})",
                "needs a \"function\" name"},
        BadFile{"event int not whole", kClip,
                R"({"length": 1, "events": [{"time": 0.5, "function": "F", "int": 1.5}]})",
                "expected a whole number"},
        BadFile{"no layers", kController, R"({"parameters": []})", "at least one layer"},
        BadFile{"bad parameter type", kController,
                R"({"parameters": [{"name": "A", "type": "vector"}], "layers": []})", "type 'vector'"},
        BadFile{
            "transition to nowhere", kController,
            R"({"layers": [{"states": [{"name": "Idle"}], "transitions": [{"from": "Idle", "to": "Dive"}]}]})",
            "no state 'Dive'"},
        BadFile{"condition on unknown parameter", kController,
                R"({"layers": [{"states": [{"name": "Idle"}, {"name": "Kick"}],
                    "transitions": [{"from": "Idle", "to": "Kick", "conditions": [{"parameter": "Shoot"}]}]}]})",
                "no parameter 'Shoot'"},
        BadFile{"test that does not fit the type", kController,
                R"({"parameters": [{"name": "Speed", "type": "float"}],
                    "layers": [{"states": [{"name": "Idle"}, {"name": "Run"}],
                    "transitions": [{"from": "Idle", "to": "Run",
                                     "conditions": [{"parameter": "Speed", "mode": "if"}]}]}]})",
                "does not fit its type"},
        BadFile{"unregistered hook", kController,
                R"({"layers": [{"states": [{"name": "Idle", "hooks": ["NoSuchSMB"]}]}]})",
                "no state hook is registered as 'NoSuchSMB'"},
        BadFile{"missing clip file", kController,
                R"({"layers": [{"states": [{"name": "Idle", "clip": "nowhere.json"}]}]})",
                "cannot read the file"},
        BadFile{"state named twice", kController,
                R"({"layers": [{"states": [{"name": "Idle"}, {"name": "Idle"}]}]})", "named twice"}));

// Here the path itself leads nowhere, so the failure comes before any parsing.
TEST_F(AnimationLoaderFiles, MissingFileIsAnErrorNotACrash) {
    std::string error;
    EXPECT_EQ(AnimationLoader::LoadClip("clips/no-such-clip.json", &error), nullptr);
    EXPECT_THAT(error, HasSubstr("no-such-clip.json"));
    EXPECT_EQ(AnimationLoader::LoadController("no-such.controller.json", &error), nullptr);
    EXPECT_THAT(error, HasSubstr("cannot read the file"));
}

TEST_F(AnimationLoaderFiles, EveryKindOfBadClipOrControllerFileIsAnErrorNamingTheFile) {
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "st-anim-bad-files";
    const struct {
        const char* shipped;
        bool controller;
    } files[] = {{"clips/kick.json", false}, {"taker.controller.json", true}};
    int made = 0;
    for (const auto& file : files) {
        // The damaged copies are made from real content, so an empty read would make the whole
        // round meaningless; hence the ASSERT.
        const std::string good = testdata::ReadText(AnimationLoader::ResolvePath(file.shipped));
        ASSERT_FALSE(good.empty()) << file.shipped;
        for (const testdata::BadDataFile& bad : testdata::BadDataFiles()) {
            // Adds the shipped file and the kind of damage to any failure below, as the checks are
            // the same in every round.
            SCOPED_TRACE(std::string(file.shipped) + ", " + bad.kind);
            std::filesystem::create_directories(folder);
            // A fresh name each time: clips are cached by path.
            const std::filesystem::path path = folder / (std::to_string(made++) + ".json");
            // make writes the damaged copy of good to path. When it returns false there is no such
            // file to test and the kind is passed over; its number is used up all the same, so
            // names never repeat within a run.
            if (!bad.make(path, good)) continue;
            std::string error;
            const bool loaded = file.controller
                                    ? AnimationLoader::LoadController(path.string(), &error) != nullptr
                                    : AnimationLoader::LoadClip(path.string(), &error) != nullptr;
            EXPECT_FALSE(loaded);
            // The full path and not just the number, so the message leads straight to the file.
            EXPECT_THAT(error, HasSubstr(path.string()));
        }
    }
    std::filesystem::remove_all(folder);
}

// Ties the data files to what the game code relies on: the loop flags, the events in the kick and
// the way back to idle. A change to one of those files can break this test without any change to
// the code.
TEST_F(AnimationLoaderFiles, ShippedClipsAndControllerLoadAndPlayOnTheRig) {
    std::string error;
    auto idle = AnimationLoader::LoadClip("clips/idle.json", &error);
    ASSERT_NE(idle, nullptr) << error;
    EXPECT_TRUE(idle->loop);
    auto run = AnimationLoader::LoadClip("clips/run.json", &error);
    ASSERT_NE(run, nullptr) << error;
    EXPECT_TRUE(run->loop);
    auto kick = AnimationLoader::LoadClip("clips/kick.json", &error);
    ASSERT_NE(kick, nullptr) << error;
    EXPECT_FALSE(kick->loop);
    // Stops here if the clip has no events at all, which tells more than the failed search below
    // would.
    ASSERT_FALSE(kick->events.empty());
    EXPECT_TRUE(std::any_of(kick->events.begin(), kick->events.end(),
                            [](const AnimationEvent& e) { return e.functionName == "AnimatorTimingForce"; }));
    // Comparing shared pointers compares addresses: the second load must hand back the very clip
    // that kick still holds, not an equal copy.
    EXPECT_EQ(AnimationLoader::LoadClip("clips/kick.json"), kick) << "clips in use are shared";

    auto controller = AnimationLoader::LoadController("taker.controller.json", &error);
    ASSERT_NE(controller, nullptr) << error;
    HumanoidRig* rig = HumanoidRig::Create("Taker", HumanoidLook{});
    auto* animator = rig->gameObject().AddComponent<Animator>();
    animator->SetRuntimeAnimatorController(controller);
    // Both names are recorded in one journal, so the comparison below checks their order as well
    // as that each comes once.
    rig->gameObject().AddComponent<animtest::MessageRecorder>(
        &journal, std::vector<std::string>{"AnimatorTimingForce", "GkTimingAnim"});
    // Lets the controller enter its default state and settle before the kick is asked for.
    eng.Step(5);
    animator->SetTrigger("Shoot");
    // 110 steps are about 1.8 s, enough for the whole kick and the blend back to idle.
    eng.Step(110);
    // "0:" and the empty end mean that both events came without an argument.
    EXPECT_EQ(journal, (std::vector<std::string>{"GkTimingAnim:0:", "AnimatorTimingForce:0:"}));
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Idle")) << "the kick returns to idle";
}

// The two clips differ only in where they hold the bone, x = 1 in a.json and x = 2 in b.json, so
// the bone's position tells which one plays.
TEST_F(AnimationLoaderFiles, OverrideFileSwapsClips) {
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "st-anim-override";
    std::filesystem::create_directories(folder);
    // The stream is a temporary that closes at the end of the statement, so the file is complete
    // on disk before the loader reads it. The same goes for the three below.
    std::ofstream(folder / "base.controller.json")
        << R"({"layers": [{"states": [{"name": "Kick", "clip": "a.json"}]}]})";
    std::ofstream(folder / "a.json")
        << R"({"name": "a", "length": 1, "curves": [{"bone": "Bone", "keys": [{"t": 0, "pos": [1,0,0]}]}]})";
    std::ofstream(folder / "b.json")
        << R"({"name": "b", "length": 1, "curves": [{"bone": "Bone", "keys": [{"t": 0, "pos": [2,0,0]}]}]})";
    std::ofstream(folder / "style.json")
        << R"({"base": "base.controller.json", "overrides": {"a": "b.json"}})";
    std::string error;
    auto style = AnimationLoader::LoadOverrideController((folder / "style.json").string(), &error);
    ASSERT_NE(style, nullptr) << error;
    // An override controller goes in just like a plain one, as MakeAnimated takes their common
    // base type.
    Animator* animator = MakeAnimated(style);
    // One step enters the state and one plays it. With a single key the pose is the same at any
    // time, so the exact frame does not matter.
    eng.Step(2);
    EXPECT_FLOAT_EQ(BoneOf(animator).localPosition().x, 2.0f);
    std::filesystem::remove_all(folder);
}

}  // namespace
