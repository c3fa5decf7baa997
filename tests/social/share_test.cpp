#include "protocol/pets/pet_info.pb.h"
#include "protocol/pets/train.pb.h"
#include "social/share/share2_ui.h"
#include "support/game/window_test.h"

namespace wm {
namespace {

constexpr std::uint32_t kPebbit = 13;

Ref<MSG::MsgPetInfo> MakePet() {
    const auto pet = MakeRef<MSG::MsgPetInfo>();
    pet->petObjId = 5;
    pet->petCfgId = kPebbit;
    pet->level = 18;
    pet->star = 2;
    pet->intimacyLv = 1;
    pet->abilityType = 1;
    pet->charactersticType = 2;
    pet->individualValue = {31, 31, 31, 31, 31, 31};
    pet->effortValue = {0, 0, 0, 0, 0, 0};
    pet->intimacyAttrValue = {0, 0, 0, 0, 0, 0};
    for (int stat = 0; stat < 6; ++stat) {
        pet->petTrainInfo.push_back(MakeRef<MSG::MsgPetTrainInfo>());
    }
    return pet;
}

using ShareGallery = test::WindowTest;

TEST_F(ShareGallery, TheDexCardShowsThePetAndKeepsItForAnArgumentThatIsNoPet) {
    Share2UI& window = Share2UI::Instance();
    window.ShowUI(eShare2Type::NewPetDex, {MakePet()});
    Settle();
    EXPECT_TRUE(Shows("Pebbit"));
    EXPECT_TRUE(Shows("Lv. 18"));
    EXPECT_TRUE(Shows("Scrappy"));
    ShotAtEveryShape("share_pet_card");

    Tap("Share2UI/BgContainer/CloseButton");
    Settle();
    window.ShowUI(eShare2Type::NewPetDex, {});
    Settle();
    EXPECT_TRUE(Shows("Lv. 18")) << "nothing new to show";
}

}  // namespace
}  // namespace wm
