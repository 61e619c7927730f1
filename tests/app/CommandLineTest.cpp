/*
 * Checks how the command line and its autoplay entries are parsed, and what the hint for a missing
 * display says. An empty error means the input was accepted. Refusals are matched by a piece of
 * their message, so the wording around that piece may change while the piece itself may not.
 */
#include <gtest/gtest.h>

#include "app/CommandLine.h"
#include "app/DisplayHint.h"

namespace {

using app::ParseCommandLine;

// Mixes the two ways of giving a value, as the next argument and after an equals sign, so both are
// covered in one parse.
TEST(CommandLineTest, GoodCommandLines) {
    const auto r = ParseCommandLine({"--headless", "--seed", "42", "--data-dir=/tmp/x", "--events", "e.jsonl",
                                     "--autoplay", "mode=menu,aim=0.2:0.8,retry", "--max-seconds", "2.5",
                                     "--offline", "--screenshot", "s.png", "--screenshot-frame=30", "--screenshot-in", "PlayMode", "--scene", "Demo",
                                     "--window", "2048x1536"});
    // Ends the test on a refused line, so the options below are not checked after a failed parse.
    ASSERT_EQ(r.error, "");
    const app::LaunchOptions& o = r.options;
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.seed, 42u);
    EXPECT_EQ(o.dataDir, "/tmp/x");
    EXPECT_EQ(o.eventsFile, "e.jsonl");
    EXPECT_TRUE(o.autoplayEnabled);
    EXPECT_EQ(o.autoplay.at("mode"), "menu");
    // Commas part the entries and the equals sign parts key from value; the colon stays inside the
    // value.
    EXPECT_EQ(o.autoplay.at("aim"), "0.2:0.8");
    // A key written without a value is stored as "1".
    EXPECT_EQ(o.autoplay.at("retry"), "1");
    // The value is optional and is dereferenced here, which is valid only because --max-seconds
    // was given above.
    EXPECT_DOUBLE_EQ(*o.maxSeconds, 2.5);
    EXPECT_TRUE(o.offline);
    EXPECT_EQ(o.screenshotFile, "s.png");
    EXPECT_EQ(o.screenshotFrame, 30);
    EXPECT_EQ(o.screenshotScene, "PlayMode");
    EXPECT_EQ(o.scene, "Demo");
    EXPECT_EQ(o.windowWidth, 2048);
    EXPECT_EQ(o.windowHeight, 1536);
    // Needs a parse of its own, because --teams is accepted only together with the PlayMode scene
    // and the line above asks for Demo.
    const auto match = ParseCommandLine({"--scene", "PlayMode", "--teams", "5:12"});
    ASSERT_EQ(match.error, "");
    EXPECT_EQ(match.options.teams, (std::pair{5, 12}));
}

// The file may be left out, so the parser has to tell a file name from the next option. In the
// last case --data-dir follows directly, and it must not be taken as the file.
TEST(CommandLineTest, PrintSaveTakesAnOptionalFile) {
    const struct {
        std::vector<std::string> args;
        const char* file;
    } cases[] = {{{"--print-save"}, ""},
                 {{"--print-save", "my.dat"}, "my.dat"},
                 {{"--print-save=x.dat"}, "x.dat"},
                 {{"--print-save", "--data-dir", "d"}, ""}};
    for (const auto& c : cases) {
        const auto r = ParseCommandLine(c.args);
        ASSERT_EQ(r.error, "");
        EXPECT_TRUE(r.options.printSave);
        EXPECT_EQ(r.options.printSaveFile, c.file);
    }
}

TEST(CommandLineTest, NothingGivenMeansAWindowedGame) {
    const auto r = ParseCommandLine({});
    EXPECT_EQ(r.error, "");
    EXPECT_FALSE(r.options.headless);
    // Seed and time limit are optionals, so not being given stays distinct from every number that
    // could be given.
    EXPECT_FALSE(r.options.seed.has_value());
    EXPECT_FALSE(r.options.maxSeconds.has_value());
    EXPECT_EQ(r.options.windowWidth, 1280);
    EXPECT_EQ(r.options.windowHeight, 720);
}

TEST(CommandLineTest, BadCommandLinesSayWhatIsWrong) {
    // The seed cases cover text, signs, a leading space and a number too large for 64 bits. The
    // window 100x100 is well formed and still refused, so the size is checked as well as the
    // shape. For the seed ending in the byte FF, the message must show that byte as the four
    // characters \xFF, not raw.
    const struct {
        std::vector<std::string> args;
        const char* mentions;
    } cases[] = {
        {{"--bogus"}, "unknown option '--bogus'"},
        {{"headless"}, "unknown option 'headless'"},
        {{"--seed"}, "--seed needs a value"},
        {{"--seed", "abc"}, "whole number"},
        {{"--seed", "-3"}, "whole number"},
        {{"--seed", "99999999999999999999999"}, "whole number"},
        {{"--max-seconds", "0"}, "positive"},
        {{"--max-seconds", "nan"}, "positive"},
        {{"--max-seconds", "5s"}, "positive"},
        {{"--screenshot-frame", "0"}, "frame number"},
        {{"--headless=yes"}, "takes no value"},
        {{"--autoplay", "=x"}, "no key"},
        {{"--window", "1920"}, "WIDTHxHEIGHT"},
        {{"--window", "1920x"}, "WIDTHxHEIGHT"},
        {{"--window", "x1080"}, "WIDTHxHEIGHT"},
        {{"--window", "-1920x1080"}, "WIDTHxHEIGHT"},
        {{"--window", "100x100"}, "WIDTHxHEIGHT"},
        {{"--window", "1920x1080x2"}, "WIDTHxHEIGHT"},
        // Empty or padded values are mistakes, not defaults.
        {{"--data-dir", ""}, "--data-dir needs a value, got an empty one"},
        {{"--events="}, "--events needs a value, got an empty one"},
        {{"--scene", ""}, "--scene needs a value, got an empty one"},
        {{"--screenshot", ""}, "--screenshot needs a value, got an empty one"},
        {{"--print-save="}, "--print-save= needs a file"},
        {{"--autoplay", ""}, "--autoplay needs KEY=VALUE"},
        {{"--seed", " 5"}, "--seed expects a whole number, got ' 5'"},
        {{"--seed", "+5"}, "whole number"},
        {{"--max-seconds", " 2"}, "positive"},
        {{"--seed", "5\xFF"}, "got '5\\xFF'"},
        {{"--scene", "PlayMode", "--teams", "5"}, "--teams expects A:B"},
        {{"--scene", "PlayMode", "--teams", "5:5"}, "two different team numbers"},
        {{"--scene", "PlayMode", "--teams", "5:37"}, "from 0 to 36"},
        {{"--scene", "PlayMode", "--teams", "-1:3"}, "--teams expects A:B"},
        {{"--teams", "5:12"}, "--teams needs --scene PlayMode"},
    };
    for (const auto& c : cases) {
        // Reads the first argument, so each case needs at least one. Cases for the same option
        // share this trace, and the printed error helps tell them apart.
        SCOPED_TRACE(c.args[0]);
        const auto r = ParseCommandLine(c.args);
        // A line accepted by mistake fails here too, since its empty error cannot contain the
        // expected text.
        EXPECT_NE(r.error.find(c.mentions), std::string::npos) << r.error;
    }
}

// Values are judged while the command line is parsed, so a bad script is reported before anything
// is played.
TEST(CommandLineTest, AutoplayKeysAndValuesAreCheckedAtStart) {
    // Several cases sit at the edge of a range: team 36 is accepted and 37 refused, style 5 is
    // accepted and 0 refused. The entries nan and inf are refused although number parsers commonly
    // read them. A bare mode is reported as mode=1, because a key without a value gets "1", which
    // suits retry but is no mode.
    const struct {
        const char* autoplay;
        const char* says;  // empty: accepted
    } cases[] = {
        {"mode=quick,matches=3,aim=4.5:1,dive=0,retry=no", ""},
        {"mode=menu,tutorial=miss1,ads=skip,hold=0.4,team=36,curve=0.5:0.5:0.5:0.98", ""},
        {"mode=career,retry,aim=random,hold=random,dive=random,team=random", ""},
        {"formation=3,style=5,tempo=0.6,subs=6,takers=10:9", ""},
        {"formation=9", "formation=9: expected a formation from 1 to 8"},
        {"style=0", "style=0: expected a playing style from 1 to 5"},
        {"tempo=1.5", "tempo=1.5: expected a tempo from 0 to 1"},
        {"takers=11:2", "takers=11:2: expected P:F"},
        {"takers=3", "takers=3: expected P:F"},
        {"pace=9", "unknown key 'pace' (the keys are ads, aim, curve, dive, finish, formation, hold, matches, mode, retry"},
        {"speed=9", "speed=9: expected 1 or 8"},
        {"finish=maybe", "finish=maybe: expected yes or no"},
        {"touchline=91", "touchline=91: expected a whole number of match minutes"},
        {"touchline=-1", "touchline=-1: expected a whole number of match minutes"},
        {"mode=banana", "mode=banana: expected quick, career or menu"},
        {"mode", "mode=1: expected quick, career or menu"},
        {"mode=", "mode=: expected quick, career or menu"},
        {"matches=0", "matches=0: expected a whole number of matches from 1"},
        {"matches=-1", "matches=-1: expected a whole number"},
        {"matches=nan", "matches=nan: expected a whole number"},
        {"matches=abc", "matches=abc: expected a whole number"},
        {"matches=2.5", "matches=2.5: expected a whole number"},
        {"team=1e10", "team=1e10: expected a team number from 0 to 36"},
        {"team=37", "team=37: expected a team number"},
        {"dive=5", "dive=5: expected 0, 1, 2 or random"},
        {"retry=maybe", "retry=maybe: expected yes or no"},
        {"tutorial=miss9", "tutorial=miss9: expected miss1"},
        {"ads=sometimes", "ads=sometimes: expected complete or skip"},
        {"hold=1e9", "hold=1e9: expected seconds from 0 to 10"},
        {"hold=-1", "hold=-1: expected seconds"},
        {"hold=inf", "hold=inf: expected seconds"},
        {"aim=1", "aim=1: expected X:Y"},
        {"aim=1:2:3", "aim=1:2:3: expected X:Y"},
        {"aim=nan:1", "aim=nan:1: expected X:Y"},
        {"curve=0.5:0.5:0.5:1.5", "curve=0.5:0.5:0.5:1.5: expected MX:MY:TX:TY"},
        {"mode=quick,,matches=2", "an entry has no key"},
        {"mode=quick,mode=career", "'mode' is given twice"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.autoplay);
        const auto r = ParseCommandLine({"--autoplay", c.autoplay});
        // Needs its own branch: searching for an empty text succeeds in any string, so an
        // unexpected error would pass the check below.
        if (*c.says == '\0') {
            EXPECT_EQ(r.error, "");
            EXPECT_TRUE(r.options.autoplayEnabled);
        } else {
            EXPECT_NE(r.error.find(c.says), std::string::npos) << r.error;
        }
    }
}

// A null driver stands for none being named, and the hint then opens with general words instead of
// the variable's setting.
TEST(DisplayHintTest, NeverSuggestsTheDriverThatJustFailed) {
    const struct {
        const char* driver;
        const char* says;
        bool suggestsOffscreen;
    } cases[] = {
        {nullptr, "No display to draw on: run with --headless", true},
        {"x11", "SDL_VIDEODRIVER=x11 could not draw: run with --headless", true},
        {"offscreen", "needs EGL and Mesa", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.driver ? c.driver : "unset");
        const std::string hint = app::NoDisplayHint(c.driver);
        EXPECT_NE(hint.find(c.says), std::string::npos) << hint;
        // Compares found or not found with what the case expects, so the suggestion is checked for
        // being absent as well as present. For offscreen it must be absent, as that is the driver
        // that failed.
        EXPECT_EQ(hint.find("or with SDL_VIDEODRIVER=offscreen") != std::string::npos, c.suggestsOffscreen)
            << hint;
    }
}

}  // namespace
