/*
 * Checks how a label turns marked-up text into characters, lines and a size, and how it draws
 * them. The markup tests call the parser alone; most others build a label through Make(), which
 * leaves it inactive, and read its measurements without running a frame. Tests that look at pixels
 * must first activate the label and step. Many expected numbers rest on one measure: a line at the
 * default font size is 40 high.
 */
#include "engine/gui/label.h"

#include <algorithm>

#include "engine/base/format.h"
#include "engine/gui/text/font_face.h"
#include "engine/gui/text/markup.h"
#include "engine/gui/typewriter.h"
#include "engine/io/files.h"
#include "engine/scene/prefab_xml.h"
#include "support/harness.h"
#include "support/test_atlas.h"

namespace wm::test {
namespace {

constexpr const char* kSentence = "The quick brown fox jumps over the lazy dog";

class Labels : public GuiTest {
protected:
    // The text goes in through SetText rather than the attributes, so it needs no XML escaping and
    // a leading @ is not taken for a key.
    Handle<Label> Make(std::string_view attributes, std::string text = kSentence) {
        const Handle<Label> label = Build(Format(R"(<Label active="false" {0}/>)", attributes))->Get<Label>();
        label->SetText(std::move(text));
        return label;
    }
};

TEST(Markup, KnownTagsVanishAndAllElseIsText) {
    // A surplus [-] vanishes like a matched one, while five digits, letters past f or a missing
    // bracket leave a tag as text. In broken UTF-8 a lead byte and the bytes after it that
    // continue it give one replacement character, and stray continuation bytes give one each.
    const std::pair<const char*, const char*> cases[] = {
        {"[ff0000]red[-] [00FF0080]faint[-][-]", "red faint"},
        {"[b][i][u]x[/u][/i][/b][url=a:1]y[/url]", "xy"},
        {"[Guild] [12345] [gggggg] [] [ff0000", "[Guild] [12345] [gggggg] [] [ff0000"},
        {"[[ff0000]Ann[-]]", "[Ann]"},
        {"a\xFF"
         "b\xE4\xB8",
         "a\uFFFDb\uFFFD"},
        {"\xC0\xAFx\xED\xA0\x80y\x80\x80z\xE4\xB8x", "\uFFFDx\uFFFDy\uFFFD\uFFFDz\uFFFDx"},
    };
    for (const auto& [text, shown] : cases) {
        EXPECT_EQ(Markup::Strip(text), shown);
        // Escaped text must parse to as many characters as the raw text does with markup off, so
        // no tag in it takes effect and nothing is added.
        EXPECT_EQ(Markup::Parse(Markup::Escape(text)).characters.size(),
                  Markup::Parse(text, false).characters.size());
    }
    // The literal is split after \xFF because a hex escape runs on through every hex digit, and
    // the b would join it.
    EXPECT_EQ(Markup::Parse("[url=a\xFF"
                            "b]y[/url]")
                  .links.at(0),
              "a\uFFFDb");
}

TEST(Markup, ColoursNest) {
    // Each [-] returns to the colour outside: b is blue with alpha 0 from its eight digits, c is
    // red again, and d has no colour of its own.
    const auto characters = Markup::Parse("[ff0000]a[0000ff00]b[-]c[-]d").characters;
    EXPECT_EQ(characters.at(1).color, (Color{0, 0, 1, 0}));
    EXPECT_EQ(characters.at(2).color, (Color{1, 0, 0, 1}));
    EXPECT_FALSE(characters.at(3).color);
}

TEST_F(Labels, SizeFollowsTheTextAtOnceEvenWhileInactive) {
    const Handle<Label> free = Make("");
    EXPECT_EQ(free->Size(), Vec2(free->MeasureWidth(kSentence), 40));
    // The newline at the end opens a third, empty line: 3 * 40 = 120. The widest line sets the
    // width.
    free->SetText("a\nb\n");
    EXPECT_EQ(free->Size(), Vec2(free->MeasureWidth("b"), 120));

    const Handle<Label> tall = Make(R"(size="300 10" overflow="ResizeHeight" spacing="0 5")");
    EXPECT_EQ(tall->Size(), Vec2(300, 3 * 40 + 2 * 5));
    // On one line the gaps of 5 between lines go too, so 130 becomes 40.
    tall->SetWidth(2000);
    EXPECT_EQ(tall->Height(), 40);

    const Handle<Label> bubble = Make(R"(overflow="ResizeFreely" maxWidth="400")");
    EXPECT_EQ(bubble->LineCount(), 2);
    // Once wrapped, the label is as wide as its longest line, not as wide as it was allowed to be.
    EXPECT_LT(bubble->Width(), 400);
}

TEST_F(Labels, TooMuchTextShrinksWrapsOrIsCutOff) {
    struct Case {
        const char* attributes;
        const char* text;
        int lines;
        bool shrunk;
        bool cutOff;
    };
    // A lone line keeps its 40 in a box 32 high, so "Fits" is not shrunk. By default a word too
    // wide shrinks, and under Clamp it breaks. Shrinking has a floor, so the box of 60 by 20 still
    // cuts text off. In a width of 100 three Chinese characters fit, but a full stop may not begin
    // a line: 世 moves down with it, giving 你好, 世。界 and 再.
    const Case cases[] = {
        {R"(size="200 32")", "Fits", 1, false, false},
        {R"(size="400 32")", kSentence, 1, true, false},
        {R"(size="150 200")", "Unbreakable", 1, true, false},
        {R"(size="400 200" maxLines="1")", kSentence, 1, true, false},
        {R"(size="60 20")", kSentence, 1, true, true},
        {R"(size="300 80" overflow="Clamp")", kSentence, 2, false, true},
        {R"(size="150 200" overflow="Clamp")", "Unbreakable", 2, false, false},
        {R"(width="100")", "你好世界再见", 2, false, false},
        {R"(width="100")", "你好世。界再", 3, false, false},
    };
    for (const Case& one : cases) {
        SCOPED_TRACE(Format("{0} {1}", one.attributes, one.text));
        const Handle<Label> label = Make(one.attributes, one.text);
        EXPECT_EQ(label->LineCount(), one.lines);
        EXPECT_EQ(label->LineHeight() < 40, one.shrunk);
        EXPECT_EQ(label->IsCutOff(), one.cutOff);
        EXPECT_LE(label->PrintedSize().x, label->Size().x + 1);
    }
}

// What a list measures a row by where the text has not been laid out: never less than the text then takes.
TEST_F(Labels, ALabelHeldToOneLineTellsTheMostItTakesWithoutItsText) {
    const char* const texts[] = {"",
                                 "Lv.12",
                                 "12:30:05",
                                 kSentence,
                                 "\U0001F600\U0001F43E",
                                 "你好世界再见你好世界再见",
                                 "W                    ",
                                 "WWWWWWWWWWWWWWWWWWWW",
                                 "a\nb\nc"};
    const char* const held[] = {
        R"(overflow="ResizeFreely" maxWidth="200" maxLines="1")",
        R"(overflow="ResizeFreely" maxWidth="128" maxLines="1" fontSize="32" spacing="3 9")",
        R"(overflow="ResizeHeight" width="300" maxLines="1")",
        R"(size="300 60" overflow="Clamp" maxLines="1")",
        R"(width="250" maxLines="1")",
    };
    for (const char* attributes : held) {
        const Handle<Label> label = Make(attributes);
        // Asked once, while the label holds the sentence, and then held against every other text,
        // so the answer may not depend on the text at hand.
        const std::optional<Vec2> most = label->MostSize();
        ASSERT_TRUE(most) << attributes;
        for (const char* text : texts) {
            SCOPED_TRACE(Format("{0} {1}", attributes, text));
            label->SetText(text);
            EXPECT_LE(label->Size().x, most->x);
            EXPECT_LE(label->Size().y, most->y);
        }
    }
    // These give no bound, so a caller must be ready for an empty answer. The third differs from
    // the first row above only in its width, 100 for 200.
    const char* const told[] = {R"(overflow="ResizeFreely")", R"(overflow="ResizeFreely" maxWidth="200")",
                                R"(overflow="ResizeFreely" maxWidth="100" maxLines="1")",
                                R"(overflow="ResizeHeight" width="300" maxLines="2")"};
    for (const char* attributes : told) {
        EXPECT_FALSE(Make(attributes)->MostSize()) << attributes;
    }
}

TEST_F(Labels, CaretsAndLinksAreFoundWhereTheyAreDrawn) {
    const Handle<Label> label = Make(R"(at="100 50" width="300" pivot="TopRight")",
                                     "The quick brown fox [url=pet:7]jumps[/url] over");
    // There is one more caret than there are characters, as the last stands after the end of the
    // text.
    for (int index = 0; index <= label->CharacterCount(); ++index) {
        EXPECT_EQ(label->CaretIndexAt(label->CaretPosition(index)), index);
    }
    // Tags take no index: "jumps" holds characters 20 to 24, so 22 is inside the link and 17 is in
    // "fox". Carets are in the label's own space and LinkAt takes a point outside it, hence the
    // label's place is added.
    EXPECT_EQ(label->LinkAt(Vec2(100, 50) + label->CaretPosition(22)), "pet:7");
    EXPECT_EQ(label->LinkAt(Vec2(100, 50) + label->CaretPosition(17)), "");
}

TEST_F(Labels, KeysAreLookedUpForEachCopyAndNeverInTextFromCode) {
    const Ref<Prefab> prefab = ParsePrefab(R"(<Label text="@Greeting"/>)");
    std::string greeting = "Hello";
    // Holds greeting by reference, so the change below is seen by the next lookup.
    Localiser::Set([&](const std::string&) { return greeting; });
    const Handle<Node> first = prefab->Instantiate(Root());
    EXPECT_EQ(TextOf(first), "Hello");
    greeting = "Welcome";
    EXPECT_EQ(TextOf(first->Clone(Root())), "Welcome");

    // Text set from code replaces the key, so the clone shows it as it stands and looks nothing
    // up.
    first->Get<Label>()->SetText("@Greeting");
    EXPECT_EQ(TextOf(first->Clone(Root())), "@Greeting");
    EXPECT_EQ(TextOf(Build(R"(<Label text="@@home"/>)")), "@home");
}

TEST_F(Labels, ATypewriterFinishesOnceForEachText) {
    const Handle<Node> line = Build(R"(<Label><With class="Typewriter" charsPerSecond="10"/></Label>)");
    const Handle<Typewriter> typewriter = line->Get<Typewriter>();
    int finishes = 0;
    typewriter->onFinished.Add(nullptr, [&] { ++finishes; });

    // Ten digits at 10 a second take 1 second. Were the 11 characters of the tags typed too, it
    // would take 2.1 and not be done after the 1.9 run here.
    line->Get<Label>()->SetText("[ff0000]0123456789[-]");
    EXPECT_TRUE(typewriter->IsTyping());
    RunFor(0.9F);
    EXPECT_EQ(finishes, 0);
    RunFor(1);
    EXPECT_EQ(finishes, 1);

    line->Get<Label>()->SetText("Another");
    typewriter->Finish();
    EXPECT_FALSE(typewriter->IsTyping());
    // Typing "Another" would take 0.7 seconds, so this run would show a second finish coming after
    // the forced one.
    RunFor(1);
    EXPECT_EQ(finishes, 2);
}

TEST_F(Labels, AnEmojiIsDrawnInItsOwnColoursAndTheOutlinePassesItBy) {
    const std::string fonts = "/usr/share/fonts/truetype/";
    const auto font =
        MakeRef<Font>(std::vector{MakeRef<FontFace>(Files::Read(fonts + "quicksand/Quicksand-Bold.ttf")),
                                  MakeRef<FontFace>(Files::Read(fonts + "noto/NotoColorEmoji.ttf"))});
    EXPECT_TRUE(font->GlyphOf(U'\U0001F600').colored);
    EXPECT_FALSE(font->GlyphOf(U'A').colored);
    const Handle<Label> label =
        Make(R"(fontSize="200" color="202020" outline="12" outlineColor="000000")", "\U0001F600");
    label->SetFont(font);
    label->GetNode()->SetActive(true);
    Step();
    // The grinning face is yellow, whatever the text's colour; an outline drawn over it would darken it.
    const Color middle = ColorAt(Capture(), Vec2(0, 40));
    // The text's own 202020 is about 0.13 in each channel and would fail the first two checks.
    EXPECT_GT(middle.r, 0.8F);
    EXPECT_GT(middle.g, 0.6F);
    EXPECT_LT(middle.b, 0.4F);
    label->SetText("Hello \U0001F600\U0001F43E!");
    Shot("text_emoji");
}

// A common pet's name comes in white markup, which dark text on paper turns to a readable grey.
TEST_F(Labels, LightMarkupInDarkTextIsDarkenedToRead) {
    const auto brightPixels = [this](std::string_view attributes) {
        const Handle<Label> label = Make(attributes, "[FFFFFFFF]Cindlamb[-] has learned");
        label->GetNode()->SetActive(true);
        Step();
        const Image picture = Capture();
        // The label must be gone before the next call captures, or its white letters would be
        // counted there.
        label->GetNode()->SetActive(false);
        int bright = 0;
        for (int y = 0; y < picture.height; ++y) {
            for (int x = 0; x < picture.width; ++x) {
                const Color color = picture.At(x, y);
                // The least of the three channels is tested, so only near-white counts and a
                // strong single colour does not.
                bright += std::min({color.r, color.g, color.b}) > 0.85F ? 1 : 0;
            }
        }
        return bright;
    };
    // Shows that the count does find white letters, without which the zero below would prove
    // nothing.
    EXPECT_GT(brightPixels(R"(fontSize="120" color="FFFFFF")"), 0) << "light text keeps its white markup";
    EXPECT_EQ(brightPixels(R"(fontSize="120" color="5A3A22")"), 0);
}

TEST_F(Labels, TheHarnessReportsBlemishesThatCanBeSeen) {
    Atlas::SetDefault(TestAtlas());
    Build(R"(<Node>
        <Label text="@Unknown"/>
        <Label text="Cost: ItemSaleUI_Price"/>
        <Label text="Level {0}"/>
        <Label text="Far too long for this" size="40 20"/>
        <Sprite sprite="absent"/>
        <Label text="Fine, snake_case too"/>
        <Label text="@Hidden" active="false"/>
        <Label text="@Away" at="5000 0"/>
    </Node>)");
    // The first five children count. Plain words with an underscore, an inactive label and one far
    // off the screen do not.
    EXPECT_EQ(Blemishes().Count(), 5) << Join(Blemishes(), "\n");
}

using TextGallery = GuiTest;

TEST_F(TextGallery, Styles) {
    Build(R"(<ColorRect size="1920 1080" topColor="FFF3DC" bottomColor="8FCBE8">
        <Label at="0 400" fontSize="150" text="Wildmere 野境" outline="10" outlineColor="5B3A1E" shadow="0 -10"
               gradientTop="FFF6B0" gradientBottom="FFA030"/>
        <Label at="0 240" fontSize="48" text="Outlined [ffe060]and coloured[-] 0123456789" outline="4"
               outlineColor="2F6B2A"/>
        <Label at="0 150" fontSize="40" color="5B3A1E"
               text="[b]Bold[/b], [i]italic[/i], [url=x][u][2060c0]a link[-][/u][/url] and [c0202060]faint[-]"/>
        <Label at="-880 60" pivot="TopLeft" width="520" color="5B3A1E"
               text="The quick brown fox jumps over the lazy dog. 敏捷的棕色狐狸跳过了那只懒狗，然后跑远了。"/>
        <Label at="0 60" pivot="Top" size="420 90" fontSize="48" color="5B3A1E"
               text="This text is too long for its box and so it shrinks"/>
        <Label at="880 60" pivot="TopRight" size="420 90" overflow="Clamp" color="5B3A1E" name="Clamped"
               text="This text is too long for its box and so it ends in an ellipsis"/>
        <Label at="0 -220" fontSize="24" color="5B3A1E" text="Small print at 24: Sphinx of black quartz"/>
        <Label at="0 -260" fontSize="18" outline="2" text="Smaller print at 18: Sphinx of black quartz"/>
        <Label at="0 -400" rotate="6" scale="3" color="C04020" text="Scaled &amp; turned"/>
    </ColorRect>)");
    // This label is cut off on purpose; the one beside it with too much text shrinks instead and
    // needs no leave.
    AllowBlemish("Clamped");
    Shot("text_styles");
}

}  // namespace
}  // namespace wm::test
