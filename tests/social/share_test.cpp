#include <filesystem>

#include "assets/resource_path.h"
#include "engine/io/files.h"
#include "engine/render/image.h"
#include "protocol/pets/pet_info.pb.h"
#include "protocol/pets/train.pb.h"
#include "social/share/share2_ui.h"
#include "social/share/share_mgr.h"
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

TEST(ShareCapture, TheAreaIsCentredClampedAndKeptOnTheScreen) {
    const struct {
        Vec2 center;
        int width;
        int height;
        ShareMgr::Area area;
    } cases[] = {
        {{0, 0}, 0, 0, {0, 0, 1080, 720}},       {{0, 0}, 2000, 100, {0, 310, 1080, 100}},
        {{0, 0}, 1001, 720, {39, 0, 1001, 720}}, {{0, 52}, 500, 200, {290, 208, 500, 200}},
        {{0, 52}, 1080, 720, {0, 0, 1080, 720}}, {{-900, -900}, 500, 200, {0, 520, 500, 200}},
    };
    for (const auto& [center, width, height, area] : cases) {
        const ShareMgr::Area got = ShareMgr::AreaOf(1080, 720, center, width, height);
        EXPECT_EQ(std::tie(got.x, got.y, got.width, got.height),
                  std::tie(area.x, area.y, area.width, area.height))
            << width << " x " << height << " moved " << center.y;
    }
}

using Share = test::WindowTest;

TEST_F(Share, EachCaptureWritesItsOwnPictureOfTheAskedSize) {
    List<std::string> paths;
    ShareMgr::Instance().CaptureScreen([&paths](const std::string& path) { paths.push_back(path); }, 300,
                                       200);
    ShareMgr::Instance().CaptureScreen([&paths](const std::string& path) { paths.push_back(path); }, 0, 0);
    Step(4);
    ASSERT_EQ(paths.Count(), 2);
    EXPECT_NE(paths[0], paths[1]);
    const Image first = Image::DecodeSize(Files::Read(paths[0]));
    EXPECT_EQ(std::pair(first.width, first.height), std::pair(300, 200));
    EXPECT_TRUE(std::filesystem::exists(paths[1]));
}

}  // namespace
}  // namespace wm
