/*
 * Checks how text is broken into lines, how markup is stripped and split into spans, and how
 * damaged picture data is refused. The line tests turn a finished layout back into a string, so an
 * expectation reads as the text itself.
 */
#include "platform/base/Strings.h"
#include "platform/render/Sprite.h"
#include "platform/render/TextLayout.h"
#include "support/stage/StageTest.h"

namespace {

using TextTest = StageTest;

/// The text with a bar at each line break, when a line holds four Chinese characters.
std::string Broken(std::string_view text) {
    const TextLayout layout = TextLayout::Make(Markup::Parse(text), {.size = 25}, 100, true);
    std::u32string lines;
    for (std::size_t i = 0; i < layout.glyphs.size(); ++i) {
        // A break shows only as a change of height between neighbouring glyphs; the first glyph
        // has no neighbour before it.
        lines += i > 0 && layout.glyphs[i].origin.y != layout.glyphs[i - 1].origin.y ? U"|" : U"";
        lines += layout.glyphs[i].character;
    }
    return Strings::Encode(lines);
}

} // namespace

TEST_F(TextTest, BreaksChineseAnywhereButKeepsPunctuationAndWords) {
    EXPECT_EQ(Broken("一二三四五六"), "一二三四|五六");
    // The comma may not open a line, so 四 moves down with it although four characters would have
    // fitted.
    EXPECT_EQ(Broken("一二三四，五"), "一二三|四，五");
    EXPECT_EQ(Broken("一二三「四」"), "一二三|「四」");
    EXPECT_EQ(Broken("一二三12345"), "一二三|12345");
    EXPECT_EQ(Broken("一\n二"), "一\n|二");
}

TEST(Markup, KnownTagsVanishEvenWhenBrokenAndOthersStay) {
    EXPECT_EQ(Markup::Strip("[align=center]甲[align=center][/align=center][align]乙"), "甲乙");
    EXPECT_EQ(Markup::Strip("[战士] 1<2 [color"), "[战士] 1<2 [color");

    // Four spans: a is red, b red and bold, c bold only, d plain.
    const auto spans = Markup::Parse("<color=#ff0000>a[b]b</color>c[/b]d");
    ASSERT_EQ(spans.size(), 4U);
    EXPECT_EQ(spans[1].color, Color::Hex(0xFF0000));
    EXPECT_TRUE(spans[2].bold && !spans[2].color);
    EXPECT_FALSE(spans[3].bold);
}

TEST_F(TextTest, ADamagedPictureIsAnErrorToCatch) {
    const std::string png = Sprite::Load("test/coin").Bytes();
    EXPECT_EQ(Sprite::FromBytes("coin", png).Size(), (Vec2{160, 160}));
    for (const std::string& bytes : {std::string(), std::string("<html>"), png.substr(0, 200)}) {
        EXPECT_THROW(Sprite::FromBytes("bad", bytes), std::runtime_error);
    }
    EXPECT_FALSE(Sprite::Load("test/Gallery.xml"));
}
