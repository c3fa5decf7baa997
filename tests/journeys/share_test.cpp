#include "engine/io/files.h"
#include "engine/platform/screen.h"
#include "engine/render/image.h"
#include "social/share/share2_ui.h"
#include "support/game/journey.h"
#include "support/log_check.h"

namespace wm {
namespace {

using test::Journey;

constexpr char kShareButton[] = "Share2UI/NewPetDexContainer/MainContainer/ShareButton";
constexpr char kPetName[] = "Share2UI/PetBaseInfoContainer/TopContainer/NameLabel";

std::string SavedPicture() {
    const std::string log = test::LoggedText();
    constexpr std::string_view kSaved = "Screenshot saved: ";
    const std::size_t at = log.find(kSaved);
    if (at == std::string::npos) {
        return {};
    }
    const std::size_t from = at + kSaved.size();
    return log.substr(from, log.find('\n', from) - from);
}

TEST_F(Journey, Share) {
    keepsSharePage = true;
    EnterWorld();
    Gm("addpet 7 12");
    WaitFor(kShareButton);
    Settle();
    EXPECT_EQ(TextOf(kPetName), "Brookle");
    Shot("share_new_pet");

    // A second pet meanwhile waits for its own page.
    Gm("addpet 1 10");
    EXPECT_EQ(TextOf(kPetName), "Brookle");

    // The card's design size is captured, kept on the screen, and the window closes a second after the
    // picture is written.
    Tap(kShareButton);
    WaitUntilGone("Share2UI");
    const std::string path = SavedPicture();
    ASSERT_FALSE(path.empty());
    const Image picture = Image::DecodeSize(Files::Read(path));
    EXPECT_EQ(picture.width, std::min(Screen::Width(), 1500));
    EXPECT_EQ(picture.height, std::min(Screen::Height(), 860));

    WaitFor(kShareButton);
    EXPECT_EQ(TextOf(kPetName), "Mossmuff");
    Shot("share_second_pet");
    Tap("Share2UI/BgContainer/CloseButton");
    WaitUntilGone("Share2UI");
    WaitFor("MainIconUI/BagButton");
    Shot("share_closed");
}

}  // namespace
}  // namespace wm
