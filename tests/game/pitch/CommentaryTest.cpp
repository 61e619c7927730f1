/*
 * Exercises the commentator that picks lines for goals, misses, free kicks and the moments before
 * a penalty. Tests without an audio source read playClip, which holds the text of the line last
 * chosen; those with one follow the clip it plays from frame to frame. Others give LoadLines
 * damaged files and expect a refusal, an error naming the file, and silence afterwards.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <thread>

#include "engine/audio/AudioSource.h"
#include "engine/core/AssetPath.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/pitch/Speeker.h"
#include "tests/BadDataFiles.h"
#include "tests/game/core/TempFolder.h"

namespace game::test {
namespace {

class Commentary : public ::testing::Test {
protected:
    Commentary() { engine::Log::SetQuiet(true); }
    ~Commentary() override { engine::Log::SetQuiet(false); }

    engine::Engine eng{engine::EngineSettings{.headless = true, .seed = 7, .seeded = true}};
    // Declared after the engine because members are built in that order, and the object needs an
    // engine to live in.
    Speeker* speeker = engine::GameObject::Create("Commentary")->AddComponent<Speeker>();
};

TEST_F(Commentary, TheGameLinesFileLoadsEverySet) {
    // No test code has called LoadLines yet: adding the component is enough to load the game's
    // file and to set the static pointer.
    EXPECT_EQ(speeker->loadError, "");
    EXPECT_EQ(Speeker::speeker, speeker);
    for (const Speeker::Lines* set :
         {&speeker->matchFinish, &speeker->preFirstPenalty, &speeker->prePenaltyD, &speeker->preLastPenaltyWD,
          &speeker->preLastPenaltyLD, &speeker->goalsD, &speeker->missSavedD, &speeker->missAutD,
          &speeker->missPostD, &speeker->freekickGoals, &speeker->freekickMisses,
          &speeker->freekickKeeperSave, &speeker->freekickPre})
        EXPECT_FALSE(set->empty());
    EXPECT_EQ(speeker->goals, speeker->goalsD);
}

// Every bag: a full round draws each line once, and the next round starts over with all of them.
TEST_F(Commentary, EachBagDrawsEveryLineOnceBeforeRepeating) {
    struct Case {
        const char* name;
        void (*draw)(Speeker&);
        // A pointer to member lets the table name a set without having a commentator at hand; it
        // is applied to the fixture's own further down.
        const Speeker::Lines Speeker::*full;
    };
    // Two cases draw from the saved set, as TalkMiss treats a negative number like 0. They don't
    // disturb each other because each case draws whole rounds, so the next one begins at the start
    // of a round.
    const Case cases[] = {
        {"goal", [](Speeker& s) { s.TalkGoal(); }, &Speeker::goalsD},
        {"saved", [](Speeker& s) { s.TalkMiss(0); }, &Speeker::missSavedD},
        {"saved, below zero", [](Speeker& s) { s.TalkMiss(-3); }, &Speeker::missSavedD},
        {"off target", [](Speeker& s) { s.TalkMiss(1); }, &Speeker::missAutD},
        {"post", [](Speeker& s) { s.TalkMiss(2); }, &Speeker::missPostD},
        {"win chance", [](Speeker& s) { s.WinPenalty(); }, &Speeker::preLastPenaltyWD},
        {"must score", [](Speeker& s) { s.LossPenalty(); }, &Speeker::preLastPenaltyLD},
        {"ordinary", [](Speeker& s) { s.RegularPrePen(); }, &Speeker::prePenaltyD},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Speeker::Lines& full = speeker->*c.full;
        // The round is as long as the list but is compared with a set, so a line written twice in
        // the file would fail here as a repeat.
        const std::set<std::string> all(full.begin(), full.end());
        // The first round shows that nothing repeats; the later two show that the bag fills up
        // again.
        for (int round = 0; round < 3; ++round) {
            std::set<std::string> heard;
            for (size_t i = 0; i < full.size(); ++i) {
                c.draw(*speeker);
                EXPECT_TRUE(all.count(speeker->playClip)) << speeker->playClip;
                EXPECT_TRUE(heard.insert(speeker->playClip).second) << "repeated: " << speeker->playClip;
            }
            EXPECT_EQ(heard, all);
        }
    }
}

TEST_F(Commentary, PreKickLineOnlyBeforeAKickThatMatters) {
    enum class Line { First, Win, MustScore, Ordinary };
    struct Case {
        const char* name;
        int shotNo, t1S, t2S;
        bool isPT1;
        Line line;
    };
    // shotNo is the number of kicks already taken, t1S the player's goals, t2S the opponent's, and
    // isPT1 whether the player kicks first. With 6 taken at 3:1 the player is next: a goal makes
    // 4:1, and the opponent's two kicks left reach only 3, so it is a chance to win. With 7 taken
    // at 3:1 the opponent is next: a miss leaves one kick and at most 2, so they must score. The
    // same two sets serve whichever side is kicking.
    const Case cases[] = {
        {"first kick", 0, 0, 0, true, Line::First},
        {"first kick, opponent first", 0, 0, 0, false, Line::First},
        {"second kick cannot decide", 1, 1, 0, true, Line::Ordinary},
        {"fifth kick cannot decide", 4, 2, 0, true, Line::Ordinary},
        {"player 3 of 4, opponent 1 of 3: opponent must score", 7, 3, 1, true, Line::MustScore},
        {"opponent first, 3 of 4 against 1 of 3: player must score", 7, 1, 3, false, Line::MustScore},
        {"player 3 of 3, opponent 1 of 3: player can win it", 6, 3, 1, true, Line::Win},
        {"level after nine, player first: opponent can win it", 9, 4, 4, true, Line::Win},
        {"level after nine, opponent first: player can win it", 9, 4, 4, false, Line::Win},
        {"player one up after nine, player first: opponent must score", 9, 4, 3, true, Line::MustScore},
        {"two level after four: nothing yet", 3, 2, 2, true, Line::Ordinary},
        {"sudden death, first of the pair", 10, 5, 5, true, Line::Ordinary},
        {"sudden death, level, second of the pair", 11, 5, 5, true, Line::Win},
        {"sudden death, player one up, opponent second: must score", 11, 6, 5, true, Line::MustScore},
        {"sudden death, one behind, second of the pair", 11, 5, 6, false, Line::MustScore},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        speeker->FullyListed();
        const bool spoke = speeker->TalkPrepare(c.shotNo, c.t1S, c.t2S, c.isPT1);
        const Speeker::Lines* from = nullptr;
        switch (c.line) {
            case Line::First:
                from = &speeker->preFirstPenalty;
                break;
            case Line::Win:
                from = &speeker->preLastPenaltyWD;
                break;
            case Line::MustScore:
                from = &speeker->preLastPenaltyLD;
                break;
            case Line::Ordinary:
                from = &speeker->prePenaltyD;
                break;
        }
        // An ordinary kick still picks a line, as the last check shows, but returns false. The
        // first kick returns true without counting as important.
        EXPECT_EQ(spoke, c.line != Line::Ordinary);
        EXPECT_EQ(speeker->isImportant, c.line == Line::Win || c.line == Line::MustScore);
        EXPECT_NE(std::find(from->begin(), from->end(), speeker->playClip), from->end()) << speeker->playClip;
    }
}

TEST_F(Commentary, TheClosingLineComesTwoSecondsAfterTheEnd) {
    speeker->playClip.clear();
    speeker->MatchFinished();
    // One second in, nothing may have been said. The 70 frames that follow bring the total to 130,
    // about 2.17 s, just past the two seconds.
    eng.Step(60);
    EXPECT_EQ(speeker->playClip, "");
    eng.Step(70);
    const auto& closing = speeker->matchFinish;
    EXPECT_NE(std::find(closing.begin(), closing.end(), speeker->playClip), closing.end());
}

TEST_F(Commentary, ABadLinesFileIsReportedAndLeavesTheCommentatorSilent) {
    struct Case {
        const char* name;
        const char* contents;  // nullptr: no file at all
        const char* says;
    };
    // The third file has no matchFinish at all, and that is reported ahead of its empty goals.
    const Case cases[] = {
        {"missing", nullptr, "missing"},
        {"not JSON", "{ goals: [", "not a JSON object"},
        {"an empty set", R"({"goals": []})", "'matchFinish' is missing or empty"},
        {"a line that is a number", R"({"matchFinish": [3]})", "'matchFinish' holds a line that is not text"},
    };
    TempFolder folder;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = (folder.path / "lines.json").string();
        // The cases share one path, so the last case's file has to go, or "missing" would not hold
        // wherever it stood in the table.
        std::filesystem::remove(path);
        if (c.contents) std::ofstream(path) << c.contents;
        // Loading the game's file first fills the sets, so the silence below shows that the
        // refused load emptied them.
        ASSERT_TRUE(speeker->LoadLines(engine::AssetPath::Resolve(Speeker::kRelativePath)));
        EXPECT_FALSE(speeker->LoadLines(path));
        EXPECT_NE(speeker->loadError.find(c.says), std::string::npos) << speeker->loadError;
        EXPECT_NE(speeker->loadError.find(path), std::string::npos) << speeker->loadError;
        speeker->playClip.clear();
        // The return value follows the score and not the lines: true for the first kick and for a
        // chance to win, false for a level score after three kicks.
        EXPECT_TRUE(speeker->TalkPrepare(0, 0, 0, true));
        EXPECT_TRUE(speeker->TalkPrepare(6, 3, 1, true));
        EXPECT_FALSE(speeker->TalkPrepare(3, 2, 2, true));
        speeker->TalkGoal();
        speeker->TalkMiss(0);
        speeker->TalkMiss(1);
        speeker->TalkMiss(2);
        speeker->FreekickGoalSpeak();
        speeker->FreekickMissesSpeak();
        speeker->FreekickKeeperSaveSpeak();
        speeker->FreekickPreSpeak();
        // Called directly, so the closing line can be tried without stepping through its delay.
        speeker->MatchFinishedLateSpeak();
        EXPECT_EQ(speeker->playClip, "");
    }
}

// A line said while another is being spoken waits for it to end instead of cutting it off; of two
// waiting lines the newer one is said.
TEST_F(Commentary, ALineWaitsForTheOneBeingSpoken) {
    engine::AudioSource* source = speeker->gameObject().AddComponent<engine::AudioSource>();
    // Only the commentator may start this source, or isPlaying would prove nothing.
    source->playOnAwake = false;
    speeker->source = source;
    speeker->FreekickPreSpeak();
    ASSERT_TRUE(source->isPlaying());
    // Kept to compare with later: while the source still holds this clip, the first line has not
    // been replaced.
    const engine::AudioClipPtr first = source->clip;
    speeker->FreekickMissesSpeak();
    speeker->FreekickGoalSpeak();
    // playClip changes as soon as a line is chosen, so it already names the goal line while the
    // first is still being spoken.
    const std::string last = speeker->playClip;
    eng.Step(2);
    EXPECT_EQ(source->clip, first) << "the first line was cut off";
    int frames = 0;
    // The limit of 1200 frames, 20 seconds, turns a line that never ends into a failed check
    // instead of an endless loop.
    while (source->clip == first && frames < 60 * 20) {
        eng.Step(1);
        ++frames;
    }
    // The two frames stepped earlier are not counted, so the figure runs about 0.03 s short, which
    // the tolerance covers.
    EXPECT_NEAR(frames / 60.0, first->length(), 0.1);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_NE(source->clip->name().find(last), std::string::npos) << source->clip->name();
}

// Where frames are shown the voice is made on the clip worker, never while the frame waits: a line
// said before its voice is made is heard once it is, and of two such lines the newer one.
TEST(CommentaryOnScreen, ALineSaidBeforeItsVoiceIsMadeIsHeardOnceItIs) {
    // This test needs an engine that is not headless, so it can't use the fixture and has to quiet
    // the log and restore it by itself.
    engine::Log::SetQuiet(true);
    engine::Engine eng{engine::EngineSettings{.headless = false, .seed = 7, .seeded = true}};
    Speeker* speeker = engine::GameObject::Create("Commentary")->AddComponent<Speeker>();
    engine::AudioSource* source = speeker->gameObject().AddComponent<engine::AudioSource>();
    source->playOnAwake = false;
    speeker->source = source;
    speeker->FreekickPreSpeak();
    speeker->FreekickGoalSpeak();
    const std::string last = speeker->playClip;
    // The source may have no clip until the voice is made, so that is tested before the name is
    // read. The name contains the text of the line.
    const auto heard = [&] { return source->clip && source->clip->name().find(last) != std::string::npos; };
    for (int frame = 0; frame < 60 * 20 && !heard(); ++frame) {
        eng.Step(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));  // the worker's turn
    }
    EXPECT_TRUE(heard()) << (source->clip ? source->clip->name() : "nothing said");
    EXPECT_TRUE(source->isPlaying());
    engine::Log::SetQuiet(false);
}

TEST_F(Commentary, EveryKindOfBadLinesFileIsRefusedAndLeavesTheCommentatorSilent) {
    // The text of the good file is handed to each maker as the material for its bad one.
    const std::string good = testdata::ReadText(engine::AssetPath::Resolve(Speeker::kRelativePath));
    for (const testdata::BadDataFile& bad : testdata::BadDataFiles()) {
        SCOPED_TRACE(bad.kind);
        // A new folder for each kind keeps what one leaves behind away from the next.
        TempFolder folder;
        const std::string path = (folder.path / "lines.json").string();
        // A kind whose maker returns false is passed over, not counted as a failure.
        if (!bad.make(path, good)) continue;
        EXPECT_FALSE(speeker->LoadLines(path));
        EXPECT_NE(speeker->loadError.find(path), std::string::npos) << speeker->loadError;
        speeker->playClip.clear();
        speeker->TalkGoal();
        speeker->FreekickPreSpeak();
        EXPECT_EQ(speeker->playClip, "");
    }
}

TEST_F(Commentary, TheLiveCommentatorIsClearedWhenDestroyed) {
    engine::Destroy(&speeker->gameObject());
    // The pointer is read only after a frame has run, which gives the destruction time to take
    // effect.
    eng.Step(1);
    EXPECT_EQ(Speeker::speeker, nullptr);
}

}  // namespace
}  // namespace game::test
