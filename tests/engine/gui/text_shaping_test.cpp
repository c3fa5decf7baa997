/*
 * Checks text from characters to finished labels: where lines and clusters may break, which face
 * draws a cluster, how glyphs are shaped, cached, measured and rasterised, and how layouts, the
 * editor and labels use the result. Breaks are compared with the ICU library as well as with lists
 * written by hand. Most shaping and layout tests draw on one shared chain of faces read from the
 * system's font folder. Tests that install an asset resolver or a default font take them away
 * again at their end, as both outlive a test.
 */
#include <unicode/brkiter.h>
#include <unicode/locid.h>
#include <unicode/utf16.h>

#include <algorithm>
#include <filesystem>
#include <numeric>
#include <span>
#include <vector>

#include "engine/base/format.h"
#include "engine/gui/controls/text_editor.h"
#include "engine/gui/font.h"
#include "engine/gui/label.h"
#include "engine/gui/text/font_face.h"
#include "engine/gui/text/glyph_fields.h"
#include "engine/gui/text/markup.h"
#include "engine/gui/text/shaped_words.h"
#include "engine/gui/text/text_layout.h"
#include "engine/gui/text/text_segments.h"
#include "engine/gui/text/text_shaper.h"
#include "engine/io/asset_bundle.h"
#include "engine/io/files.h"
#include "support/harness.h"

namespace wm::test {
namespace {

// "I like cats": three words, written without spaces.
constexpr std::u32string_view kThaiWords = U"ฉันชอบแมว";

// A consonant with a vowel above it and a tone mark above that.
constexpr std::u32string_view kThaiCluster = U"กี่";
// Four people held together by three joiners: seven characters, one cluster.
constexpr std::u32string_view kFamily = U"\U0001F468\u200D\U0001F469\u200D\U0001F467\u200D\U0001F466";
// Four regional indicators, which pair up from the left into two clusters of two characters.
constexpr std::u32string_view kTwoFlags = U"\U0001F1EB\U0001F1F7\U0001F1EF\U0001F1F5";
constexpr std::u32string_view kWaveWithSkin = U"\U0001F44B\U0001F3FD";
// A plain digit, a variation selector and an enclosing keycap. The digit alone belongs to the text
// face, the whole sequence to the emoji face.
constexpr std::u32string_view kKeycap = U"1\uFE0F\u20E3";

// The order of the faces in the font is the order in which they are asked for a cluster. Members
// are initialised as declared, so font has to stay below the four faces it is made of.
struct Chain {
    Ref<FontFace> latin = Face("quicksand/Quicksand-Bold.ttf");
    Ref<FontFace> cjk = Face("wqy/wqy-microhei.ttc");
    Ref<FontFace> thai = Face("tlwg/Loma-Bold.ttf");
    Ref<FontFace> emoji = Face("noto/NotoColorEmoji.ttf");
    Ref<Font> font = MakeRef<Font>(std::vector{latin, cjk, thai, emoji});

    // Each call reads the file again and makes a new face, which lets a test have one that shares
    // nothing with the chain.
    static Ref<FontFace> Face(const char* file) {
        return MakeRef<FontFace>(Files::Read(std::filesystem::path("/usr/share/fonts/truetype") / file));
    }
};

// Loading the emoji face takes a while, so the tests share one chain.
Chain& SampleChain() {
    static Chain chain;
    return chain;
}

// Turns a flag for every character into the indices of those set, so that a failure prints places
// and not a row of booleans.
std::vector<int> Marked(const std::vector<bool>& flags) {
    std::vector<int> indices;
    for (std::size_t index = 0; index < flags.size(); ++index) {
        if (flags[index]) {
            indices.push_back(static_cast<int>(index));
        }
    }
    return indices;
}

TEST(TextSegments, LinesBreakBetweenWordsAndBetweenIdeographsButNotBeforeClosingPunctuation) {
    const struct {
        std::u32string_view text;
        std::vector<int> breaks;
    } cases[] = {
        {kThaiWords, {3, 6}},       {U"a big dog", {2, 6}},    {U"我喜欢。你好", {1, 2, 4, 5}},
        {U"ねこ、いぬ", {1, 3, 4}}, {U"다람쥐 헌", {1, 2, 4}}, {U"a \U0001F44B\U0001F3FD b", {2, 5}},
    };
    for (const auto& [text, breaks] : cases) {
        // From every place, as a line may run out of room at any.
        TextSegments::LineBreaks lineBreaks(text);
        for (int index = 0; index < std::ssize(text); ++index) {
            // The first break beyond index is found, and the one before it is the answer. In "a
            // big dog" with breaks 2 and 6, index 4 finds 6 and steps back to 2; index 1 finds 2,
            // the first of the list, and the line can only begin at 0.
            const auto before = std::ranges::upper_bound(breaks, index);
            EXPECT_EQ(lineBreaks.AtOrBefore(index), before == breaks.begin() ? 0 : *std::prev(before));
        }
    }
}

using IteratorMaker = icu::BreakIterator* (*)(const icu::Locale&, UErrorCode&);

// Every place where the Unicode rules let a line, or by default a cluster, begin, straight from the library.
std::vector<int> RuleBreaks(std::u32string_view text,
                            IteratorMaker make = &icu::BreakIterator::createLineInstance) {
    // ICU counts in UTF-16 units while the engine counts characters, so characterAt keeps the
    // character of each unit. A character above 0xFFFF takes two units and is entered twice: a
    // letter, a waving hand and a letter give 0, 1, 1, 2, and a break at unit 3 comes back as
    // character 2.
    std::u16string units;
    std::vector<int> characterAt;
    for (std::size_t index = 0; index < text.size(); ++index) {
        if (text[index] > 0xFFFF) {
            units.push_back(static_cast<char16_t>(U16_LEAD(text[index])));
            characterAt.push_back(static_cast<int>(index));
            units.push_back(static_cast<char16_t>(U16_TRAIL(text[index])));
        } else {
            units.push_back(static_cast<char16_t>(text[index]));
        }
        characterAt.push_back(static_cast<int>(index));
    }
    UErrorCode status = U_ZERO_ERROR;
    // The factory hands over ownership of the iterator, so the pointer frees it on return.
    const std::unique_ptr<icu::BreakIterator> lines(make(icu::Locale::getRoot(), status));
    lines->setText(icu::UnicodeString(units.data(), static_cast<std::int32_t>(units.size())));
    std::vector<int> breaks;
    for (int unit = lines->first(); unit != icu::BreakIterator::DONE; unit = lines->next()) {
        // The last boundary ICU reports is the end of the text, where no character begins, so it
        // is left out. The first, 0, stays in the list.
        if (unit < std::ssize(characterAt)) {
            breaks.push_back(characterAt[static_cast<std::size_t>(unit)]);
        }
    }
    return breaks;
}

TEST(TextSegments, LinesBreakWhereTheUnicodeRulesSayInMixedAndPunctuatedText) {
    // Two runs of a hundred letters allow no break inside, so a question asked deep in one has to
    // be answered from far back.
    const std::u32string longWords = std::u32string(100, U'w') + U" end " + std::u32string(100, U'w');
    const std::u32string_view texts[] = {
        U"Mira: anyone up for the arena tonight? I need two more wins",
        U"Linh: Tôi thích phiêu lưu cùng thú cưng 我喜欢和我的宠物 一起在森林里冒险。 trade",
        U"小林: ฉันชอบผจญภัย กับสัตว์เลี้ยง 숲에서 애완동물과 "
        U"👨‍👩‍👧‍👦 🇫🇷 👋🏽 1️⃣ Pijamalı şoföre",
        U"さくら: 森の中で 冒険しよう 今晚竞技場見！ seeds",
        U"( word [ x { y \u201C quoted \u201D \u00AB guillemets \u00BB \"plain\" 'single'",
        U"1,000 apples, $ 5, 20 % off, e.g. this - that -b a/b a — b x\u00A0 y don't",
        U"e\u0301 x \u0E01\u0E35\u0E48 y 「 你 」 a\tb a\nb  two  spaces ",
        U"  leading and\u200B zero width \u3000ideographic 한국어 텍스트",
        longWords,
        // The words above again, where what stands before and after them changes the rules.
        U"(ฉันชอบผจญภัย) \u201Cฉันชอบผจญภัย\u201D ฉันชอบผจญภัย\u200B ( ฉันชอบผจญภัย ฉันชอบผจญภัย。",
        U"「森の中で」 森の中で！ \u200B 森の中で 1️⃣森の中で 👋🏽ฉันชอบผจญภัย \u00AB 今晚竞技場見！\u00BB",
        U"ฉันชอบผจญภัย\nกับสัตว์เลี้ยง\tในป่าใหญ่",
    };
    // Twice, as words met before are answered from what was found of them.
    for (int time = 0; time < 2; ++time) {
        for (const std::u32string_view text : texts) {
            const std::vector<int> breaks = RuleBreaks(text);
            TextSegments::LineBreaks lineBreaks(text);
            // The end of the text is asked for too. As no character begins there, the answer
            // expected is the same as for the last character.
            for (int index = 0; index <= std::ssize(text); ++index) {
                const int last = std::min(index, static_cast<int>(text.size()) - 1);
                const auto before = std::ranges::upper_bound(breaks, last);
                const int expected = index == 0 || before == breaks.begin() ? 0 : *std::prev(before);
                EXPECT_EQ(lineBreaks.AtOrBefore(index), expected)
                    << "at " << index << " of " << std::string(text.begin(), text.end());
            }
        }
    }
}

TEST(TextSegments, EmojiSequencesAndFlagsMakeTheClustersTheUnicodeRulesSay) {
    const std::u32string_view texts[] = {
        U"🇫🇷🇯🇵🇩 a🇫🇷 🇫🇷\u0301🇯🇵 \n🇫🇷",
        U"👨‍👩‍👧‍👦 👩🏽‍🚀 🏳️‍🌈 👨\u0301\u200D👩 👨\u200D\u200D👩 "
        U"👨\u200Dx",
        U"a\u200D👩 \u200D👩 \n\u200D👩 x\u0301\u200D👩\u200D👦 🇫\u200D👩 👩\u200D🇫🇷 1️⃣ 👋🏽",
        U"\u200D👩",
        U"\u0E01\u0E35\u200D👩 \u1100\u1161\u200D👩 \u0600👩\u200D👦",
    };
    for (const std::u32string_view text : texts) {
        std::vector<bool> flags;
        TextSegments::MarkGraphemes(text, flags);
        // The whole lists are compared, so a cluster start too many fails as well as a missing
        // one. The texts include joiners where they join nothing: after a plain letter, a joiner
        // belongs to the letter, but the picture that follows starts a cluster of its own.
        EXPECT_EQ(Marked(flags), RuleBreaks(text, &icu::BreakIterator::createCharacterInstance))
            << std::string(text.begin(), text.end());
    }
}

// The last case is a Thai word whose first vowel is written before its consonant. That vowel is a
// cluster by itself, the consonant takes the tone mark after it, and the final letter stands
// alone: 0, 1, 3.
TEST(TextSegments, ClustersHoldMarksAndEmojiSequencesWhole) {
    const struct {
        std::u32string_view text;
        std::vector<int> starts;
    } cases[] = {
        {kThaiCluster, {0}},
        {kFamily, {0}},
        {kTwoFlags, {0, 2}},
        {kWaveWithSkin, {0}},
        {kKeycap, {0}},
        {U"e\u0301x", {0, 2}},
        {U"a\u0301\u200D\U0001F469", {0, 3}},
        {U"\u0E40\u0E01\u0E48\u0E07", {0, 1, 3}},
    };
    for (const auto& [text, starts] : cases) {
        std::vector<bool> flags;
        TextSegments::MarkGraphemes(text, flags);
        EXPECT_EQ(Marked(flags), starts);
        // Stepping forward from 0 must reach the second start, or the end of the text if there is
        // one cluster; stepping back from the end must reach the last start.
        EXPECT_EQ(TextSegments::NextGrapheme(text, 0), starts.size() > 1 ? starts[1] : std::ssize(text));
        EXPECT_EQ(TextSegments::PreviousGrapheme(text, static_cast<int>(text.size())), starts.back());
    }
}

TEST(Fonts, EachClusterComesWholeFromTheFirstFaceThatHasAllOfIt) {
    Chain& chain = SampleChain();
    const struct {
        std::u32string_view cluster;
        const Ref<FontFace>& face;
    } cases[] = {
        {U"A", chain.latin},
        {U"ệ", chain.latin},
        {U"你", chain.cjk},
        {U"한", chain.cjk},
        {U"ก", chain.thai},
        {kThaiCluster, chain.thai},
        {kFamily, chain.emoji},
        {kKeycap, chain.emoji},
        {U"1", chain.latin},
        {U"\uE000", chain.latin},
        // A letter and a mark first found in different faces: the first face with both, else the first.
        {U"e\u0301", chain.latin},
        {U"a\u0E48", chain.thai},
        {U"你\u0301", chain.cjk},
        {U"ก\u0301", chain.latin},
    };
    for (const auto& [cluster, face] : cases) {
        // Addresses are compared, so the answer must be the very face of the chain and not an
        // equal one.
        EXPECT_EQ(&chain.font->FaceFor(cluster), face.Get()) << std::string(cluster.begin(), cluster.end());
    }
}

TEST(Shaping, MarksStackOnTheirLetterAndEmojiSequencesBecomeOnePicture) {
    ShapedText shaped;
    Shape(*SampleChain().font, kThaiCluster, shaped);
    EXPECT_EQ(shaped.clusterStarts, (std::vector<bool>{true, false, false}));
    ASSERT_EQ(shaped.glyphs.size(), 3U);
    // The consonant carries the whole width of the cluster. The marks together add nothing, so the
    // text after them starts where it would without them.
    EXPECT_GT(shaped.advances[0], 0);
    EXPECT_EQ(shaped.advances[1] + shaped.advances[2], 0);
    // The marks' ink lies over the consonant, not after it.
    for (const ShapedText::Piece& mark : std::span(shaped.glyphs).subspan(1)) {
        EXPECT_EQ(mark.character, 0);
        // This is the middle of the mark's ink from the cluster's start: the glyph's low edge and
        // half its size, brought from field texels to the unit of the advances, plus the offset
        // given by shaping.
        const float middle =
            mark.offset.x +
            (static_cast<float>(mark.glyph->low.x) + mark.glyph->size.x / 2.0F) / Glyph::kFieldSize;
        EXPECT_GT(middle, 0);
        EXPECT_LT(middle, shaped.advances[0]);
    }

    const std::pair<std::u32string_view, std::size_t> pictures[] = {
        {kFamily, 1}, {kTwoFlags, 2}, {kWaveWithSkin, 1}, {kKeycap, 1}};
    for (const auto& [text, count] : pictures) {
        Shape(*SampleChain().font, text, shaped);
        EXPECT_EQ(shaped.glyphs.size(), count);
        EXPECT_TRUE(
            std::ranges::all_of(shaped.glyphs, [](const auto& piece) { return piece.glyph->colored; }));
    }
}

TEST(Shaping, TheFontsOwnKerningMovesLettersCloser) {
    const auto width = [](std::u32string_view text) {
        ShapedText shaped;
        Shape(*SampleChain().font, text, shaped);
        // The starting value is a float on purpose: accumulate adds in its type, and an integer 0
        // would cut every partial sum.
        return std::accumulate(shaped.advances.begin(), shaped.advances.end(), 0.0F);
    };
    EXPECT_LT(width(U"AV"), width(U"A") + width(U"V"));
}

TEST(ShapedWords, AFullFaceKeepsTheWordsItMeetsAgainAndForgetsTheOthers) {
    ShapedWords words;
    const std::u32string common = U"the ";
    const std::vector<WordGlyph> glyphs{{nullptr, 0, 7}};
    words.Add(common, glyphs);
    // Three times as many words as there is room for forces the cache to drop some again and
    // again. Looking up the common word after each addition is what keeps it in.
    for (std::size_t index = 0; index < 3 * ShapedWords::kRoom; ++index) {
        const std::u32string once = U"line " + std::u32string(1, static_cast<char32_t>(0x4E00 + index));
        words.Add(once, {});
        ASSERT_TRUE(words.Find(common)) << index;
    }
    EXPECT_EQ((*words.Find(common))[0].advance, 7);
    // The first of the passing words was never asked for again and is gone, while the last one,
    // just added, is still there.
    EXPECT_FALSE(words.Find(U"line \u4E00"));
    EXPECT_TRUE(
        words.Find(U"line " + std::u32string(1, static_cast<char32_t>(0x4E00 + 3 * ShapedWords::kRoom - 1))));
}

// A glyph whose numbers outgrow the narrow record is kept whole, as is the word it is in.
TEST(ShapedWords, KeepsEveryNumberOfAGlyph) {
    ShapedWords words;
    const std::vector<WordGlyph> glyphs{{nullptr, 3, -120, {5, -7}}, {nullptr, 70000, 40000, {-40000, 9}}};
    // The first round keeps the small glyph alone, the second puts it in a word with one whose
    // numbers do not fit 16 bits. Both glyphs must then come back unchanged, and the keys "a" and
    // "aa" keep the two words apart.
    for (std::size_t count = 1; count <= glyphs.size(); ++count) {
        const std::u32string key(count, U'a');
        words.Add(key, std::span(glyphs).first(count));
        const ShapedWord kept = *words.Find(key);
        ASSERT_EQ(kept.Size(), count);
        for (std::size_t index = 0; index < count; ++index) {
            EXPECT_EQ(kept[index].cluster, glyphs[index].cluster);
            EXPECT_EQ(kept[index].advance, glyphs[index].advance);
            EXPECT_EQ(kept[index].offset, glyphs[index].offset);
        }
    }
}

// The buffer must hold exactly one byte for each texel of the glyph, so it is sized from the glyph
// the face itself reports.
std::vector<std::uint8_t> Rasterised(FontFace& face, char32_t character) {
    const Glyph& glyph = face.GlyphOf(character);
    std::vector<std::uint8_t> texels(static_cast<std::size_t>(glyph.size.x) * glyph.size.y);
    face.Rasterise(glyph, texels);
    return texels;
}

// A face of a bundle with the fields of its letter A beside it, made by `maker` and marked in one texel.
Ref<FontFace> FaceWithPackedA(std::uint64_t maker, const std::string& bytes) {
    FontFace live(bytes);
    const Glyph& glyph = live.GlyphOf('A');
    std::vector<std::uint8_t> texels = Rasterised(live, 'A');
    // The changed texel is the sign that a field was copied: a face that rasterises A for itself
    // does not give this value back.
    texels.front() = 77;
    const std::string fields = GlyphFields::Encode(
        maker, {{glyph.index, glyph.low, glyph.size, std::string(texels.begin(), texels.end())}});
    const auto bundle = MakeRef<AssetBundle>(
        "dependent/ui/atlas/font", AssetBundle::Files{{"Face.ttf", bytes}, {"Face.fields", fields}});
    // The resolver holds its own reference to the bundle, which therefore lives on after this
    // function returns. It also stays installed until the test removes it.
    Assets::SetResolver(
        [bundle](const std::string& name) { return name == bundle->Name() ? bundle : nullptr; });
    return Assets::Load<FontFace>("dependent/ui/atlas/font:Face");
}

TEST(GlyphFields, AFaceCopiesTheFieldsPackedBesideItOnlyWhenTheyWereMadeOfItsOwnBytes) {
    const std::string bytes = Files::Read("/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf");
    FontFace live(bytes);
    const std::vector<std::uint8_t> liveA = Rasterised(live, 'A');

    // The maker matches, so A comes from the packed field, mark included, and agrees with the live
    // one in all other texels. B has no packed field and is rasterised as usual.
    const Ref<FontFace> packed = FaceWithPackedA(live.FieldMaker(), bytes);
    const std::vector<std::uint8_t> packedA = Rasterised(*packed, 'A');
    EXPECT_EQ(packedA.front(), 77);
    EXPECT_TRUE(std::equal(packedA.begin() + 1, packedA.end(), liveA.begin() + 1));
    EXPECT_EQ(Rasterised(*packed, 'B'), Rasterised(live, 'B'));

    // With a maker off by one the packed field is passed over, and A comes out without the mark.
    EXPECT_EQ(Rasterised(*FaceWithPackedA(live.FieldMaker() + 1, bytes), 'A'), liveA);
    Assets::SetResolver(nullptr);
}

// Warming at the first frame reads the face after the first, whose signs windows show among their first
// texts, so that none of them waits for it; the last face, a broken one here, is not read ahead.
TEST(Fonts, WarmingReadsTheSecondFaceAheadAndNotTheLast) {
    const std::filesystem::path folder = "/usr/share/fonts/truetype";
    const auto bundle = MakeRef<AssetBundle>(
        "dependent/ui/atlas/font",
        AssetBundle::Files{{"font.font", R"({"faces": ["Latin", "Cjk", "Last"]})"},
                           {"Latin.ttf", Files::Read(folder / "quicksand/Quicksand-Bold.ttf")},
                           {"Cjk.ttc", Files::Read(folder / "wqy/wqy-microhei.ttc")},
                           {"Last.ttf", "no face"}});
    Assets::SetResolver(
        [bundle](const std::string& name) { return name == bundle->Name() ? bundle : nullptr; });
    // Warm takes no font and works on the default one, so the default has to be set first.
    Font::SetDefault(Assets::Load<Font>("dependent/ui/atlas/font:font"));
    Font::Warm();
    // Nothing can be read any more: a face asked for now would be missed, and logged.
    Assets::SetResolver(nullptr);
    // The arrow is looked up after the resolver is gone. Finding a face that has it shows that the
    // second face was read during the warming.
    EXPECT_TRUE(Font::Default()->FaceFor(U"\u2193").Has(U'\u2193'));
    Font::SetDefault(nullptr);
}

// The warming measures a face's plain letters on a worker, with a face of its own: what the face keeps must
// be what it would have measured itself.
TEST(Fonts, GlyphsMeasuredAheadAreThoseTheFaceMeasures) {
    const std::u32string_view characters = U"Hg0,{~ \u00E9\u4E2D";
    for (const char* file :
         {"quicksand/Quicksand-Bold.ttf", "comfortaa/Comfortaa-Bold.ttf", "wqy/wqy-microhei.ttc"}) {
        SCOPED_TRACE(file);
        // Two faces of the same file are needed, as a single one would answer the second question
        // from what it keeps.
        const Ref<FontFace> ahead = Chain::Face(file);
        const Ref<FontFace> itself = Chain::Face(file);
        const std::vector<Glyph> measured = ahead->MeasureAhead(characters);
        ahead->KeepMeasured(measured);
        // Characters the face lacks are left out of the measured list. GlyphOf is still compared
        // for them below, so both faces must answer alike there too.
        EXPECT_EQ(measured.size(),
                  std::ranges::count_if(characters, [&](char32_t code) { return itself->Has(code); }));
        for (const char32_t code : characters) {
            const Glyph& kept = ahead->GlyphOf(code);
            const Glyph& own = itself->GlyphOf(code);
            // The glyphs were measured with another face, so keeping them must also make them
            // point to the face that keeps them.
            EXPECT_EQ(kept.face, ahead.Get());
            EXPECT_EQ(kept.index, own.index);
            EXPECT_EQ(kept.advance, own.advance);
            EXPECT_EQ(kept.low, own.low);
            EXPECT_EQ(kept.size, own.size);
        }
    }
    // The emoji face measures nothing ahead, neither for the letter nor for the picture.
    EXPECT_TRUE(SampleChain().emoji->MeasureAhead(U"A\U0001F600").empty());
}

// A text too large for its room takes the largest size at which it fits, found without trying each size: the
// same as trying them one by one from the full size down.
TEST(TextLayouts, ATextTooLargeTakesTheLargestSizeAtWhichItFits) {
    const std::string_view texts[] = {
        "The quick brown fox jumps over the lazy dog",
        "Unbreakable",
        "我喜欢和我的宠物一起在森林里冒险。今晚竞技场见！",
        "First line\nand a second one, longer",
        "ฉันชอบผจญภัยกับสัตว์เลี้ยง",
        "[ffd040]Mira[-]: 12,345 pearls  x10",
    };
    // Passing the same largest and smallest size allows no shrinking, which is how the test lays a
    // text out at one given size.
    const auto laidOut = [](std::string_view text, int largest, int smallest, Vec2 room, int maxLines) {
        TextLayout layout{Markup::Parse(text)};
        layout.Arrange(SampleChain().font, {largest, smallest, room, maxLines, Vec2(2, 4)});
        return layout;
    };
    for (const std::string_view text : texts) {
        for (const float width : {-1.0F, 40.0F, 90.0F, 150.0F, 230.0F, 400.0F, 700.0F}) {
            for (const float height : {-1.0F, 10.0F, 20.0F, 36.0F, 60.0F, 100.0F, 300.0F}) {
                for (const int maxLines : {0, 1, 2}) {
                    SCOPED_TRACE(Format("{0} in {1} x {2}, {3} lines", text, width, height, maxLines));
                    const TextLayout shrunk = laidOut(text, 32, 14, {width, height}, maxLines);
                    // The smallest size is taken when nothing above it fits, whether or not the
                    // text fits at 14. The loop therefore ends at 15, and fitted is compared
                    // separately below.
                    int expected = 14;
                    for (int size = 32; size > 14; --size) {
                        if (laidOut(text, size, size, {width, height}, maxLines).fitted) {
                            expected = size;
                            break;
                        }
                    }
                    // If 24 is the first size from above that fits, the shrunk layout must be the
                    // same as one made at 24 alone, down to the end and width of each line.
                    // Nothing may be left over from the other sizes tried on the way.
                    const TextLayout alone = laidOut(text, expected, expected, {width, height}, maxLines);
                    ASSERT_EQ(shrunk.fontSize, static_cast<float>(expected));
                    EXPECT_EQ(shrunk.fitted, alone.fitted);
                    EXPECT_EQ(shrunk.cutOff, alone.cutOff);
                    EXPECT_EQ(shrunk.size, alone.size);
                    // The counts must agree before the lines are compared one by one, as the loop
                    // reads both lists by the same index.
                    ASSERT_EQ(shrunk.lines.size(), alone.lines.size());
                    for (std::size_t line = 0; line < alone.lines.size(); ++line) {
                        EXPECT_EQ(shrunk.lines[line].end, alone.lines[line].end);
                        EXPECT_EQ(shrunk.lines[line].width, alone.lines[line].width);
                    }
                }
            }
        }
    }
}

TEST(TextEditor, TheCaretAndErasingStepOverWholeClusters) {
    const std::string thai = "กี่";
    const std::string family = "\U0001F468\u200D\U0001F469\u200D\U0001F467\u200D\U0001F466";
    TextEditor editor;
    editor.Insert("a" + thai + family);
    // Positions count characters: a is 0, the Thai cluster 1 to 3 and the family 4 to 10. Next
    // from 1 and previous from the end therefore meet at 4.
    EXPECT_EQ(editor.NextCluster(1), 4);
    EXPECT_EQ(editor.PreviousCluster(editor.Length()), 4);
    // Inserting leaves the caret at the end, so one step back takes all seven characters of the
    // family.
    editor.Erase(-1);
    EXPECT_EQ(editor.Text(), "a" + thai);
    editor.MoveCaret(1);
    editor.Erase(1);
    EXPECT_EQ(editor.Text(), "a");
}

// The limit counts characters, but a cluster that would cross it is dropped whole. With a limit of
// 4, "ab" leaves room for two of the Thai cluster's three characters, and none of them is kept.
TEST(TextEditor, ALimitTakesWholeClustersOrNone) {
    const struct {
        int limit;
        const char* typed;
        const char* kept;
    } cases[] = {
        {4, "abกี่", "ab"},
        {5, "abกี่", "abกี่"},
        {3, "a\U0001F44B\U0001F3FD", "a\U0001F44B\U0001F3FD"},
        {2, "a\U0001F44B\U0001F3FD", "a"},
    };
    for (const auto& one : cases) {
        TextEditor editor;
        editor.limit = one.limit;
        editor.Insert(one.typed);
        EXPECT_EQ(editor.Text(), one.kept);
    }
}

class ShapedLabels : public GuiTest {
protected:
    // The text is set on the label and not written into the markup, so quotes and broken bytes
    // reach it as they are.
    Handle<Label> Make(std::string_view attributes, std::string_view text) {
        const Handle<Label> label = Build(Format(R"(<Label {0}/>)", attributes))->Get<Label>();
        label->SetFont(SampleChain().font);
        label->SetText(std::string(text));
        return label;
    }
};

TEST_F(ShapedLabels, ThaiWrapsBetweenWordsAndNeverInsideACluster) {
    const std::string words = "ฉันชอบแมว";
    const Handle<Label> label = Make(R"(width="140" overflow="ResizeHeight")", words + words);
    // Without a second line the loop below would check nothing, so the test stops here if the text
    // did not wrap.
    ASSERT_GT(label->LineCount(), 1);
    for (int line = 1; line < label->LineCount(); ++line) {
        // Each of the six words has three characters, so a line begins at a word exactly when its
        // start is a multiple of 3.
        EXPECT_EQ(label->LineStart(line) % 3, 0) << "line " << line;
    }
}

TEST_F(ShapedLabels, TextFromOutsideIsLaidOutInBoundedWork) {
    std::string stacked = "a";
    for (int mark = 0; mark < 10'000; ++mark) {
        stacked += "\u0301";
    }
    // The cases are bytes that are no valid UTF-8, one word of 65,536 letters, a single letter
    // under 10,000 marks, and characters without a common meaning. The second has no place to
    // break, the third is one enormous cluster.
    const std::string cases[] = {
        "bad \xFF\xFE bytes \xED\xA0\x80 surrogate",
        std::string(64 * 1024, 'w'),
        stacked,
        "private \uE000 unknown \U000E0001 \U0010FFFD",
    };
    for (const std::string& text : cases) {
        const Handle<Label> label = Make(R"(size="600 200" overflow="Clamp")", text);
        Step();
        EXPECT_LE(label->CharacterCount(), TextLayout::kMostCharacters);
        EXPECT_GE(label->LineCount(), 1);
    }
}

using LanguageGallery = GuiTest;

// Takes a picture and expects nothing by itself. The labels are given no font here, unlike those
// of ShapedLabels, and the Thai one at the side has a fixed width, so that wrapping shows as well.
TEST_F(LanguageGallery, EveryLanguageOfTheGame) {
    Build(R"(<ColorRect size="1920 1080" topColor="FFF3DC" bottomColor="F0D8B0">
        <Column at="-900 500" pivot="TopLeft" gap="6" name="Lines">
            <Label fontSize="36" color="5B3A1E" text="English: The quick brown fox jumps over the lazy dog."/>
            <Label fontSize="36" color="5B3A1E" text="Français : Où est la fête ? À côté du cœur de l'île."/>
            <Label fontSize="36" color="5B3A1E" text="Deutsch: Zwölf Boxkämpfer jagen über den großen Deich."/>
            <Label fontSize="36" color="5B3A1E" text="Bahasa Indonesia: Saya suka berpetualang di hutan."/>
            <Label fontSize="36" color="5B3A1E" text="日本語：森の中でペットと一緒に冒険するのが好きです。"/>
            <Label fontSize="36" color="5B3A1E" text="한국어: 숲에서 애완동물과 함께 모험하는 것을 좋아해요."/>
            <Label fontSize="36" color="5B3A1E" text="ภาษาไทย: ฉันชอบผจญภัยกับสัตว์เลี้ยงในป่าใหญ่ กี่ปี่ที่"/>
            <Label fontSize="36" color="5B3A1E" text="Türkçe: Pijamalı hasta yağız şoföre çabucak güvendi."/>
            <Label fontSize="36" color="5B3A1E" text="Tiếng Việt: Tôi thích phiêu lưu cùng thú cưng trong rừng."/>
            <Label fontSize="36" color="5B3A1E" text="简体中文：我喜欢和我的宠物一起在森林里冒险。"/>
            <Label fontSize="36" color="5B3A1E" text="繁體中文：我喜歡和我的寵物一起在森林裡冒險。"/>
            <Label fontSize="44" text="👨‍👩‍👧‍👦 🇫🇷 🇯🇵 👋🏽 1️⃣ 🏳️‍🌈 ❤️ AVAWAY"/>
        </Column>
        <Label at="500 -300" width="560" overflow="ResizeHeight" fontSize="34" color="5B3A1E" name="Thai"
               text="ฉันชอบผจญภัยกับสัตว์เลี้ยงของฉันในป่าใหญ่ทุกวันและทุกคืน"/>
    </ColorRect>)");
    Shot("text_languages");
}

}  // namespace
}  // namespace wm::test
