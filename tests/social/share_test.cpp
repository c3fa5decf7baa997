/*
 * Drives the share windows the way a player meets them: server messages and calls go in, taps
 * follow, and then labels, model anchors and the saved picture are read back. Share2UI shows cards
 * from a queue of pets, one at each opening, while ShareUI shows posters whose models hang on the
 * anchors of a separate scene node. ShareMgr, which captures the screen into one file, is tested
 * on its own as well. The windows and managers are singletons reached through Instance(), so a
 * test has to let a window settle before it reads what the window shows.
 */
#include <cmath>
#include <filesystem>

#include "assets/resource_path.h"
#include "config/msg_cfg_tool.h"
#include "config/pet_attribute_type.h"
#include "core/local_save.h"
#include "engine/base/format.h"
#include "engine/io/files.h"
#include "engine/platform/folders.h"
#include "engine/platform/screen.h"
#include "engine/render/image.h"
#include "login/login_mgr.h"
#include "pets/tables/pet_config.h"
#include "protocol/pets/pet_collection.pb.h"
#include "protocol/pets/pet_info.pb.h"
#include "protocol/pets/train.pb.h"
#include "protocol/system/player.pb.h"
#include "protocol/world/avatar.pb.h"
#include "protocol/world/gym.pb.h"
#include "social/share/share2_ui.h"
#include "social/share/share_form_container.h"
#include "social/share/share_mgr.h"
#include "social/share/share_pos_scene_node.h"
#include "social/share/share_ui.h"
#include "support/game/window_test.h"
#include "support/log_check.h"
#include "ui/hud/main_scene_open_ui_mgr.h"
#include "world/stage/stage_mgr.h"

namespace wm {
namespace {

// These are keys of the pet tables: the card for 13 must read Pebbit and the card for 11
// Galecrane.
constexpr std::uint32_t kPebbit = 13;
constexpr std::uint32_t kGalecrane = 11;

// Each call makes a new object, yet with the same object id 5, so tests tell these pets apart by
// species or set an id of their own.
Ref<MSG::MsgPetInfo> MakePet(std::uint32_t species = kPebbit) {
    const auto pet = MakeRef<MSG::MsgPetInfo>();
    pet->petObjId = 5;
    pet->petCfgId = species;
    pet->level = 18;
    pet->star = 2;
    pet->intimacyLv = 1;
    pet->abilityType = 1;
    pet->charactersticType = 2;
    pet->individualValue = {31, 31, 31, 31, 31, 31};
    pet->effortValue = {0, 0, 0, 0, 0, 0};
    pet->intimacyAttrValue = {0, 0, 0, 0, 0, 0};
    // One training entry for each stat, to match the six numbers in each of the three value lists
    // above.
    for (int stat = 0; stat < 6; ++stat) {
        pet->petTrainInfo.push_back(MakeRef<MSG::MsgPetTrainInfo>());
    }
    return pet;
}

using ShareGallery = test::WindowTest;

// The second opening passes an empty list after the only pet was closed, so nothing is waiting;
// the card then keeps the texts of the last pet instead of going blank.
TEST_F(ShareGallery, TheDexCardShowsThePetAndKeepsItForAnArgumentThatIsNoPet) {
    LocalSave::SetString(LocalSaveDef::LOGIN_SERVERID, "3");
    LocalSave::SetString(LocalSaveDef::LOGIN_SERVERNAME, "Foxglove Hollow");
    MSG::PlayerSelfInfoSync self;
    self.name = "Wren";
    self.roleType = 1;
    Receive(MSG_PLAYER_SELFINFO_SYNC, self);
    Share2UI& window = Share2UI::Instance();
    window.ShowUI(eShare2Type::NewPetDex, {MakePet()});
    Settle();
    EXPECT_TRUE(Shows("Pebbit"));
    EXPECT_TRUE(Shows("18(level)"));
    EXPECT_TRUE(Shows("Scrappy"));
    ShotAtEveryShape("share_pet_card");

    Tap("Share2UI/BgContainer/CloseButton");
    Settle();
    window.ShowUI(eShare2Type::NewPetDex, {});
    Settle();
    EXPECT_TRUE(Shows("18(level)")) << "nothing new to show";
}

using ShareCard = test::WindowTest;

// The capture takes the card's size as pixels, grown as much as a narrower screen shrinks the layout.
TEST_F(ShareCard, SharingCapturesTheCardAtItsDesignSizeAndCloses) {
    for (const test::ScreenShape& shape : {test::kScreen16x9, test::kScreen4x3}) {
        SetScreen(shape);
        Share2UI::Instance().ShowUI(eShare2Type::NewPetDex, {MakePet()});
        Settle();
        Tap("NewPetDexContainer/MainContainer/ShareButton");
        // A few steps are enough for the picture but not for the closing, which comes about a
        // second later and is waited for below.
        Step(5);
        EXPECT_TRUE(Share2UI::Instance().IsVisible()) << "a second after the picture";
        RunFor(1.1F);
        Settle();
        EXPECT_FALSE(Share2UI::Instance().IsVisible()) << shape.name;
        const std::string log = test::LoggedText();
        const std::string_view saved = "Screenshot saved: ";
        // The log can hold a line for each shape, so the search runs from the back to find this
        // round's picture; the path fills the rest of that line.
        const std::size_t from = log.rfind(saved) + saved.size();
        const Image picture = Image::DecodeSize(Files::Read(log.substr(from, log.find('\n', from) - from)));
        // A 16:9 screen gives 1 and the plain 1500 by 860. A 4:3 screen gives (4/3) / (16/9) =
        // 0.75, so the card should measure about 2000 by 1147 pixels before the screen's own size
        // limits it. Wider screens stay at 1.
        const float scale =
            std::min(1.0F, static_cast<float>(shape.width) / static_cast<float>(shape.height) / (16.0F / 9));
        const int width = std::min(shape.width, static_cast<int>(std::ceil(1500 / scale)));
        const int height = std::min(shape.height, static_cast<int>(std::ceil(860 / scale)));
        EXPECT_EQ(std::pair(picture.width, picture.height), std::pair(width, height)) << shape.name;
    }
}

TEST_F(ShareCard, TheDexCardShowsASecondTypeForTwoTypesOrMore) {
    const Ref<PetConfig> species = PetConfigMgr::Instance().GetConfig(static_cast<int>(kPebbit));
    // With three types the second sprite must still appear, and it must name type 2, not the last
    // one. The entry is changed before the window opens, so that the card is filled from all
    // three.
    species->Type = {ePetAttributeType{1}, ePetAttributeType{2}, ePetAttributeType{3}};
    Share2UI::Instance().ShowUI(eShare2Type::NewPetDex, {MakePet()});
    Settle();
    EXPECT_TRUE(IsShown("PetDetailInfoContainer/BgContainer/DetailInfo2/AttrSprite2"));
    EXPECT_EQ(TextOf("DetailInfo2/AttrSprite2/AttrLabel"), MsgCfgTool::GetAttributeTypeName(2));
}

// A tall pet, head and feet, stands between its power and the line below.
TEST_F(ShareGallery, ATallPet) {
    Share2UI::Instance().ShowUI(eShare2Type::NewPetDex, {MakePet(kGalecrane)});
    Settle();
    EXPECT_TRUE(Shows("Galecrane"));
    Shot("share_pet_card_tall");
}

TEST(ShareCapture, TheAreaIsCentredClampedAndKeptOnTheScreen) {
    // A size of 0 stands for the whole screen, and larger sizes are cut to it. The area's y runs
    // against the centre's: for 500 by 200 at {0, 52}, x is (1080 - 500) / 2 = 290 and y is (720 -
    // 200) / 2 - 52 = 208. An odd remainder rounds down, 79 / 2 to 39. The last case would leave
    // the screen and is pushed back to x = 0 and y = 720 - 200 = 520.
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

// Every capture writes the one picture file: of two that overlap, the later one's picture stays.
TEST_F(Share, ACaptureWritesThePictureFileOfTheAskedSize) {
    List<std::string> paths;
    // The callback runs some steps after the call, so the list it refers to must outlive those
    // steps.
    const auto capture = [&paths](int width, int height) {
        ShareMgr::Instance().CaptureScreen([&paths](const std::string& path) { paths.push_back(path); },
                                           width, height);
    };
    capture(300, 200);
    Step(4);
    // Stops the test when no picture came, as the lines below index the list.
    ASSERT_EQ(paths.Count(), 1);
    EXPECT_EQ(paths[0], ResourcePath::Combine(Folders::TemporaryCache().string(), "last.png"));
    const std::string bytes = Files::Read(paths[0]);
    const Image first = Image::DecodeSize(bytes);
    EXPECT_EQ(std::pair(first.width, first.height), std::pair(300, 200));
    // The colour type in the header: 2 is RGB, without alpha.
    constexpr std::size_t kColourType = 25;
    // A PNG begins with 8 bytes of signature, 8 of chunk length and type, 8 of width and height
    // and 1 of bit depth, which puts the colour type at offset 25.
    ASSERT_GT(bytes.size(), kColourType);
    EXPECT_EQ(bytes[kColourType], 2);

    capture(300, 200);
    // Asked for before any step has run, so the two overlap. Both still report back, which makes
    // three paths in all, and only the size tells whose picture stayed.
    capture(120, 80);
    Step(4);
    ASSERT_EQ(paths.Count(), 3);
    EXPECT_EQ(paths[1], paths[0]);
    EXPECT_EQ(paths[2], paths[0]);
    const Image last = Image::DecodeSize(Files::Read(paths[0]));
    EXPECT_EQ(std::pair(last.width, last.height), std::pair(120, 80));
}

// Preloaded in the game, so that it hears of every new pet.
class NewPetShare : public test::WindowTest {
protected:
    NewPetShare() { Share2UI::Instance().Init(); }

    // Species and id replace those of MakePet, so that the entries of the queue can be told apart.
    void Announce(std::uint32_t species, std::uint64_t petId) {
        MSG::MsgPetGetNewPetSync notice;
        notice.petInfo = MakePet();
        notice.petInfo->petCfgId = species;
        notice.petInfo->petObjId = petId;
        Receive(MSG_PET_GETNEWPET_SYNC, notice);
    }

    // Closing also takes the pet that was shown off the front of the queue, so the queue is read
    // only after this has settled.
    void Close() {
        Tap("Share2UI/BgContainer/CloseButton");
        Settle();
    }

    std::string ShownPetName() const { return TextOf("PetBaseInfoContainer/TopContainer/NameLabel"); }
};

TEST_F(NewPetShare, NewPetsAndCallsShareOneQueueThatEachOpeningShowsOldestFirst) {
    Share2UI& window = Share2UI::Instance();
    constexpr std::uint32_t kBrookle = 7;
    constexpr std::uint32_t kMossmuff = 1;
    Announce(kBrookle, 41);
    Announce(kMossmuff, 42);
    Step(2);
    EXPECT_FALSE(window.IsVisible()) << "not before the HUD is up";
    EXPECT_TRUE(window.IsWaitingForHud());

    // The HUD's icon adds its pet behind the waiting ones, and the page shows the oldest.
    window.ShowUI(eShare2Type::NewPetDex, {MakePet()});
    // The queue is now 41, 42 and then the Pebbit with id 5.
    Settle();
    EXPECT_EQ(ShownPetName(), "Brookle");
    Close();
    ASSERT_EQ(window.GetArguments().Count(), 2);
    // Pet 41 went with the closed page, so 42 leads and the Pebbit follows.
    EXPECT_EQ(window.GetArguments()[0]->petObjId, 42U);
    window.SetVisible(true);
    Settle();
    EXPECT_EQ(ShownPetName(), "Mossmuff");
    // A call while the page is open waits its turn too.
    window.ShowUI(eShare2Type::NewPetDex, {MakePet(kGalecrane)});
    // The queue is now Mossmuff, Pebbit, Galecrane, and the open page must not jump to the
    // newcomer.
    Settle();
    EXPECT_EQ(ShownPetName(), "Mossmuff");
    Close();
    window.SetVisible(true);
    Settle();
    EXPECT_EQ(ShownPetName(), "Pebbit");
    Close();
    // Three closings have taken Brookle, Mossmuff and Pebbit, each from the front, so the
    // Galecrane that was added last is left.
    ASSERT_EQ(window.GetArguments().Count(), 1);
    EXPECT_EQ(window.GetArguments()[0]->petCfgId, kGalecrane);

    // A lost connection empties the queue and ends the wait for the HUD too, so that nothing of
    // this session is shown after the next login.
    LoginMgr::Instance().OnDisConnecAction();
    EXPECT_TRUE(window.GetArguments().empty());
    EXPECT_FALSE(window.IsWaitingForHud());
    // A logout keeps the connection, and forgets them as well.
    Announce(kBrookle, 43);
    StageMgr::Instance().OnStartSwitchGameStageAction(eGameStage::eGS_Login, eGameStage::eGS_Main);
    EXPECT_TRUE(window.GetArguments().empty());
}

TEST_F(NewPetShare, EveryNewPetWaitsAndUnknownSpeciesAreLeftOut) {
    constexpr std::uint32_t kNoSuchSpecies = 3;
    Announce(kNoSuchSpecies, 1);
    // The unknown species is refused as it arrives, with exactly one logged error, rather than
    // when a card opens.
    EXPECT_EQ(test::ExpectError("no config key 3"), 1);
    EXPECT_TRUE(Share2UI::Instance().GetArguments().empty());
    // Pets of one species, told apart by id alone, must all stay: the queue neither merges them
    // nor drops the oldest to make room.
    for (std::uint64_t petId = 1; petId <= 25; ++petId) {
        Announce(kPebbit, petId);
    }
    EXPECT_EQ(Share2UI::Instance().GetArguments().Count(), 25);
}

class Poster : public test::WindowTest {
protected:
    static constexpr std::uint32_t kSecondGym = 3;

    // A whole team with an egg in slot 3, and the second gym passed.
    Poster() {
        MSG::PlayerSelfInfoSync self;
        self.dbid = 70412;
        self.name = "Marigold Thistlewaite of the Long Meadow";
        self.roleType = 2;
        self.avatarInfo = MakeRef<MSG::MsgPlayerAvatarInfo>();
        Receive(MSG_PLAYER_SELFINFO_SYNC, self);
        MSG::MsgTeamPetSync team;
        // Slot, species and egg flag of each member. The object ids become 61 to 66, so no two
        // members share the one id that MakePet gives.
        for (const auto& [slot, species, isEgg] :
             {std::tuple(1U, 4U, false), std::tuple(2U, 13U, false), std::tuple(3U, 7U, true),
              std::tuple(4U, 1U, false), std::tuple(5U, 10U, false), std::tuple(6U, 16U, false)}) {
            const auto member = MakeRef<MSG::MsgTeamPetInfo>();
            member->posIndex = slot;
            member->petInfo = MakePet();
            member->petInfo->petObjId = 60 + slot;
            member->petInfo->petCfgId = species;
            member->petInfo->isEgg = isEgg;
            team.teamPetInfos.push_back(member);
        }
        Receive(MSG_PET_TEAM_INFO_SYNC, team);
        MSG::MsgGymInfoSync gyms;
        const auto gym = MakeRef<MSG::MsgGymInfo>();
        // Gym 3 counts as the second gym, so finishing it once should light badge 2 and no other.
        gym->gymId = kSecondGym;
        gym->finishCnt = 1;
        gyms.gymInfo.push_back(gym);
        Receive(MSG_GYM_INFO_SYNC, gyms);
    }

    // Form and slot both count from 1. The scene node has to exist, so this is called after
    // ShowUI; it can still be asked once the window has closed.
    static Handle<Node> Anchor(std::uint32_t form, std::uint32_t slot) {
        return ShareUI::Instance().GetSharePosSceneNode()->GetSharePosForm(form)->GetPetPosGO(slot);
    }
};

using PosterGallery = Poster;

TEST_F(PosterGallery, BothPostersShowThePlayerHisBadgesAndHisTeam) {
    ShareUI::Instance().ShowUI(1);
    Settle();
    EXPECT_TRUE(Shows("Marigold Thistlewaite"));
    EXPECT_TRUE(Shows("Trainer ID 70412"));
    for (std::uint32_t badge = 1; badge <= ShareFormContainer::kBadges; ++badge) {
        EXPECT_EQ(IsShown(Format("Form1Widget/BadgeContainer/BadgeWidget{0}/FrontBadgeSprite", badge)),
                  badge == 2)
            << "badge " << badge;
    }
    // A slot with a hatched pet holds exactly one child, its model.
    EXPECT_EQ(Anchor(1, 1)->ChildCount(), 1);
    EXPECT_EQ(Anchor(1, 3)->ChildCount(), 0) << "an egg has no model";
    ShotAtEveryShape("share_poster_1");

    // The second poster opens with no closing in between, so the switch itself must hide the first
    // form and clear its models.
    ShareUI::Instance().ShowUI(2);
    Settle();
    EXPECT_FALSE(IsShown("ShareUI/Form1Widget"));
    EXPECT_EQ(Anchor(1, 1)->ChildCount(), 0) << "the first poster's models are gone";
    EXPECT_EQ(Anchor(2, 4)->ChildCount(), 1);
    ShotAtEveryShape("share_poster_2");
}

TEST_F(Poster, SharingCapturesTheWholeScreenAndCloses) {
    ShareUI::Instance().ShowUI(1);
    Settle();
    Tap("ShareUI/ShareButton");
    Step(5);
    Settle();
    EXPECT_FALSE(ShareUI::Instance().IsVisible());
    // Closing must clear the models as well, since their anchors outlast the window.
    EXPECT_EQ(Anchor(1, 1)->ChildCount(), 0);
    const std::string log = test::LoggedText();
    // This test takes one picture, so the first match will do, unlike in the card's test, which
    // takes two.
    const std::size_t from = log.find("Screenshot saved: ") + std::string_view("Screenshot saved: ").size();
    const Image picture = Image::DecodeSize(Files::Read(log.substr(from, log.find('\n', from) - from)));
    EXPECT_EQ(std::pair(picture.width, picture.height), std::pair(Screen::Width(), Screen::Height()));
}

}  // namespace
}  // namespace wm
