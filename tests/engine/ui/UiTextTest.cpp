/*
 * Checks the path of a label's text from tagged string to placed lines: tags become bold and plain
 * spans, bytes become code points, spans are wrapped and measured into lines, and alignment turns
 * the leftover space into offsets. The first tests call these steps directly; the later ones go
 * through Text components on a canvas, or swap the font files to see the built-in font take over.
 * Expected wrapping is mostly worked out from measured widths instead of fixed numbers, so it does
 * not hang on one font's exact metrics. Font files are a shared setting, so a test that changes
 * them must restore them.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/UiFont.h"
#include "engine/ui/UiFontAtlas.h"
#include "tests/BadDataFiles.h"
#include "tests/engine/ui/UiTestSupport.h"

using namespace engine;

namespace {

TEST(UiRichText, ParsesBoldTagsAndToleratesBrokenOnes) {
    // The rules behind the rows: tags match in either case, nested tags are counted, a closing tag
    // without an opening one is dropped, and other or unfinished tags stay as text. Empty spans
    // vanish and neighbours of equal weight merge. In the nested row the first closing tag only
    // goes from depth two to one, so " still" remains bold.
    const struct {
        const char* input;
        std::vector<TextSpan> expected;
    } cases[] = {
        {"plain", {{"plain", false}}},
        {"a <b>bold</b> c", {{"a ", false}, {"bold", true}, {" c", false}}},
        {"<B>Up</B>", {{"Up", true}}},
        {"<b>never closed", {{"never closed", true}}},
        {"closed</b> early", {{"closed early", false}}},
        {"<b><b>deep</b> still</b> out", {{"deep still", true}, {" out", false}}},
        {"a < b <i>x</i>", {{"a < b <i>x</i>", false}}},
        {"<b></b>", {}},
        {"</b></b><b>", {}},
        {"tail <b", {{"tail <b", false}}},
        {"<b>GOAL!</b><b> Again</b>", {{"GOAL! Again", true}}},
    };
    for (const auto& c : cases) EXPECT_EQ(RichText::Parse(c.input), c.expected) << c.input;
    EXPECT_EQ(RichText::StripTags("There is a new <b>substitution</b>. "), "There is a new substitution. ");
}

TEST(UiRichText, DecodesUtf8AndMarksBrokenBytes) {
    // The two accented letters take two bytes each in UTF-8 but must come out as one code point
    // each.
    EXPECT_EQ(DecodeUtf8("Müller Şahin"), (std::vector<char32_t>{U'M', U'ü', U'l', U'l', U'e', U'r', U' ',
                                                                 U'Ş', U'a', U'h', U'i', U'n'}));
    // 0xC3 opens a two-byte sequence that the string ends before finishing, so one replacement
    // character stands for it.
    EXPECT_EQ(DecodeUtf8("a\xC3"), (std::vector<char32_t>{U'a', 0xFFFD}));
    // 0xFF cannot occur in UTF-8, and the letter after it must survive. The literal is split
    // because b is a hex digit and would otherwise be read as part of the escape.
    EXPECT_EQ(DecodeUtf8("\xFF"
                         "b"),
              (std::vector<char32_t>{0xFFFD, U'b'}));
}

// Narrows each code point to a char, so it suits ASCII text only.
std::string LineText(const TextLine& line) {
    std::string s;
    for (const TextGlyph& g : line.glyphs) s += static_cast<char>(g.codepoint);
    return s;
}

// Measures in the regular face with wrapping and truncation off, which gives the width a text
// would need on a single line.
float WidthOf(const std::string& text, float size) {
    TextLayoutSettings s;
    s.fontSize = size;
    s.wrap = false;
    s.truncate = false;
    return TextLayout::Build({{text, false}}, s).width;
}

TEST(UiTextLayout, WrapsAtSpacesWithinTheWidth) {
    const std::string text = "The keeper dives the wrong way and the ball rolls into the corner of the net";
    for (float width : {120.0f, 200.0f, 333.0f, 1000.0f}) {
        TextLayoutSettings s;
        s.fontSize = 20.0f;
        s.width = width;
        s.truncate = false;
        const TextLayout layout = TextLayout::Build({{text, false}}, s);
        std::string joined;
        for (size_t i = 0; i < layout.lines.size(); ++i) {
            const TextLine& line = layout.lines[i];
            // The small allowance covers rounding from adding up float glyph widths.
            EXPECT_LE(line.width, width + 1e-3f) << "width " << width << " line " << i;
            const std::string t = LineText(line);
            // Nothing is put between the lines, so the space at a break must still be among a
            // line's glyphs for the joined text to match.
            joined += t;
            // Greedy: the next line's first word would not have fitted on this one.
            if (i + 1 < layout.lines.size()) {
                std::string next = LineText(layout.lines[i + 1]);
                next = next.substr(0, next.find(' '));
                // The line keeps its trailing space, so adding the next word gives exactly the
                // longer line that the wrapping had to refuse.
                EXPECT_GT(WidthOf(t + next, 20.0f), width) << "width " << width << " line " << i;
            }
        }
        EXPECT_EQ(joined, text) << "no letters lost or added at width " << width;
        EXPECT_FALSE(layout.brokeWords);
        // One line is expected exactly when the unwrapped text fits the width, which rules out
        // both needless and missing breaks.
        EXPECT_EQ(layout.lines.size() == 1, width >= WidthOf(text, 20.0f));
    }
}

TEST(UiTextLayout, BreaksLongWordsNewlinesAndTruncates) {
    TextLayoutSettings s;
    s.fontSize = 20.0f;
    s.width = 60.0f;
    s.truncate = false;
    // There is no space to wrap at, so the word must be split between letters, and brokeWords
    // reports it.
    const TextLayout word = TextLayout::Build({{"Supercalifragilistic", false}}, s);
    EXPECT_TRUE(word.brokeWords);
    EXPECT_GT(word.lines.size(), 1u);
    for (const TextLine& l : word.lines) EXPECT_LE(l.width, 60.0f + 1e-3f);

    s.width = 1000.0f;
    // At this width only newlines break the text, and the empty line between the two in a row
    // counts: one, two, empty, four.
    EXPECT_EQ(TextLayout::Build({{"one\ntwo\n\nfour", false}}, s).lines.size(), 4u);

    // Ten lines in a box two and a half lines high keep two when truncating.
    const std::string ten = "1\n2\n3\n4\n5\n6\n7\n8\n9\n10";
    // The font's line height is per unit of size, hence the factor 20. A third line would need 3
    // line heights where 2.5 are available; without truncation the box height does not limit the
    // lines.
    s.height = 2.5f * UiFont::Get(false).lineHeight() * 20.0f;
    EXPECT_EQ(TextLayout::Build({{ten, false}}, s).lines.size(), 10u);
    s.truncate = true;
    const TextLayout cut = TextLayout::Build({{ten, false}}, s);
    EXPECT_EQ(cut.lines.size(), 2u);
    EXPECT_TRUE(cut.truncated);

    // Bold runs are measured with the bold face.
    s.truncate = false;
    EXPECT_GT(TextLayout::Build(RichText::Parse("<b>Wide words</b>"), s).width,
              TextLayout::Build(RichText::Parse("Wide words"), s).width);
}

TEST(UiTextLayout, AlignmentPlacesLinesInTheRectangle) {
    TextLayout layout;
    layout.height = 40.0f;
    TextLine line;
    line.width = 60.0f;
    const float x[] = {0.0f, 20.0f, 40.0f};  // left, centre, right in a 100 x 100 box
    const float y[] = {0.0f, 30.0f, 60.0f};  // upper, middle, lower
    for (int i = 0; i < 9; ++i) {
        // Relies on the anchors being numbered row by row from the upper left: 5 is column 2 and
        // row 1, so x is 40 and y is 30.
        const auto anchor = static_cast<TextAnchor>(i);
        EXPECT_FLOAT_EQ(layout.LineOffsetX(line, anchor, 100.0f), x[i % 3]) << i;
        EXPECT_FLOAT_EQ(layout.TopOffset(anchor, 100.0f), y[i / 3]) << i;
    }
}

using UiText = uitest::UiFixture;

TEST_F(UiText, BestFitPicksTheLargestSizeThatFits) {
    GameObject* canvas = UiFactory::CreateCanvas("Canvas");
    Text* label = UiFactory::CreateText("Label", &canvas->transform(),
                                        "A long commentary line that must fit into a small box", 30.0f);
    label->rectTransform()->SetSizeDelta({200.0f, 60.0f});
    label->SetResizeTextForBestFit(true);
    label->SetResizeTextMinSize(8);
    label->SetResizeTextMaxSize(40);
    const TextLayout& fitted = label->Layout();
    EXPECT_GE(fitted.fontSize, 8.0f);
    EXPECT_LT(fitted.fontSize, 30.0f);
    EXPECT_LE(fitted.height, 60.0f + 1e-3f);
    EXPECT_FALSE(fitted.truncated);
    // One size more would not fit.
    Text* bigger =
        UiFactory::CreateText("Bigger", &canvas->transform(), label->text(), fitted.fontSize + 1.0f);
    bigger->rectTransform()->SetSizeDelta({200.0f, 60.0f});
    // Lets the text run past the box, so the height is what it needs and not a cut-off one that
    // would seem to fit.
    bigger->SetVerticalOverflow(Text::VerticalOverflow::Overflow);
    EXPECT_GT(bigger->Layout().height, 60.0f);

    label->SetText("Hi");
    // Short text grows to the maximum of 40, past the 30 the label was created with.
    EXPECT_FLOAT_EQ(label->Layout().fontSize, 40.0f);
}

TEST_F(UiText, LayoutIsTheSameOnPhoneAndTabletScreens) {
    const std::string text =
        "There is a <b>substitution</b>. Kovacs exiting. The player who entering is Haddad";
    std::vector<std::vector<float>> runs;
    for (auto [w, h] : {std::pair{1280, 720}, std::pair{2340, 1080}, std::pair{2048, 1536}}) {
        Screen::SetSize(w, h, 300.0f);
        GameObject* canvas = UiFactory::CreateCanvas("Canvas");
        Text* label = UiFactory::CreateText("Label", &canvas->transform(), text, 22.0f);
        label->rectTransform()->SetSizeDelta({260.0f, 200.0f});
        std::vector<float> starts;
        // Despite the vector's name this is where a line ends: its first glyph's x plus its width.
        // It needs a glyph in each line, which holds as the text has no empty lines.
        for (const TextLine& l : label->Layout().lines) starts.push_back(l.glyphs.front().x + l.width);
        runs.push_back(starts);
        Destroy(canvas);
        eng.Step(1);
    }
    // With fewer lines there would be little wrapping to compare.
    EXPECT_GT(runs[0].size(), 2u);
    for (size_t i = 1; i < runs.size(); ++i) {
        // Stops on a different line count, since the loop below indexes both runs by the first
        // one's size.
        ASSERT_EQ(runs[i].size(), runs[0].size());
        for (size_t k = 0; k < runs[0].size(); ++k) EXPECT_NEAR(runs[i][k], runs[0][k], 1e-3f);
    }
}

// Restores the real font files after a test points the UI elsewhere.
class UiFontFallback : public uitest::UiFixture {
protected:
    // Done in the destructor so that it also happens when an ASSERT leaves the test early.
    ~UiFontFallback() override {
        UiFont::SetFontFiles(UiFont::DefaultPath(false), UiFont::DefaultPath(true));
    }
};

TEST_F(UiFontFallback, MissingOrBrokenFontFilesFallBackToTheBuiltInFont) {
    const std::string broken = ::testing::TempDir() + "/ui_broken_font.ttf";
    // The temporary stream closes at the end of this statement, so the bytes are in the file
    // before the font is loaded.
    std::ofstream(broken) << "this is not a font";
    for (const std::string& path : {std::string("/nonexistent/DejaVuSans.ttf"), broken}) {
        UiFont::SetFontFiles(path, path);
        EXPECT_FALSE(UiFont::Get(false).IsLoaded()) << path;
        TextLayoutSettings s;
        s.fontSize = 13.0f;
        s.width = 70.0f;
        s.truncate = false;
        // Ten fixed-width letters per line at 13 units, 7 units each.
        const TextLayout layout = TextLayout::Build({{"aaaa bbbb cccc", false}}, s);
        ASSERT_EQ(layout.lines.size(), 2u) << path;
        // Ten letters of 7 fill the 70 units, so the first line takes "aaaa bbbb", nine of them or
        // 63 units. The space after it is not counted in the width, and "cccc" goes to the second
        // line.
        EXPECT_FLOAT_EQ(layout.lines[0].width, 9 * 7.0f);

        // Made after the font files were switched, so it meets the fallback too. Asking for a bold
        // face at 40 must still yield a usable font.
        UiFontAtlas atlas;
        EXPECT_TRUE(atlas.UsesBuiltInFont());
        EXPECT_NE(atlas.FaceFor(true, 40.0f).font, nullptr);
        EXPECT_FALSE(atlas.Update()) << "no endless rebaking for sizes that cannot be baked";
    }
    std::remove(broken.c_str());
}

TEST_F(UiFontFallback, EveryKindOfBadFontFileFallsBackToTheBuiltInFont) {
    const std::string good = testdata::ReadText(UiFont::DefaultPath(false));
    // Makes sure a real font was read and that keeping 400 bytes of it is a true cut.
    ASSERT_GT(good.size(), 1000u);
    auto kinds = testdata::BadDataFiles();
    // The font reader follows every offset in the file: a file cut just past its table list.
    kinds.push_back({"cut after its table list", [](const std::filesystem::path& p, const std::string& font) {
                         testdata::WriteText(p, font.substr(0, 400));
                         return true;
                     }});
    const std::filesystem::path folder = ::testing::TempDir() + "/ui-bad-fonts";
    for (const testdata::BadDataFile& bad : kinds) {
        SCOPED_TRACE(bad.kind);
        // Clears what the previous kind left at the path, so a failure belongs to the kind named
        // in the trace.
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        const std::filesystem::path path = folder / "font.ttf";
        // A kind that reports it could not be made is skipped, not failed.
        if (!bad.make(path, good)) continue;
        // Loads the file into a font of its own, leaving the shared font files as they are.
        const UiFont font(path.string());
        EXPECT_FALSE(font.IsLoaded());
    }
    std::filesystem::remove_all(folder);
}

}  // namespace
