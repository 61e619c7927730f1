/*
 * Checks how one scene replaces another and what the engine's event log records. The tests step an
 * engine frame by frame, then look at the objects still alive or at the lines written. A scene
 * asked for through LoadScene is expected to arrive at the end of a frame, so a test has to step
 * once before it looks for it, while LoadSceneNow needs no step. The log is closed before its
 * lines are read back, and the seeded runs use engines of their own next to the fixture's.
 */
#include <cstdio>
#include <fstream>
#include <sstream>

#include "EngineTestSupport.h"
#include "engine/core/Events.h"
#include "engine/core/Random.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneManager.h"

namespace enginetest {
namespace {

using engine::GameObject;
using engine::Ref;
using engine::SceneManager;

class SceneTest : public EngineTest {
protected:
    // Each scene consists of one object named after it, so looking the name up tells which scene
    // has been built.
    void SetUp() override {
        SceneManager::Register("TestA", [] { GameObject::Create("fromA"); });
        SceneManager::Register("TestB", [] { GameObject::Create("fromB"); });
    }
};

TEST_F(SceneTest, LoadReplacesTheSceneAtTheEndOfTheFrameAndKeepsSurvivors) {
    eng.LoadSceneNow("TestA");
    GameObject* keeper = GameObject::Create("manager");
    GameObject* keeperChild = GameObject::Create("overlay", &keeper->transform());
    engine::DontDestroyOnLoad(keeper);
    // A Ref reads as false once its object is destroyed, which a raw pointer could not report
    // after the load.
    Ref<GameObject> fromA(GameObject::Find("fromA"));
    ASSERT_TRUE(fromA);

    struct Loader : engine::Component {
        void Update() override {
            SceneManager::LoadScene("TestB");
            stillHere = GameObject::Find("fromA") != nullptr;
        }
        bool stillHere = false;
    };
    // The loader belongs to TestA and is not marked to survive, so the load it asks for from its
    // own Update also destroys it. That is why it is watched through a Ref below.
    auto* loader = GameObject::Create("loader")->AddComponent<Loader>();
    Ref<Loader> loaderRef(loader);
    eng.Step(1);
    EXPECT_EQ(SceneManager::ActiveSceneName(), "TestB");
    EXPECT_FALSE(fromA);
    EXPECT_FALSE(loaderRef);
    EXPECT_NE(GameObject::Find("fromB"), nullptr);
    // Comparing with the old pointer shows that the same object lived on, not that one of the same
    // name was made again.
    EXPECT_EQ(GameObject::Find("manager"), keeper);
    EXPECT_EQ(GameObject::Find("overlay"), keeperChild) << "a survivor keeps its children";
}

TEST_F(SceneTest, UnknownSceneIsRefusedAndNothingIsLost) {
    eng.LoadSceneNow("TestA");
    EXPECT_FALSE(SceneManager::LoadScene("NoSuchScene"));
    // A load takes effect at the end of a frame, so one frame has to pass before the old scene can
    // be said to have stayed.
    eng.Step(1);
    EXPECT_EQ(SceneManager::ActiveSceneName(), "TestA");
    EXPECT_NE(GameObject::Find("fromA"), nullptr);
}

// Reads an events file back as lines.
std::vector<std::string> ReadLines(const std::string& path) {
    // getline drops the newline, so the one that ends the last line adds no empty entry. A file
    // that cannot be opened gives an empty list, which is why callers check the count before they
    // index.
    std::ifstream in(path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

TEST_F(SceneTest, EverySceneLoadWritesAnEvent) {
    const std::string path = ::testing::TempDir() + "scene_events.jsonl";
    ASSERT_TRUE(eng.GetEvents().Open(path));
    eng.LoadSceneNow("TestA");
    eng.Step(30);
    SceneManager::LoadScene("TestB");
    eng.Step(1);
    eng.GetEvents().Close();
    const auto lines = ReadLines(path);
    ASSERT_EQ(lines.size(), 2u);
    // Compared as text, which also pins the key order and the form of the time. The second line is
    // parsed instead, since 31/60 has no short decimal form.
    EXPECT_EQ(lines[0], R"({"event":"scene","name":"TestA","t":0.0})");
    const auto second = nlohmann::json::parse(lines[1]);
    EXPECT_EQ(second["name"], "TestB");
    EXPECT_NEAR(second["t"].get<double>(), 31.0 / 60.0, 1e-9) << "loaded at the end of frame 31";
}

TEST_F(SceneTest, EventsFileThatCannotBeWrittenIsReported) {
    std::string error;
    // The folder does not exist, so the file cannot be created; the message has to name the path
    // that failed.
    EXPECT_FALSE(eng.GetEvents().Open("/nonexistent-folder/e.jsonl", &error));
    EXPECT_NE(error.find("/nonexistent-folder/e.jsonl"), std::string::npos);
}

TEST_F(SceneTest, EventTextThatIsNotUtf8IsWrittenWithReplacementCharacters) {
    // A team name from a modded file reaches messages; a bad byte must not end the run.
    const std::string path = ::testing::TempDir() + "bad_utf8_events.jsonl";
    ASSERT_TRUE(eng.GetEvents().Open(path));
    // The byte 0xFF occurs nowhere in valid UTF-8, and nlohmann's dump throws on such text unless
    // told to replace it. The hex escape ends at the g, which is not a hex digit.
    engine::Events::Emit({{"event", "message"}, {"text", "You need more gems for Ur\xFFguay"}});
    eng.GetEvents().Close();
    const auto lines = ReadLines(path);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(nlohmann::json::parse(lines[0])["text"], "You need more gems for Ur\uFFFDguay");
}

// The browser build's page reads the log from the console: each line behind its prefix, and the
// stream is left open for the rest of the output when the log closes.
TEST_F(SceneTest, EventsGoToABorrowedStreamEachLineBehindItsPrefix) {
    // tmpfile opens for both writing and reading in binary mode, so newlines come back as written,
    // and the file vanishes when closed.
    std::FILE* stream = std::tmpfile();
    ASSERT_NE(stream, nullptr);
    eng.GetEvents().OpenStream(stream, "ST-EVENT ");
    eng.LoadSceneNow("TestA");
    engine::Events::Emit({{"event", "draw"}, {"n", 7}});
    eng.GetEvents().Close();
    EXPECT_FALSE(engine::Events::Enabled());
    EXPECT_GE(std::fputs("after\n", stream), 0) << "still open";
    // C requires a reposition or flush between writing to a stream and reading from it; this also
    // goes back to the first byte.
    std::rewind(stream);
    std::string text(4096, '\0');
    // The buffer is larger than the expected text and is cut to the count fread returns, so the
    // comparison sees no padding.
    text.resize(std::fread(text.data(), 1, text.size(), stream));
    std::fclose(stream);
    EXPECT_EQ(text, "ST-EVENT {\"event\":\"scene\",\"name\":\"TestA\",\"t\":0.0}\n"
                    "ST-EVENT {\"event\":\"draw\",\"n\":7,\"t\":0.0}\nafter\n");
}

// A little scene whose every choice comes from Random: same seed, same story.
std::vector<std::string> PlaySeeded(std::uint64_t seed, const std::string& path) {
    // A fresh engine for each call starts the clock and the random sequence anew. The objects and
    // events made below go to this engine, not to the fixture's.
    engine::Engine local(engine::EngineSettings{.headless = true, .seed = seed, .seeded = true});
    local.GetEvents().Open(path);
    struct Drawer : engine::Component {
        engine::Routine Run() {
            for (int i = 0; i < 20; ++i) {
                // Waits and numbers are drawn in turn from one sequence, so the seed shapes both
                // the time and the value on each line.
                co_await engine::WaitForSeconds(engine::Random::Range(0.05f, 0.3f));
                engine::Events::Emit({{"event", "draw"}, {"n", engine::Random::Range(0, 100)}});
            }
        }
        void Start() override { StartCoroutine(Run()); }
    };
    GameObject::Create("drawer")->AddComponent<Drawer>();
    // 600 frames are 10 s, while 20 waits of at most 0.3 s take about 6 s, so all draws are done
    // before the log closes.
    local.Step(600);
    local.GetEvents().Close();
    return ReadLines(path);
}

TEST_F(SceneTest, SeededRunsAreIdentical) {
    // The runs share one path, which works because each run's lines are in memory before the next
    // run opens the file. Opening must also start the file afresh, or the second run would read
    // back 40 lines.
    const std::string path = ::testing::TempDir() + "seeded.jsonl";
    const auto first = PlaySeeded(42, path);
    const auto second = PlaySeeded(42, path);
    const auto other = PlaySeeded(43, path);
    ASSERT_EQ(first.size(), 20u);
    EXPECT_EQ(first, second);
    EXPECT_NE(first, other);
}

}  // namespace
}  // namespace enginetest
