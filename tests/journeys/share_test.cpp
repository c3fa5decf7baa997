#include "engine/io/files.h"
#include "engine/platform/screen.h"
#include "engine/render/image.h"
#include "pets/pet_mgr.h"
#include "social/share/share2_ui.h"
#include "support/game/journey.h"
#include "support/log_check.h"

namespace wm {
namespace {

using test::Journey;

TEST_F(Journey, Share) {
    EnterWorld();
    // The HUD of this edition has no share icon: the page opens as the icon would open it.
    Share2UI::Instance().ShowUI(eShare2Type::NewPetDex, {PetMgr::Instance().GetTeamPetInfo(1)});
    WaitFor("Share2UI/NewPetDexContainer/MainContainer/ShareButton");
    Settle();
    Shot("share_new_pet");

    // The card alone is captured, and the window closes a second after the picture is written.
    Tap("Share2UI/NewPetDexContainer/MainContainer/ShareButton");
    WaitUntilGone("Share2UI");
    Shot("share_closed");
    const std::string log = test::LoggedText();
    constexpr std::string_view kSaved = "Screenshot saved: ";
    const std::size_t at = log.find(kSaved);
    ASSERT_NE(at, std::string::npos);
    const std::size_t from = at + kSaved.size();
    const std::string path = log.substr(from, log.find('\n', from) - from);
    const Image picture = Image::DecodeSize(Files::Read(path));
    EXPECT_GT(picture.width, picture.height) << "the card, not the screen's shape";
    EXPECT_LT(picture.height, Screen::Height());
}

}  // namespace
}  // namespace wm
