// What the harness can see of the screen, and its pictures.
#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>

#include "engine/base/checked.h"
#include "engine/base/format.h"
#include "engine/base/text.h"
#include "engine/gui/label.h"
#include "engine/gui/sprite.h"
#include "engine/gui/typewriter.h"
#include "engine/gui/ui_root.h"
#include "engine/io/files.h"
#include "engine/platform/screen.h"
#include "engine/render/renderer.h"
#include "support/harness.h"
#include "support/visible_widgets.h"

namespace wm::test {
namespace {

// A word of fewer than eight characters is not taken for a key, however much it looks like one
// otherwise.
constexpr std::size_t kShortestKey = 8;
// In seconds. `Shot` gives up waiting for typing texts after this long, and fails the test.
constexpr float kTypingPatience = 10;

// An empty variable counts as an unset one, so callers need only test for null.
const char* ShotFolder() {
    const char* folder = std::getenv("WILDMERE_SHOTS");
    return folder && *folder ? folder : nullptr;
}

// Hidden labels are not asked, and a typewriter that is switched off does not count, so neither
// can hold up a shot.
bool IsAnyTextTyping() {
    return VisibleWidgets<Label>().Any([](const Handle<Label>& label) {
        const Handle<Typewriter> typewriter = label->GetNode()->Get<Typewriter>();
        return typewriter && typewriter->Enabled() && typewriter->IsTyping();
    });
}

// The game shows a key in place of a text that it lacks, as in "ItemSaleUI_Title".
bool LooksLikeKey(std::string_view word) {
    // These take `unsigned char` because the `<cctype>` functions are undefined for negative
    // values, which the bytes of UTF-8 text can be where `char` is signed.
    const auto isKeyLetter = [](unsigned char letter) { return std::isalnum(letter) || letter == '_'; };
    const auto isCapital = [](unsigned char letter) { return std::isupper(letter) != 0; };
    // "ItemSaleUI_Title" passes with 16 characters, an underscore and five capitals. "blue_tail"
    // is long enough but has no capital, so it does not.
    return word.size() >= kShortestKey && Contains(word, "_") && std::ranges::all_of(word, isKeyLetter) &&
           std::ranges::count_if(word, isCapital) >= 2;
}

// Gives the first fault that applies, or an empty view for none, so a label is reported once at
// most. The views point to literals and so outlive `text`.
std::string_view FaultOf(const Label& label) {
    const std::string text = label.PlainText();
    // Splitting finds a key within a sentence: "Buy: ItemSaleUI_Title (2)" gives "Buy",
    // "ItemSaleUI_Title" and "2".
    if (label.HasMissingKey() || SplitNonEmpty(text, " \n:,.()@").Any(LooksLikeKey)) {
        return "shows a message key";
    }
    if (Contains(text, "{0}") || Contains(text, "{1}")) {
        return "shows an unfilled placeholder";
    }
    return label.IsCutOff() ? "is cut off" : "";
}

}  // namespace

bool Harness::IsShown(const Target& target) const {
    return target.IsShown();
}

std::string Harness::TextOf(const Target& target) const {
    const Handle<Node> node = target.Require();
    // A label on the node itself is taken even when it is hidden. The visibility check applies
    // only to the search below the node.
    Handle<Label> label = node->Get<Label>();
    if (!label) {
        label = node->GetAllInChildren<Label>(false).Find([](const auto& one) { return one->IsVisible(); });
    }
    if (!label) {
        throw Error(Format("{0} shows no label", node->Path()));
    }
    return label->PlainText();
}

List<std::string> Harness::VisibleTexts() const {
    List<std::string> texts;
    for (const Handle<Label>& label : VisibleWidgets<Label>()) {
        if (!label->Text().empty()) {
            texts.push_back(label->PlainText());
        }
    }
    return texts;
}

testing::AssertionResult Harness::Shows(std::string_view part) const {
    const List<std::string> texts = VisibleTexts();
    const bool shown = texts.Any([part](const std::string& text) { return Contains(text, part); });
    // The texts are attached in either case, but `EXPECT_TRUE` prints them only when it fails.
    return testing::AssertionResult(shown) << "the screen shows: " << Join(texts, " | ");
}

void Harness::SetScreen(const ScreenShape& shape, int sideInset) {
    Screen::SetSize(shape.width, shape.height, sideInset);
    Step();
}

Image Harness::Capture() {
    return Renderer::Capture();
}

Color Harness::ColorAt(const Image& picture, Vec2 point) {
    // The conversion is not told about `picture`, so the picture must have been captured with the
    // screen size and GUI layout that hold now.
    const Vec2 pixel = GuiSpace::ToScreen(point);
    // Screen heights count from the bottom and picture rows from the top. In a picture 720 high, a
    // point at y = 0.5 lies in row 719, and one at y = 719.2 in row 0.
    return picture.At(FloorToInt(pixel.x), picture.height - 1 - FloorToInt(pixel.y));
}

List<std::string> Harness::Blemishes() const {
    List<std::string> found;
    for (const Handle<Label>& label : VisibleWidgets<Label>()) {
        if (const std::string_view fault = FaultOf(*label); !fault.empty()) {
            found.push_back(Format("{0} {1}: \"{2}\"", label->GetNode()->Path(), fault, label->PlainText()));
        }
    }
    // A missing sprite may have no size, and so would not count as visible.
    for (const GuiSlot<Widget>& slot : GuiOrder::Current().Widgets()) {
        // Sprites without a name are passed over, since they ask nothing of an atlas. The alpha
        // check stands in for `IsVisible`, so that faded-out sprites are not reported.
        const auto* sprite = dynamic_cast<const Sprite*>(slot.element);
        if (sprite && !sprite->SpriteName().empty() && !sprite->GetAtlasSprite() &&
            sprite->FinalAlpha() >= Widget::kFaintestAlpha) {
            found.push_back(Format("{0} names a sprite that its atlas lacks: \"{1}\"",
                                   sprite->GetNode()->Path(), sprite->SpriteName()));
        }
    }
    // The allowance is compared with the finished description, so `part` may come from the path,
    // from the wording of the fault or from the text shown.
    found.RemoveAll([this](const std::string& blemish) {
        return allowedBlemishes.Any([&](const std::string& part) { return Contains(blemish, part); });
    });
    return found;
}

void Harness::AllowBlemish(std::string part) {
    allowedBlemishes.push_back(std::move(part));
}

// Half a sentence of a talk still typing would read as a cut text.
void Harness::Shot(std::string_view name) {
    // Neither a timeout nor a blemish ends the test. The picture is still written and can show
    // what went wrong.
    EXPECT_TRUE(RunUntil([] { return !IsAnyTextTyping(); }, kTypingPatience)) << "typing in " << name;
    for (const std::string& blemish : Blemishes()) {
        ADD_FAILURE() << "In the shot " << name << ", " << blemish;
    }
    // A shot takes its number from the same counter as the actions, so files sort in the order of
    // play: "bag_empty" as the third picture becomes "003_bag_empty".
    WritePicture(shootsActions ? Format("{0:D3}_{1}", ++actionCount, name) : std::string(name));
}

void Harness::ShotAtEveryShape(std::string_view name) {
    // Keeps the size to put back at the end, so that the rest of the test runs on the screen it
    // began with.
    const ScreenShape before{"", Screen::Width(), Screen::Height()};
    for (const ScreenShape& shape : {kScreen16x9, kScreen20x9, kScreen4x3}) {
        SetScreen(shape);
        Shot(Format("{0}_{1}", name, shape.name));
    }
    SetScreen(before);
}

void Harness::ShootEveryAction() {
    shootsActions = true;
}

void Harness::BeforeAction(std::string_view action, const Node& target) {
    // A slash in the node's name would be read as a folder in the file's path.
    WriteNumberedPicture(Format("{0}_{1}", action, ReplaceAll(target.Name(), "/", "_")));
}

void Harness::WriteNumberedPicture(std::string_view name) {
    if (shootsActions) {
        WritePicture(Format("{0:D3}_{1}", ++actionCount, name));
    }
}

void Harness::WritePicture(std::string_view name) {
    if (!ShotFolder()) {
        return;
    }
    std::filesystem::path folder = ShotFolder();
    // Each test counts its pictures from 1, so without a folder of its own, such as
    // "BagGallery.Empty", one test could overwrite another's. `current_test_info` is null outside
    // a running test, so with `shootsActions` set this may be called only during one.
    if (shootsActions) {
        const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
        folder /= Format("{0}.{1}", test.test_suite_name(), test.name());
    }
    std::filesystem::create_directories(folder);
    Files::WriteAtomically(folder / Format("{0}.png", name), Capture().EncodePng());
}

}  // namespace wm::test
