/*
 * Checks how a page address's query becomes command-line arguments, a list of refused keys and a
 * flag for sending events to the console. The second test feeds the arguments to the real parser.
 */
#include "app/PageArguments.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/CommandLine.h"

namespace {

using app::PageArguments;
using Strings = std::vector<std::string>;

TEST(PageArguments, AnAddressGivesTheFlagsThatChooseWhatIsPlayedAndRefusesPaths) {
    // Only the first equals sign parts key from value, so autoplay keeps its own. Keys are decoded
    // before they are judged: %64 is the letter d, so that spelling of data-dir is refused too.
    // The events key is accepted for console, which sets the flag and adds no argument, and
    // refused with a file path.
    const struct {
        const char* query;
        Strings args;
        Strings refused;
        bool console;
    } cases[] = {
        {"?seed=3&autoplay=mode=quick,matches=1&events=console",
         {"--seed", "3", "--autoplay", "mode=quick,matches=1"},
         {},
         true},
        {"", {}, {}, false},
        {"?", {}, {}, false},
        {"?offline&&scene=Menu", {"--offline", "--scene", "Menu"}, {}, false},
        // Percent-encoding and form spaces are undone; a lone '%' stays.
        {"?autoplay=mode%3Dquick%2Cmatches%3D2&scene=A+B%",
         {"--autoplay", "mode=quick,matches=2", "--scene", "A B%"},
         {},
         false},
        // A link must not choose where files are written or read.
        {"?data-dir=/data/other&screenshot=/data/save.dat&events=/data/save.dat&print-save&seed=4",
         {"--seed", "4"},
         {"data-dir", "screenshot", "events", "print-save"},
         false},
        {"?%64ata-dir=x", {}, {"data-dir"}, false},
        // A switch with a value or a valued key without one is not a flag of ours either.
        {"?offline=1&seed&headless&window=10x10", {}, {"offline", "seed", "headless", "window"}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.query);
        const PageArguments page = PageArguments::FromQuery(c.query);
        // Order counts in both lists, which follow the query from left to right.
        EXPECT_EQ(page.args, c.args);
        EXPECT_EQ(page.refused, c.refused);
        EXPECT_EQ(page.eventsToConsole, c.console);
    }
}

TEST(PageArguments, TheFlagsGoThroughTheCommandLinesOwnChecks) {
    const app::ParsedCommandLine good = app::ParseCommandLine(
        PageArguments::FromQuery("?seed=3&autoplay=mode=quick,matches=1&max-seconds=40").args);
    EXPECT_EQ(good.error, "");
    EXPECT_EQ(good.options.seed, 3u);
    EXPECT_EQ(good.options.autoplay.at("mode"), "quick");
    // The query reader passes the word through unchecked; the refusal comes from the parser.
    const app::ParsedCommandLine bad = app::ParseCommandLine(PageArguments::FromQuery("?seed=three").args);
    EXPECT_NE(bad.error, "");
}

}  // namespace
