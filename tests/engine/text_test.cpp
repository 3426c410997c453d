/*
 * Checks how text becomes positioned glyphs: line breaking, alignment, shrinking, and marks for
 * what cannot be drawn. The layout tests work on the glyphs and ink that `layOut` returns, without
 * drawing them. The last tests cover the UTF-8 functions on their own and need no director.
 */
#include "engine/core/utf8.h"
#include "engine/engine_fixture.h"
#include "engine/text/text_layout.h"

namespace kelvaro {
namespace {

class TextTest : public EngineFixture {
protected:
    static TextLayout layOut(std::string_view text, const TextStyle& style) {
        return layOutText(director().getFonts(), text, style);
    }

    /// How many glyphs each line has, from the top.
    static std::vector<int> getLineLengths(const TextLayout& layout) {
        std::vector<int> lengths;
        for (std::size_t i = 0; i < layout.glyphs.size(); ++i) {
            if (i == 0 || layout.glyphs[i].pen.y != layout.glyphs[i - 1].pen.y) {
                lengths.push_back(0);
            }
            ++lengths.back();
        }
        return lengths;
    }
};

// A number moves to the next line whole unless it alone is too wide, as in {7, 3}. A full stop may
// not start a line, so it takes the character before it along; an opening bracket may not end one.
// Spaces at a break take no room, so seven digits still fit before three of them.
TEST_F(TextTest, LinesBreakByUnicodesRules) {
    // In 42 points at size 10 there is room for four Chinese characters, or seven digits.
    const std::vector<std::pair<std::string, std::vector<int>>> cases{
        {"111 222 3333", {6, 4}}, {"1111 2222", {4, 4}},    {"1\n22", {1, 2}},
        {"1234567890", {7, 3}},   {"一二三四五六", {4, 2}}, {"一二三四。五", {3, 3}},
        {"一二三「四」", {3, 3}}, {"1234567   8", {7, 1}}};
    for (const auto& [text, lengths] : cases) {
        EXPECT_EQ(getLineLengths(layOut(text, {.size = 10, .box = {42, 0}})), lengths) << text;
    }
}

TEST_F(TextTest, LinesAlignWithinTheirBox) {
    const auto inkOf = [](TextAlign align, VerticalAlign vertical) {
        return layOut("遊 ", {.box = {100, 60}, .align = align, .verticalAlign = vertical}).ink;
    };
    EXPECT_NEAR(inkOf(TextAlign::Left, VerticalAlign::Top).x, 0, 0.01);
    // The character is 12 wide and the trailing space does not count, so the ink starts at 100 -
    // 12 = 88.
    EXPECT_NEAR(inkOf(TextAlign::Right, VerticalAlign::Top).x, 88, 0.01);
    // At the top of a box 60 high, a character 12 high has its centre at 60 - 6 = 54.
    EXPECT_NEAR(inkOf(TextAlign::Left, VerticalAlign::Top).center().y, 54, 1);
    EXPECT_LT(distance(inkOf(TextAlign::Center, VerticalAlign::Center).center(), {50, 30}), 1);
}

TEST_F(TextTest, ShrinksOnlyAsFarAsItMust) {
    const std::string text = "The Grand Old Arcade by the Sea";
    EXPECT_EQ(layOut(text, {.size = 16, .maxWidth = 400}).fontSize, 16);
    EXPECT_NEAR(layOut(text, {.size = 16, .maxWidth = 100}).size.width, 100, 0.01);

    // 25 is the number of letters in the text, so nothing was cut: shrinking was enough.
    EXPECT_EQ(layOut(text, {.size = 16, .maxWidth = 200, .minSize = 10}).glyphs.size(), 25U);
    const TextLayout cut = layOut(text, {.size = 16, .maxWidth = 100, .minSize = 10});
    EXPECT_NEAR(cut.fontSize, 10.5, 0.5);
    EXPECT_LE(cut.size.width, 100.01);
    // At the smallest allowed size the text is still too wide, so it is shortened and ends in an
    // ellipsis.
    EXPECT_EQ(cut.glyphs.back().glyph.index, layOut("…", {}).glyphs[0].glyph.index);

    // With a box the text may use a second line, so it has to shrink less than on one line of the
    // same width.
    const TextLayout boxed = layOut(text, {.size = 16, .box = {100, 30}});
    EXPECT_EQ(getLineLengths(boxed).size(), 2U);
    EXPECT_GE(boxed.fontSize, 11);
    EXPECT_GE(boxed.ink.y, 0);
    EXPECT_LE(boxed.ink.x + boxed.ink.width, 100);
}

TEST_F(TextTest, BadBytesAndUnknownCharactersDrawAMark) {
    // A byte that is never valid in UTF-8, and a private-use character the fonts do not have.
    for (const char* text : {"\xFF", "\U0010FFFD"}) {
        const TextLayout layout = layOut(text, {});
        ASSERT_EQ(layout.glyphs.size(), 1U);
        EXPECT_GT(director().getFonts().rasterize(layout.glyphs[0].glyph, 20).width, 0);
    }
}

TEST_F(TextTest, WithoutFontFilesTextIsBlank) {
    // One font file is unreadable and the other is absent. The layout below still has to wrap and
    // shrink, and must come to an end without any glyphs.
    data.write("Arial-BoldMT.ttf", "no font");
    Fonts fonts(Files(data.getPath(), data.getPath()));
    EXPECT_TRUE(layOutText(fonts, "Hi 遊", {.box = {10, 10}, .maxWidth = 5}).glyphs.empty());
    EXPECT_EQ(fonts.rasterize(fonts.getGlyph('A'), 20).width, 0);
}

TEST(Utf8Test, EveryInvalidByteBecomesAReplacementMark) {
    EXPECT_EQ(decodeUtf8("aé遊😀"), U"aé遊😀");
    // In order: a lone continuation byte, a character cut short, an overlong slash, a surrogate, a
    // value above U+10FFFF, and a lead byte UTF-8 does not allow.
    const std::vector<std::string> invalid{"\x80",         "\xE9\x81",         "\xC0\xAF",
                                           "\xED\xA0\x80", "\xF4\x90\x80\x80", "\xF8\x88\x80\x80"};
    for (const std::string& bytes : invalid) {
        // One mark for each byte, not for each sequence, and the valid "z" that follows must not
        // be swallowed.
        const std::u32string marks(bytes.size(), U'\uFFFD');
        EXPECT_EQ(decodeUtf8(bytes), marks);
        EXPECT_EQ(decodeUtf8(bytes + "z"), marks + U"z");
    }
}

TEST(Utf8Test, CutsBetweenCharacters) {
    // The index is the byte limit. The characters take 1, 3 and 4 bytes, so a limit of 3 keeps
    // just "a", 4 adds the second, and only 8 keeps all three.
    const std::vector<std::string> kept{"", "a", "a", "a", "a遊", "a遊", "a遊", "a遊", "a遊😀"};
    for (std::size_t bytes = 0; bytes < kept.size(); ++bytes) {
        EXPECT_EQ(cutUtf8("a遊😀", bytes), kept[bytes]);
    }
}

} // namespace
} // namespace kelvaro
