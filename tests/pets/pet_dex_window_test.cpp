#include <initializer_list>
#include <utility>

#include "assets/asset_bundle_mgr.h"
#include "config/msg_cfg_tool.h"
#include "engine/base/format.h"
#include "engine/base/workers.h"
#include "engine/gui/sprite.h"
#include "engine/io/asset_bundle.h"
#include "engine/render/texture.h"
#include "engine/scene/node.h"
#include "pets/dex/pet_all_dex_info_ui.h"
#include "pets/dex/pet_dex_config_mgr.h"
#include "pets/dex/pet_dex_info_ui.h"
#include "pets/dex/pet_dex_mgr.h"
#include "pets/dex/pet_dex_right_container.h"
#include "pets/info/pet_new_ui.h"
#include "pets/tables/pet_config.h"
#include "protocol/pets/dex.pb.h"
#include "support/game/window_test.h"
#include "ui/framework/ui_mgr.h"
#include "world/map/world_map_ui.h"

namespace wm {
namespace {

constexpr int kCindlamb = 4;
constexpr int kKilnram = 5;
constexpr int kBrookle = 7;
constexpr int kTorrendle = 8;

Ref<PetConfig> Species(int id) {
    return PetConfigMgr::Instance().GetConfig(id);
}

/// Cindlamb and Kilnram were caught, Brookle only met; the rest were never met.
class PetDexWindow : public test::WindowTest {
protected:
    PetDexWindow() {
        PetDexConfigMgr::Instance().Init();
        Meet({{kCindlamb, true}, {kKilnram, true}, {kBrookle, false}});
    }

    /// Species by id, each with whether it was caught.
    void Meet(std::initializer_list<std::pair<int, bool>> species) {
        MSG::MsgPetDexSync sync;
        for (const auto [id, isCaught] : species) {
            sync.petDex.push_back(MakeRef<MSG::MsgPetDexInfo>());
            sync.petDex.back()->petId = static_cast<std::uint32_t>(id);
            sync.petDex.back()->isCatched = isCaught;
        }
        Receive(MSG_PETDEX_SYNC, sync);
    }

    void Show(int id) {
        window.ShowUI(Species(id), false);
        Settle();
    }

    std::string Fact(std::string_view label) const {
        return TextOf(Format("LeftContainer/PetInfoContainer/{0}", label));
    }

    PetDexInfoUI& window = PetDexInfoUI::Instance();
};

// Tests of one program share its modules: the met count of the next one must not take in this one's.
TEST(PetDexWindowAfterAnother, HasMetOnlyItsOwnSpecies) {
    struct Round : PetDexWindow {
        using PetDexWindow::Meet;
        void TestBody() override {}
    };
    {
        Round first;
        first.Meet({{kTorrendle, true}});
    }
    const Round second;
    EXPECT_EQ(PetDexMgr::Instance().GetPetDexInfo(static_cast<std::uint32_t>(kTorrendle)), nullptr);
    EXPECT_EQ(PetDexMgr::Instance().GetPetDexCnt(), 3);
}

TEST_F(PetDexWindow, ShowsWhatThePlayerHasSeenOfASpecies) {
    Species(kCindlamb)->Weight = 0.5F;
    Show(kCindlamb);
    ASSERT_TRUE(window.IsVisible());
    EXPECT_EQ(Fact("PetDexNumberLabel"), "003");
    EXPECT_EQ(Fact("PetNameLabel"), "Cindlamb");
    EXPECT_EQ(Fact("PetHeightLabel"), "0.6m");
    EXPECT_EQ(Fact("PetWeightLabel"), ".5kg");
    EXPECT_TRUE(IsShown("ButtonContainer/PetInfoButton"));
    EXPECT_FALSE(IsShown("PetContainer/DownButton"));
    EXPECT_EQ(TextOf("RightContainer/SearchContainer/NumLabel"), "3/12")
        << "three of the first generation's twelve met";
    ShotAtEveryShape("pet_dex");

    Show(kKilnram);
    EXPECT_EQ(TextOf("PetAttr/AttrSprite1/AttrLabel"), MsgCfgTool::GetAttributeTypeName(5))
        << "the second type first";
    EXPECT_TRUE(IsShown("PetAttr/AttrSprite2"));

    Show(kBrookle);
    EXPECT_EQ(Fact("PetNameLabel"), "?");
    EXPECT_EQ(Fact("PetDescLabel"), "?");
    EXPECT_FALSE(IsShown("PetAttr/AttrSprite1"));
    EXPECT_TRUE(IsShown("PetAttr/ContentLabel"));
    EXPECT_FALSE(IsShown("ButtonContainer/PetInfoButton"));
    EXPECT_FALSE(IsShown("ButtonContainer/AreaButton"));
    ShotAtEveryShape("pet_dex_met");
}

// Its parsing on a worker, and its decoding a frame after, leave the model as a view that made it would.
TEST_F(PetDexWindow, TheFirstRecordsReadyTheModelOfTheFirstSpeciesForTheDexToShowAtOnce) {
    const Ref<PetConfig> first = PetDexConfigMgr::Instance().PetDexOrderList().front();
    const std::string bundle = ToLower(Format("model/sprite/{0}", first->ResourceName));
    ASSERT_TRUE(RunUntil([] { return !Workers::IsAnyPending(); }));
    Step(2);
    EXPECT_TRUE(Assets::OpenBundle(bundle)->HoldsDecoded()) << "decoded before the dex asks for it";
    AssetBundleMgr::Instance().Unload(bundle);

    window.ShowUI(first, false);
    const Handle<Node> model = test::Target(first->ResourceName).Find();
    ASSERT_TRUE(model) << "in the opening itself";
    EXPECT_TRUE(model->ActiveInHierarchy());
}

// The game loads the pet window on its way into the world; the dex's list, opened from it, shows the same
// icons.
TEST_F(PetDexWindow, ThePetWindowsLayoutReadsTheAtlasOfThePetsIcons) {
    ASSERT_TRUE(PetNewUI::Instance().CheckLoadResource());
    EXPECT_TRUE(Assets::OpenBundle("dependent/ui/atlas/petatlas")->HoldsDecoded());
}

// A window unpacks the whole page of each atlas it draws from: a species' types come from the attribute
// icons' own page, not from the far larger one of the skills' pictures.
TEST_F(PetDexWindow, ShowsASpeciesWithoutThePageOfTheSkillsPictures) {
    Show(kKilnram);
    ASSERT_TRUE(IsShown("PetAttr/AttrSprite2"));
    for (const Handle<Sprite>& sprite : window.GetSceneNode()->GetAllInChildren<Sprite>(false)) {
        EXPECT_NE(sprite->GetAtlas()->name, "FightAttrAtlas") << sprite->GetNode()->Name();
    }
    EXPECT_EQ(Get<Sprite>("PetAttr/AttrSprite1")->GetAtlas()->name, "PetAttrAtlas");
}

// The list is filled after the open request, so its page of icons is asked for ahead of the window's own
// pictures.
TEST_F(PetDexWindow, TheListsIconsAreOnTheirWayBeforeTheWindowOpens) {
    ASSERT_FALSE(Texture::IsAnyUnpacking());
    PetDexRightContainer::PrepareIcons(Species(kCindlamb));
    EXPECT_TRUE(Texture::IsAnyUnpacking());
    Show(kCindlamb);
    EXPECT_TRUE(IsShown("RightContainer/ScrollView/Grid/004/PetDexSprite"));
}

TEST_F(PetDexWindow, TheListShowsTheSpeciesTappedAndTheSearchFindsAName) {
    Show(kCindlamb);
    Tap("RightContainer/ScrollView/Grid/006/PetDexButton");
    Settle();
    EXPECT_EQ(window.GetShownPetConfig()->ID, kTorrendle);
    EXPECT_EQ(Fact("PetNameLabel"), "?") << "never met";

    Tap("SearchContainer/SearchButton");
    Type("SearchContainer/SearchButton/NameInput", "Nobody");
    Tap("SearchContainer/SearchButton");
    Settle();
    EXPECT_TRUE(Shows("No species is called Nobody."));
    Type("SearchContainer/SearchButton/NameInput", "Kilnram");
    Tap("SearchContainer/SearchButton");
    Settle();
    EXPECT_EQ(window.GetShownPetConfig()->ID, kKilnram);
    EXPECT_FALSE(IsShown("SearchContainer/SearchButton/NameInput")) << "the search closes on a find";
}

TEST_F(PetDexWindow, OpeningGlidesTheListToTheSpeciesEntry) {
    Show(kCindlamb);
    RunFor(1);
    const Vec3 rest = Find("RightContainer/ScrollView")->LocalPosition();
    EXPECT_NEAR(rest.x, 264, 0.5F);
    EXPECT_NEAR(rest.y, 155 + 2 * 115, 0.5F) << "the third entry, one row height a place";
}

// A form that passes the filter without its group's first row still passes over as many rows as it has forms.
TEST_F(PetDexWindow, AFormListedAloneSkipsTheRowsAfterIt) {
    constexpr int kFrostBrookle = 10004;
    Species(kFrostBrookle)->Generation = 2;
    Species(kTorrendle)->Generation = 2;
    Show(kCindlamb);
    Tap("AgeTitleLabel/SortButton");
    Tap("AgeTitleLabel/Container/SortButton3");
    Settle();
    EXPECT_TRUE(IsShown("RightContainer/ScrollView/Grid/005"));
    EXPECT_FALSE(IsShown("RightContainer/ScrollView/Grid/006")) << "the row after the form";
}

// A generation past the filter's options lists that generation alone.
TEST_F(PetDexWindow, AGenerationPastTheOptionsListsItselfAlone) {
    Species(kTorrendle)->Generation = 8;
    Show(kTorrendle);
    int listed = 0;
    for (const Handle<Node>& entry : Find("RightContainer/ScrollView/Grid")->Children()) {
        listed += entry->ActiveSelf() ? 1 : 0;
    }
    EXPECT_EQ(listed, 1);
}

TEST_F(PetDexWindow, TheHabitatMapOpensOnceTheDexHasHidden) {
    Show(kCindlamb);
    ASSERT_TRUE(IsShown("ButtonContainer/AreaButton"));
    bool wasDexShown = true;
    const Tracked watcher;
    UIMgr::Instance().OnOpenUIAction.Add(&watcher, [&](Handle<BaseUI> opened) {
        if (opened == &WorldMapUI::Instance()) {
            wasDexShown = window.IsVisible();
        }
    });
    Tap("ButtonContainer/AreaButton");
    Settle();
    UIMgr::Instance().OnOpenUIAction.RemoveAll(&watcher);
    EXPECT_TRUE(WorldMapUI::Instance().IsVisible());
    EXPECT_FALSE(wasDexShown);
}

TEST_F(PetDexWindow, TheAllDexPagesMarkTheSpeciesAndATapShowsOne) {
    Show(kCindlamb);
    Tap("ButtonContainer/AllPetDexButton");
    Settle();
    PetAllDexInfoUI& pages = PetAllDexInfoUI::Instance();
    ASSERT_TRUE(pages.IsVisible());
    EXPECT_EQ(TextOf("PetAllDexInfoUI/PageLabel"), "1/1");
    EXPECT_TRUE(IsShown("ScrollView/Grid/100004/Container/SelectSprite"));
    EXPECT_FALSE(IsShown("ScrollView/Grid/100002/Container/SelectSprite"));
    ShotAtEveryShape("pet_all_dex");
    Tap("PetAllDexInfoUI/RightButton");
    EXPECT_EQ(pages.GetPageIndex(), 1) << "no page after the last";
    Tap("ScrollView/Grid/100007/Container/PetDexButton");
    Settle();
    EXPECT_FALSE(pages.IsVisible());
    EXPECT_EQ(window.GetShownPetConfig()->ID, kBrookle);
}

}  // namespace
}  // namespace wm
