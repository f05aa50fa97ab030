/*
 * Checks text from bytes to glyphs: UTF-8 decoding, tags, line wrapping, typefaces and translated
 * terms. Lines boils a layout down to a string, so that most wrapping and tag cases are plain
 * string comparisons. The term test writes its own language files before a label asks for them.
 */
#include "engine/text/Localization.h"
#include "engine/text/TextLayout.h"
#include "engine/text/Typeface.h"
#include "engine/text/Utf8.h"
#include "engine/ui/Label.h"
#include "tests/support/EngineTest.h"

namespace saltmarrow {
namespace {

using TextTest = EngineTest;

// The characters as set at size 10, with "|" between the lines.
std::string Lines(std::string_view text, float width = 10000)
{
    const TextLayout layout(text, {.size = 10}, width);
    std::u32string shown;
    int line = 0;
    for (const TextLayout::Glyph& glyph : layout.Glyphs()) {
        // A bar marks a change of line between neighbouring glyphs, so an empty line shows only
        // because its newline has a glyph there. Such glyphs have no face and print nothing.
        if (std::exchange(line, glyph.line) != glyph.line)
            shown += '|';
        if (glyph.face)
            shown += glyph.code;
    }
    return EncodeUtf8(shown);
}

TEST_F(TextTest, BadUtf8IsReplacedAndTheRestKept)
{
    EXPECT_EQ(EncodeUtf8(DecodeUtf8("aé海🌴")), "aé海🌴");
    // A lead byte without its continuation costs one replacement and spares the z after it. The
    // bytes of the overlong pair are replaced singly, as is the cut-off lead byte at the end.
    EXPECT_TRUE(DecodeUtf8("\xc3z\xc0\x80\xe6") == U"\ufffdz\ufffd\ufffd\ufffd");
}

TEST_F(TextTest, WrapsAtBlanksAndBetweenIdeographsButNeverBeforeAStop)
{
    EXPECT_EQ(Lines("mast and sail", 50), "mast and |sail");
    EXPECT_EQ(Lines("a\n\nb<br>c"), "a||b|c");
    EXPECT_EQ(Lines("海賊船海賊", 31), "海賊船|海賊");
    // Three ideographs of 10 fit into 31, but the stop would then open the second line, so the
    // ideograph before it moves down too.
    EXPECT_EQ(Lines("海賊船。海", 31), "海賊|船。海");
    // Even with no width a line takes one character, so the layout moves on.
    EXPECT_EQ(Lines("abc", 0), "a|b|c");
}

TEST_F(TextTest, OnlyWellFormedTagsAreTakenOut)
{
    EXPECT_EQ(Lines("<b>a</b><color=#1078FC>b</color></s>"), "ab");
    EXPECT_EQ(Lines("<noparse><b></noparse><b>x"), "<b>x");
    for (const char* text : {"1 < 2 > 0", "<ship>", "<color=#12>a", "<size=>a", "<size=nan>a", "a<", "<>"})
        EXPECT_EQ(Lines(text), text);
}

TEST_F(TextTest, TagsNestAndIndentsHoldForWrappedLines)
{
    // The size closes before the link opened inside it, and neither disturbs the other. Tags leave
    // no glyphs, so indices 0 to 2 are x, y and z.
    const TextLayout layout("<size=+2><link=\"a=b\">x</size>y</link>z", {.size = 10}, 100);
    const auto style = [&](int index) { return layout.StyleOf(layout.Glyphs()[index]); };
    EXPECT_EQ(style(0).size, 12);
    EXPECT_EQ(style(1).size, 10);
    EXPECT_EQ(style(1).link, "a=b");
    EXPECT_FALSE(style(2).link);

    // The margin takes 10 from both sides and the indent 15 more, which leaves 65: six ideographs
    // fit and the seventh starts the next line at 10 + 15.
    const TextLayout indented("<margin=1em><indent=15%>海賊船海賊船海", {.size = 10}, 100);
    EXPECT_EQ(indented.Glyphs().back().line, 1);
    EXPECT_FLOAT_EQ(indented.Glyphs().back().x, 25);
}

// A face is measured and drawn at different sizes, whichever came last.
TEST_F(TextTest, MeasuresAndGlyphsAreAlikeWhetherTheFaceLastDrewOrMeasured)
{
    const std::string pattern = "M PLUS 2:weight=205";
    Typeface measured(pattern), drawn(pattern);
    const float advance = measured.Advance('Q');
    const float kerning = measured.Kerning('T', 'o');
    const GlyphMask mask = drawn.Mask('g', 20);

    const GlyphMask& maskAfterMeasuring = measured.Mask('g', 20);
    EXPECT_EQ(drawn.Advance('Q'), advance);
    EXPECT_EQ(drawn.Kerning('T', 'o'), kerning);
    EXPECT_EQ(std::tuple(maskAfterMeasuring.left, maskAfterMeasuring.top, maskAfterMeasuring.width),
              std::tuple(mask.left, mask.top, mask.width));
    EXPECT_EQ(maskAfterMeasuring.coverage, mask.coverage);
}

TEST_F(TextTest, FontsFallBackAndKern)
{
    // Faces are compared by address, which tells whether two characters are served by the same
    // one.
    Typeface& bold = Typeface::For(Font::Bold, 'A');
    EXPECT_NE(&Typeface::For(Font::Bold, U'한'), &bold);
    EXPECT_EQ(&Typeface::For(Font::Medium, U'한'), &Typeface::For(Font::Universal, 'A'));
    // Japanese shares only the second of these.
    EXPECT_EQ(&Typeface::For(Font::Bold, U'确'), &Typeface::For(Font::Bold, U'定'));
    EXPECT_LT(bold.Kerning('A', 'V'), -0.01f);
    EXPECT_NEAR(bold.Kerning('H', 'H'), 0, 0.005f);
}

TEST_F(TextTest, TermsFollowTheLanguageAndFallBackOnEnglish)
{
    WriteResource("Text/en/test.json", R"({"Test/ship": "Ship", "Test/rum": "Rum"})");
    WriteResource("Text/xx/test.json", R"({"Test/ship": "Schiff"})");
    const auto label = SceneObject::CreateUI("Label")->AddComponent<Label>();
    label->SetTerm("Test/ship");
    int changes = 0;
    Localization::OnLocalize().Add([&] { ++changes; });
    EXPECT_EQ(label->Text(), "Ship");

    Localization::SetLanguage("xx");
    EXPECT_EQ(label->Text(), "Schiff");
    EXPECT_EQ(Localization::Translate("Test/rum"), "Rum");
    EXPECT_EQ(Localization::Translate("Test/none"), "Test/none");
    EXPECT_THROW(Localization::SetLanguage("zz"), Error);
    Localization::SetHighlighting(true);
    EXPECT_EQ(label->Text(), "[Schiff]");
    // The change to xx and the highlighting count; the refused zz neither notifies nor replaces
    // the language.
    EXPECT_EQ(changes, 2);

    // Setting text by hand lets go of the term, so localizing again leaves it alone.
    label->SetText("Own");
    Localization::LocalizeAll();
    EXPECT_EQ(label->Text(), "Own");
}

} // namespace
} // namespace saltmarrow
