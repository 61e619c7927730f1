#include <gtest/gtest.h>

#include "app/CommandLine.h"

namespace {

using app::ParseCommandLine;

TEST(CommandLineTest, GoodCommandLines) {
    const auto r = ParseCommandLine({"--headless", "--seed", "42", "--data-dir=/tmp/x", "--events", "e.jsonl",
                                     "--autoplay", "mode=menu,aim=0.2:0.8,retry", "--max-seconds", "2.5",
                                     "--offline", "--screenshot", "s.png", "--screenshot-frame=30", "--scene", "Demo"});
    ASSERT_EQ(r.error, "");
    const app::LaunchOptions& o = r.options;
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.seed, 42u);
    EXPECT_EQ(o.dataDir, "/tmp/x");
    EXPECT_EQ(o.eventsFile, "e.jsonl");
    EXPECT_TRUE(o.autoplayEnabled);
    EXPECT_EQ(o.autoplay.at("mode"), "menu");
    EXPECT_EQ(o.autoplay.at("aim"), "0.2:0.8");
    EXPECT_EQ(o.autoplay.at("retry"), "1");
    EXPECT_DOUBLE_EQ(*o.maxSeconds, 2.5);
    EXPECT_TRUE(o.offline);
    EXPECT_EQ(o.screenshotFile, "s.png");
    EXPECT_EQ(o.screenshotFrame, 30);
    EXPECT_EQ(o.scene, "Demo");
}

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
    EXPECT_FALSE(r.options.seed.has_value());
    EXPECT_FALSE(r.options.maxSeconds.has_value());
}

TEST(CommandLineTest, BadCommandLinesSayWhatIsWrong) {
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
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args[0]);
        const auto r = ParseCommandLine(c.args);
        EXPECT_NE(r.error.find(c.mentions), std::string::npos) << r.error;
    }
}

}  // namespace
