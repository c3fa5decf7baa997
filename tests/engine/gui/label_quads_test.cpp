#include <fmt/format.h>

#include <filesystem>
#include <sstream>

#include "engine/base/format.h"
#include "engine/gui/label.h"
#include "engine/gui/text/font_face.h"
#include "engine/io/files.h"
#include "support/harness.h"
#include "support/test_font.h"

namespace wm::test {
namespace {

// The quads and carets of labels of every kind that windows show, recorded once and compared since, so that
// a change to how text is laid out or built shows nothing different. A run that differs writes what it drew
// beside the temporary files, to be looked at and, for a change meant to be seen, checked in.
constexpr const char* kRecording = WM_SOURCE_DIR "/tests/engine/gui/label_quads.txt";

struct Case {
    const char* attributes;
    const char* text;
    int visibleCharacters = -1;
};

const Case kCases[] = {
    {"", "Quest rewards"},
    {"", "我喜欢和我的宠物一起在森林里冒险"},
    {R"(color="5A3A22")",
     "[ffd040]Mira[-]: [b]bold[/b] [i]italic[/i] [u]a line[/u] [url=pet:7][2060c0]link[-][/url] "
     "[FFFFFFFF]white[-] [c0202060]faint[-]"},
    {R"(width="300" overflow="ResizeHeight")",
     "The quick brown fox jumps over the lazy dog, and then runs far away into the woods."},
    {R"(fontSize="28")", "12,345 / 99,999  Lv.45  +3.5%  x10  00:59:07"},
    {R"(size="500 60" align="Left")", "Left"},
    {R"(size="500 60" align="Center")", "Centre"},
    {R"(size="500 60" align="Right")", "Right"},
    {R"(size="500 60" pivot="TopLeft")", "Top left"},
    {R"(size="500 60" pivot="BottomRight")", "Bottom right"},
    {R"(size="400 240" align="Center")", "A centred text that wraps over more than one line of its box"},
    {R"(size="400 240" align="Right" pivot="Top")", "A text set right that wraps over lines of its box"},
    {R"(size="300 40")", "The quick brown fox jumps over the lazy dog"},
    {R"(size="300 80" overflow="Clamp")", "This text is too long for its box and so it ends in an ellipsis"},
    {R"(overflow="ResizeFreely" maxWidth="400")", "A bubble that grows until it is as wide as it may be"},
    {R"(fontSize="60" outline="4" outlineColor="2F6B2A" shadow="2 -3" gradientTop="FFF6B0"
        gradientBottom="FFA030")",
     "Wildmere 野境"},
    {R"(width="300" spacing="4 10" overflow="ResizeHeight")", "Letters and lines set apart from each other"},
    {"", "ฉันชอบแมว 👋🏽 🇫🇷 กี่ 👨‍👩‍👧‍👦 1️⃣"},
    {"", "First\nSecond\n\nFourth"},
    {R"(width="200" maxLines="2")", "Only two lines of this long text are shown at all"},
    {R"(width="260" overflow="ResizeHeight")", "Linh: 我喜欢和我的宠物 一起在森林里冒险。 trade seeds"},
    {R"(width="100")", "你好世。界再"},
    {R"(markup="false")", "[ffd040]raw[-] [b]tags[/b]"},
    {R"(bold="true" fontSize="20")", "Bold at twenty"},
    {"", "a\tb  e\u0301 Zwölf über Tôi thích"},
    {"", ""},
    {R"(size="300 80" overflow="Clamp")", "森の中で冒険しよう今晚竞技场见我喜欢和我的宠物一起在森林里冒险"},
    {"", "[ff0000]Typed so far[-] and the rest", 9},
};

// What the batch is given: a label's quads in its own space.
struct QuadReader : Label {
    static Geometry Of(const Label& label) {
        Geometry quads;
        (label.*(&QuadReader::Fill))(quads);
        return quads;
    }
};

std::string Number(float value) {
    // No "-0.000", which a change of sign in a sum of zeros would give.
    const std::string text = fmt::format("{:.3f}", value);
    return text == "-0.000" ? "0.000" : text;
}

// A glyph's place on its sheet depends on what was shown before it, so only the size of its field counts.
std::string Describe(const Label& label) {
    std::string out = fmt::format("size {} {} lines {} cut {}\n", Number(label.PrintedSize().x),
                                  Number(label.PrintedSize().y), label.LineCount(), label.IsCutOff());
    out += "carets";
    for (int index = 0; index <= label.CharacterCount(); ++index) {
        const Vec2 caret = label.CaretPosition(index);
        out += " " + Number(caret.x) + " " + Number(caret.y);
    }
    out += "\n";
    for (const Quad& quad : QuadReader::Of(label)) {
        out += fmt::format("quad {} {}", static_cast<int>(quad.shading), quad.texture ? "sheet" : "plain");
        for (const Vec2 corner : quad.positions) {
            out += " " + Number(corner.x) + " " + Number(corner.y);
        }
        const Vec2 uvSize = quad.uvs[2] - quad.uvs[0];
        out += " uv " + Number(uvSize.x * 2048) + " " + Number(uvSize.y * 2048) + " colours";
        for (const Color color : quad.colors) {
            out +=
                " " + Number(color.r) + " " + Number(color.g) + " " + Number(color.b) + " " + Number(color.a);
        }
        out += " dilation " + Number(quad.dilation) + "\n";
    }
    return out;
}

Ref<Font> EveryScript() {
    const auto face = [](const char* file) {
        return MakeRef<FontFace>(Files::Read(std::filesystem::path("/usr/share/fonts/truetype") / file));
    };
    return MakeRef<Font>(std::vector{face("quicksand/Quicksand-Bold.ttf"), face("wqy/wqy-microhei.ttc"),
                                     face("tlwg/Loma-Bold.ttf"), face("noto/NotoColorEmoji.ttf")});
}

class LabelQuads : public GuiTest {
protected:
    std::string DrawAll(const std::string& before = {}) {
        std::string out;
        for (std::size_t index = 0; index < std::size(kCases); ++index) {
            const Case& one = kCases[index];
            const Handle<Label> label =
                Build(Format(R"(<Label active="false" {0}/>)", one.attributes))->Get<Label>();
            label->SetFont(font);
            if (!before.empty()) {
                label->SetText(before);
                label->PrintedSize();
            }
            label->SetText(one.text);
            label->SetVisibleCharacters(one.visibleCharacters);
            out += fmt::format("case {}\n", index) + Describe(*label);
            label->GetNode()->DestroyNow();
        }
        return out;
    }

    Ref<Font> font = EveryScript();
};

TEST_F(LabelQuads, EveryKindOfLabelIsDrawnAsRecorded) {
    const std::string drawn = DrawAll();
    const std::string recorded = Files::ReadIfPresent(kRecording).value_or("");
    if (drawn != recorded) {
        const std::filesystem::path written = std::filesystem::temp_directory_path() / "label_quads.txt";
        Files::WriteAtomically(written, drawn);
        std::istringstream drawnLines(drawn);
        std::istringstream recordedLines(recorded);
        std::string drawnLine;
        std::string recordedLine;
        int line = 1;
        while (std::getline(drawnLines, drawnLine) && std::getline(recordedLines, recordedLine) &&
               drawnLine == recordedLine) {
            ++line;
        }
        FAIL() << "Drawn otherwise than recorded from line " << line << ", written to " << written.string()
               << "\nrecorded: " << recordedLine << "\ndrawn:    " << drawnLine;
    }
    // A label that showed another text first, as a list's cell does, ends the same.
    EXPECT_EQ(DrawAll("[00ff00]Something else[-] 其他 before"), drawn);
}

// The game's fields are made when it is packed and go to the sheet as they lie; a face read from its file
// alone rasterises each glyph as it comes. Both must show the same letters.
TEST_F(LabelQuads, AFieldMadeAheadShowsAsTheOneRasterisedFromItsFace) {
    if (!DefaultFontIsPacked()) {
        GTEST_SKIP() << "the game's font is not packed";
    }
    const auto picture = [this](const Ref<Font>& typeface) {
        const Handle<Label> label =
            Build(R"(<Label fontSize="90" color="5A3A22" text="Quest 12,345 rewards!"/>)")->Get<Label>();
        label->SetFont(typeface);
        Step();
        Image shown = Capture();
        label->GetNode()->DestroyNow();
        return shown;
    };
    const Image packed = picture(Font::Default());
    const Image rasterised = picture(MakeRef<Font>(std::vector{
        MakeRef<FontFace>(Files::Read("/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf"))}));
    ASSERT_EQ(packed.pixels.size(), rasterised.pixels.size());
    // A glyph's edge is filtered with its neighbours on the sheet, which differ between the two: a few pixels
    // at an edge may differ a little, where a field put wrong would change the letters.
    int differing = 0;
    int inked = 0;
    for (std::size_t index = 0; index < packed.pixels.size(); ++index) {
        differing += std::abs(packed.pixels[index] - rasterised.pixels[index]) > 2 ? 1 : 0;
        inked += packed.pixels[index] != packed.pixels[index % 4] ? 1 : 0;
    }
    EXPECT_LT(differing, 20);
    EXPECT_GT(inked, 1000) << "the text was drawn";
}

}  // namespace
}  // namespace wm::test
