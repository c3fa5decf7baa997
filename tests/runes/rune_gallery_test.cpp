/*
 * Drives the rune screens of a sandboxed game the way a player and a server would. The fixture
 * sends a team, a bag, items and gold as messages. The tests then open windows, tap nodes by path
 * and read labels, nodes and managers back, playing later server replies by hand through Receive.
 * A path may start partway down the tree, so the longer ones pin a node whose name recurs. The
 * windows are singletons that can keep state while hidden, which some tests rely on. New marks and
 * the script library outlive a test too, and the hooks in fresh_marks.cpp and fresh_library.cpp
 * reset them.
 */
#include <gmock/gmock.h>

#include "engine/base/format.h"
#include "engine/gui/widget.h"
#include "engine/io/files.h"
#include "hotupdate/il_app.h"
#include "items/sample_items.h"
#include "pets/info/pet_new_ui.h"
#include "pets/info/pet_rune_info_module.h"
#include "pets/pet_tool.h"
#include "protocol/pets/item_number.pb.h"
#include "protocol/pets/pet_info.pb.h"
#include "protocol/pets/rune_bag.pb.h"
#include "protocol/pets/rune_upgrade.pb.h"
#include "protocol/world/quest.pb.h"
#include "quests/delivery/quest_select_rune_ui.h"
#include "quests/functions/function_token_type.h"
#include "quests/store/quest_config.h"
#include "quests/store/quest_enums.h"
#include "quests/talk_entries/quest_delivery_tools.h"
#include "runes/rune_enums.h"
#include "runes/rune_local_save.h"
#include "runes/rune_mgr.h"
#include "runes/tab/rune_handle_containers.h"
#include "runes/windows/rune_convert_new_ui.h"
#include "runes/windows/rune_convert_ui.h"
#include "runes/windows/rune_reinforce_ui.h"
#include "sandbox/server/wire_log.h"
#include "support/game/functions.h"
#include "support/game/sandbox_window_test.h"
#include "support/game/tables.h"
#include "support/log_check.h"

namespace wm {
namespace {

using enum eFunctionTokenType;

// Doubles as the groupId that ties a rune to its wearer. Bag runes leave groupId unset and are
// addressed by their bag index instead, so ShowUI(kPetId, 0, rune) names a worn rune and ShowUI(0,
// 1, rune) the one at bag index 1.
constexpr std::uint64_t kPetId = 1;

// Derives the stats from the other arguments, so a rune's look follows from its type, slot, star
// and rarity alone. The groupId, lock, bin and originRarity fields are left for the caller to set.
Ref<MSG::MsgRuneDataInfo> MakeRune(std::string id, std::uint32_t type, std::uint32_t slot, std::uint32_t star,
                                   std::uint32_t rarity, std::uint32_t lv = 0) {
    const auto rune = MakeRef<MSG::MsgRuneDataInfo>();
    rune->runeId = std::move(id);
    rune->runeType = type;
    rune->pos = slot;
    rune->star = star;
    rune->rarity = rarity;
    rune->lv = lv;
    rune->mainStats = MakeRef<MSG::MsgRuneStatsInfo>();
    // Odd slots take the rune's type as the main stat and even slots the type plus 100: w1 (type
    // 2, slot 1) gets stat 2, w2 (type 2, slot 2) gets stat 102. The value is eight per star, so
    // w1 with three stars has 24.
    rune->mainStats->statsType = slot % 2 == 1 ? type : type + 100;
    rune->mainStats->statsValue = static_cast<float>(8 * star);
    // A rune has one lesser stat fewer than its rarity: none at rarity 1, four at rarity 5, with
    // values 3, 6, 9 and 12. Their types start just after the rune's own type and wrap round to 1
    // past kRuneSlotCount.
    for (std::uint32_t sub = 1; sub < rarity; ++sub) {
        rune->subStats.push_back(MakeRef<MSG::MsgRuneStatsInfo>());
        rune->subStats.back()->statsType = (type + sub - 1) % kRuneSlotCount + 1;
        rune->subStats.back()->statsValue = static_cast<float>(3 * sub);
    }
    return rune;
}

/// A Cindlamb wearing two Fang runes, which make a set, and a Vigor rune; ten runes in the bag.
class RuneGallery : public test::SandboxWindowTest {
protected:
    // The runes are put on the pet before ReceiveTeam sends it. The exact labels, counts and cell
    // names in the tests below follow from these numbers, so a change here moves many
    // expectations.
    RuneGallery() {
        test::OpenFunctions({eFTT_PetUI, eFTT_Rune, eFTT_RuneReinforce});
        const auto pet = MakeTeamPet(kPetId, 4, 30);
        for (const auto& rune :
             {MakeRune("w1", 2, 1, 3, 2, 4), MakeRune("w2", 2, 2, 2, 1), MakeRune("w3", 1, 3, 4, 5, 9)}) {
            // Marks the rune as worn by this pet. The order of the list matters as well: tests
            // take runeData[0] and expect w1.
            rune->groupId = kPetId;
            pet->runeData.push_back(rune);
        }
        ReceiveTeam({pet});
        MSG::MsgRuneBagSync bag;
        // Bag indexes start at 1. Slot and star run together through 1 to 6 and rarity through 1
        // to 5, so b6 is slot 6, star 6, rarity 1, while b7 is slot 1, star 1, rarity 2. Levels go
        // 3, 6, 9, 0 and repeat. Runes b1 to b9 are of type 2, the Fang type, and b10 is of type
        // 3.
        for (std::uint32_t index = 1; index <= 10; ++index) {
            const auto entry = MakeRef<MSG::MsgRuneBagData>();
            entry->index = index;
            entry->runeData = MakeRune(Format("b{0}", index), index <= 9 ? 2 : 3, (index - 1) % 6 + 1,
                                       (index - 1) % 6 + 1, (index - 1) % 5 + 1, index % 4 * 3);
            bag.bagRuneData.push_back(entry);
        }
        // The vector counts from 0 and the bag from 1, so these three lines touch b3, b4 and b5.
        // The dust test needs b3 locked; b5 has rarity 5 but an original rarity of 2.
        bag.bagRuneData[2]->runeData->isLock = true;
        bag.bagRuneData[3]->runeData->isDiscard = true;
        bag.bagRuneData[4]->runeData->originRarity = 2;
        Receive(MSG_RUNE_BAG_SYNC, bag);
        test::SyncItems({{kRuneStarDustId, 40}, {kRuneStarPieceId, 2}});
        test::SyncBalances({{eCurrencyType::eCT_Gold, 5000}});
    }

    // Used by the tests that reach runes through the pet window; the dust, exchange and quest
    // tests open their windows directly. The extra 0.4 seconds come on top of Settle, before the
    // first tap or picture.
    void Open() {
        PetNewUI::Instance().ShowUIByTabType(ePetUITabType::ePUITT_Rune);
        Settle();
        RunFor(0.4F);
    }
};

TEST_F(RuneGallery, TheTabShowsTheSlotsTheSetsAndTheBagByType) {
    Open();
    ASSERT_TRUE(IsShown("PetContainer/RuneContainer/EquipContainer/RuneButton1/RuneSprite"));
    EXPECT_EQ(TextOf("EquipContainer/SuitAddLabel1"), "Fang set +8%");
    // The only other worn rune is a single Vigor, which completes no set, so the second line stays
    // blank.
    EXPECT_EQ(TextOf("EquipContainer/SuitAddLabel2"), "");
    EXPECT_TRUE(IsShown("Table/RuneWidget2/RuneButton/NewSprite")) << "its runes are new";
    ShotAtEveryShape("rune_tab");

    Tap("Table/RuneWidget2/RuneButton");
    // The label counts the whole bag, b10 included, though the list now shows one type. The worn
    // runes are not part of the ten.
    EXPECT_EQ(TextOf("PetContainer/RuneContainer/BagContainer/NumberContainer/NumberLabel"), "10/600");
    EXPECT_EQ(RuneMgr::Instance().GetRuneTypeNumber(eRuneTypeDef::eRDT_Attack), 9);
    EXPECT_TRUE(IsShown("ScrollView/Grid/100001/RuneButton"));
    EXPECT_TRUE(IsShown("ScrollView/Grid/100009/RuneButton"));
    // Nine Fang runes fill cells 100001 to 100009; b10 is of another type and is not among them.
    // The cell after them exists but has no rune picture.
    EXPECT_FALSE(IsShown("ScrollView/Grid/999001/RuneButton/RuneSprite")) << "the one filler is empty";
    // The picture shows the list where it comes to rest.
    RunFor(0.5F);
    ShotAtEveryShape("rune_tab_list");

    Tap("ScrollView/Grid/100001/RuneButton");
    ASSERT_TRUE(IsShown("RuneContainer/BagRuneHandleContainer/EquipButton"));
    // Opening the panel is what clears the new mark. That it is b6 that lost it shows that cell
    // 100001 holds the rune with the most stars, not the lowest bag index.
    EXPECT_FALSE(RuneLocalSave::Instance().IsNewRune("b6"))
        << "the six-star rune came first, and is read now";
    ShotAtEveryShape("rune_bag_panel");
    Tap("BagRuneHandleContainer/BlurButton");

    Tap("EquipContainer/RuneButton1");
    ASSERT_TRUE(IsShown("RuneContainer/EquipRuneHandleContainer/UnEquipButton"));
    // Built from w1's fields: level 4, type 2, slot 1 and rarity 2.
    EXPECT_EQ(TextOf("EquipRuneHandleContainer/NameLabel"), "+4 Fang Rune 1 · Fine");
    ShotAtEveryShape("rune_equip_panel");
    Tap("EquipRuneHandleContainer/BlurButton");

    Tap("RuneContainer/TopContainer/NumButton");
    ShotAtEveryShape("rune_tab_stats");
}

// A rune's panel lists up to four lesser stats above its lock and bin buttons, never under them.
TEST_F(RuneGallery, ThePanelsStatLinesClearTheirButtons) {
    // Two rectangles are apart when one ends before the other starts on at least one axis.
    // Touching edges count as apart, so a line that ends at y 40 passes against a button that
    // starts at y 40.
    const auto apart = [](const Rect& one, const Rect& other) {
        return one.max.x <= other.min.x || other.max.x <= one.min.x || one.max.y <= other.min.y ||
               other.max.y <= one.min.y;
    };
    Open();
    Tap("Table/RuneWidget2/RuneButton");
    Tap("ScrollView/Grid/100001/RuneButton");
    const Handle<Node> panel = Find("RuneContainer/BagRuneHandleContainer");
    for (int line = 1; line <= 4; ++line) {
        // The rune shown is b6, whose rarity of 1 gives it no lesser stats, so what is measured is
        // the place of the four label nodes and not any text of theirs.
        const std::optional<Rect> stat =
            WidgetBounds(*panel->Find(Format("SubStatsContainer/SubStatsLabel{0}", line)), *panel);
        // Ends the test on a missing rectangle, because the check below dereferences it.
        ASSERT_TRUE(stat) << line;
        for (const char* button : {"LockButton", "DiscardButton"}) {
            const std::optional<Rect> under = WidgetBounds(*panel->Find(button), *panel);
            ASSERT_TRUE(under) << button;
            EXPECT_TRUE(apart(*stat, *under)) << "stat line " << line << " and " << button;
        }
    }
}

// The set button hands the pet to the script library's set window, and does nothing without the library.
TEST_F(RuneGallery, TheSetButtonShowsThePetsSetsThroughTheLibrary) {
    constexpr char kSetButton[] = "PetContainer/RuneContainer/EquipContainer/ChangeButton";
    Open();
    // This first tap must come before Start, since it is the half of the test that runs without
    // the library.
    Tap(kSetButton);
    EXPECT_FALSE(IsShown("RuneChangeUI"));

    // The library stays loaded once started; the hook in fresh_library.cpp puts back an empty
    // ILApp after the test, so nothing needs undoing here.
    ASSERT_TRUE(ILApp::Instance().Start(Files::Read(WM_CONTENT_DIR "/package/KRX/library.lua")));
    Tap(kSetButton);
    Settle();
    ASSERT_TRUE(IsShown("RuneChangeUI/PetNameLabel"));
    EXPECT_EQ(TextOf("RuneChangeUI/PetNameLabel"),
              Format("The sets that {0} wears",
                     PetTool::GetPetName(PetNewUI::Instance().GetCurrenctPetInfo(), false)));
    // The widget's number is the rune type: 2 is Fang with w1 and w2 worn, 1 is Vigor with only
    // w3. Type 6 shows that the size of a set differs by type, four runes where these two need
    // two.
    EXPECT_EQ(TextOf("SetWidget2/NameLabel"), "Fang set");
    EXPECT_EQ(TextOf("SetWidget2/CountLabel"), "2/2 worn");
    EXPECT_EQ(TextOf("SetWidget2/CompleteLabel"), "Complete ×1");
    EXPECT_EQ(TextOf("SetWidget1/CountLabel"), "1/2 worn");
    EXPECT_FALSE(IsShown("SetWidget1/CompleteLabel")) << "one Vigor rune is no set";
    EXPECT_EQ(TextOf("SetWidget6/CountLabel"), "0/4 worn");
    EXPECT_EQ(TextOf("SetWidget6/BonusLabel"), "+12% a set");
    ShotAtEveryShape("rune_sets");
    Tap("RuneChangeUI/BgContainer/CloseButton");
    EXPECT_TRUE(RunUntil([this] { return !IsShown("RuneChangeUI"); }, 1));
}

TEST_F(RuneGallery, ThePowerUpWindowShowsTheNextLevelAndItsCosts) {
    Open();
    // The rune is passed along with its position: the pet's id and no bag index, as w1 is worn.
    RuneReinforceUI::Instance().ShowUI(kPetId, 0, PetNewUI::Instance().GetCurrenctPetInfo()->runeData[0]);
    Settle();
    EXPECT_EQ(
        TextOf("RuneReinforceUI/RContainer/TopContainer/MaterialContainer/LeftContainer/PowerUpRateLabel"),
        "80%");
    EXPECT_TRUE(IsShown("MainStatsContainer/RightContainer/NextLabel"));
    ShotAtEveryShape("rune_reinforce");
    Tap("RuneReinforceUI/RContainer/TopContainer/MaterialContainer/RightContainer/AddOddsContainer/"
        "AddButton");
    ShotAtEveryShape("rune_reinforce_odds");
    Tap("AddOddsItemContainer/RwdItemWidget1");
    EXPECT_EQ(TextOf("MaterialContainer/RightContainer/AddOddsLabel"), "+10%");

    // Opening again leaves the selector as it was left.
    Tap("MaterialContainer/RightContainer/AddOddsContainer/RwdItemWidget/CloseButton");
    // Opens the selector once more, so that it is open when the window is hidden. Without this the
    // last expectation would not test state kept from one showing to the next.
    Tap("RuneReinforceUI/RContainer/TopContainer/MaterialContainer/RightContainer/AddOddsContainer/"
        "AddButton");
    RuneReinforceUI::Instance().SetVisible(false);
    Settle();
    RuneReinforceUI::Instance().ShowUI(kPetId, 0, PetNewUI::Instance().GetCurrenctPetInfo()->runeData[0]);
    Settle();
    EXPECT_TRUE(IsShown("MaterialContainer/AddOddsItemContainer"));
}

TEST_F(RuneGallery, TheDustWindowPreviewsThePickedRunesAndRefusesALockedOne) {
    Show<RuneConvertUI>();
    // The locked and the binned rune are counted too; the lock only matters when a rune is picked.
    EXPECT_EQ(TextOf("RuneConvertUI/RuneContainer/RuneNumberLabel"), "10");
    // Cells are named by rarity, then rarity less star, then type.
    Tap("RuneScrollView/Grid/71000008");
    // This cell is b3, the locked one, with rarity 3 and star 3. The refusal is given up to a
    // second to appear, and the two checks after it show that the tap left no tick and no yield.
    EXPECT_TRUE(
        RunUntil([this] { return static_cast<bool>(Shows("A locked rune cannot be turned to dust.")); }, 1));
    EXPECT_FALSE(IsShown("Grid/71000008/CheckContainer"));
    EXPECT_FALSE(IsShown("ConvertItemContainer/DuskItemWidget"));
    Tap("RuneScrollView/Grid/91000008");
    // The first digit falls as rarity rises, and the next part grows with rarity less star. So
    // 91000008 is b1 (rarity 1, star 1) and 81100008 is b7 (rarity 2, star 1).
    Tap("RuneScrollView/Grid/81100008");
    EXPECT_TRUE(IsShown("Grid/91000008/CheckContainer"));
    EXPECT_EQ(RuneConvertUI::Instance().GetPickedIndexes().Count(), 2);
    EXPECT_TRUE(IsShown("ConvertItemContainer/DuskPiecesItemWidget"));
    ShotAtEveryShape("rune_convert");

    Tap("RuneContainer/SortTitleLabel/SortButton");
    Tap("SortTitleLabel/Container/SortButton3");
    EXPECT_TRUE(RuneConvertUI::Instance().GetPickedIndexes().empty()) << "a new order forgets the picks";
    EXPECT_EQ(TextOf("SortButton/SortLabel"), "By star");
}

TEST_F(RuneGallery, TheExchangeListsTheChangedRuneThenItemsThenGold) {
    const Ref<MSG::MsgRuneDataInfo> rune = RuneMgr::Instance().GetRuneByIndex(1);
    MSG::MsgRunePosInfo pos;
    // Names the rune by its bag index, with no groupId, to match GetRuneByIndex(1) above.
    pos.slotindex = 1;
    RuneConvertNewUI::Instance().Show(rune, pos);
    Settle();
    EXPECT_FALSE(IsShown("RuneConvertNewUI/ConvertButton")) << "until the preview";

    MSG::MsgRuneExchangePreviewRes preview;
    // A separate object built from pos, so changing its slotindex further down leaves pos as it
    // was when given to the window.
    preview.posInfo = MakeRef<MSG::MsgRunePosInfo>(pos);
    preview.exchangedInfo = MakeRef<MSG::MsgRuneExchangedInfo>();
    preview.exchangedInfo->changedRuneData = MakeRune("b1", 2, 1, 1, 2);
    preview.exchangedInfo->getGold = 500;
    for (const std::uint32_t item : {kRuneStarDustId, kRuneStarDustPieceId}) {
        preview.exchangedInfo->getItemInfo.push_back(MakeRef<MSG::MsgItemNumberInfo>());
        preview.exchangedInfo->getItemInfo.back()->itemId = item;
        preview.exchangedInfo->getItemInfo.back()->itemNumber = 6;
    }
    // Only the yield is read, whatever position the reply names.
    preview.posInfo->slotindex = 2;
    // The reply now names index 2 while the window shows index 1, and it must still be taken. The
    // yield makes four cells: the changed rune at 0000, the two items, and the gold at 0003, so
    // there is no 0004.
    Receive(MSG_RUNE_EXCHANGE_PREVIEW_RES, preview);
    Settle();
    EXPECT_TRUE(IsShown("RuneConvertNewUI/ConvertButton"));
    EXPECT_TRUE(IsShown("NewScrollView/Grid/0000"));
    EXPECT_TRUE(IsShown("NewScrollView/Grid/0003")) << "the gold last";
    EXPECT_FALSE(IsShown("NewScrollView/Grid/0004"));
    ShotAtEveryShape("rune_exchange");
}

TEST_F(RuneGallery, ExchangeRepliesThatNameNoRuneAreTheShownRunes) {
    const Ref<MSG::MsgRuneDataInfo> rune = RuneMgr::Instance().GetRuneByIndex(1);
    MSG::MsgRunePosInfo pos;
    pos.slotindex = 1;
    RuneConvertNewUI::Instance().Show(rune, pos);
    Settle();

    MSG::MsgRuneExchangePreviewRes preview;
    preview.exchangedInfo = MakeRef<MSG::MsgRuneExchangedInfo>();
    preview.exchangedInfo->changedRuneData = MakeRune("b1", 2, 1, 1, 2);
    // Here posInfo is not set at all, unlike the test above where it names another rune. The
    // window takes the reply as its own and offers the convert button.
    Receive(MSG_RUNE_EXCHANGE_PREVIEW_RES, preview);
    Settle();
    EXPECT_TRUE(IsShown("RuneConvertNewUI/ConvertButton"));

    MSG::MsgRuneExchangeRes exchanged;
    exchanged.exchangedInfo = preview.exchangedInfo;
    // The final reply lacks a position as well, and is still enough to close the window.
    Receive(MSG_RUNE_EXCHANGE_RES, exchanged);
    Settle();
    EXPECT_FALSE(RuneConvertNewUI::Instance().IsVisible());
}

TEST_F(RuneGallery, TheExchangeOpenedWithoutARuneClosesAndAsksNothing) {
    // SetVisible goes round Show, which is what hands the window its rune and position. The window
    // has to close by itself, and the wire log proves that no preview was requested on the way.
    RuneConvertNewUI::Instance().SetVisible(true);
    Settle();
    EXPECT_FALSE(RuneConvertNewUI::Instance().IsVisible());
    EXPECT_EQ(server.Wire().Count(MSG_RUNE_EXCHANGE_PREVIEW_REQ), 0);
}

TEST_F(RuneGallery, AHeldRuneShowsItsTip) {
    Open();
    // The point is looked up once and reused, so the finger lifts exactly where it went down.
    const Vec2 slot = TouchPoint("PetContainer/RuneContainer/EquipContainer/RuneButton3");
    TouchDown(slot);
    RunFor(0.8F);
    // Slot 3 holds w3, whose rarity of 5 gives it four lesser stats, so the fourth line must be
    // there. The tip is checked while the finger is still down.
    ASSERT_TRUE(IsShown("RunePressUI/SubStats/Stats4"));
    EXPECT_EQ(TextOf("RunePressUI/NameLabel"), "+9 Vigor Rune 3 · Mythic");
    ShotAtEveryShape("rune_press");
    TouchUp(slot);
    RunFor(0.1F);
    EXPECT_FALSE(IsShown("RunePressUI/NameLabel")) << "letting go hides it";
}

TEST_F(RuneGallery, PowerUpRepliesThatLackRecordsFailAndAMissingReplyKeepsTheStopState) {
    Open();
    const Ref<MSG::MsgRuneDataInfo> worn = PetNewUI::Instance().GetCurrenctPetInfo()->runeData[0];
    // w1 starts at level 4, so the levels 5 and 6 below can only have come from the records in the
    // replies.
    RuneReinforceUI::Instance().ShowUI(kPetId, 0, worn);
    Settle();
    const auto pos = MakeRef<MSG::MsgRunePosInfo>();
    pos->groupId = kPetId;

    // Three successes, but one record: the one is shown, the others count as failed.
    MSG::MsgRunePowerUpTenRes ten;
    ten.posInfo = pos;
    ten.success = {true, true, true};
    ten.runeData = {MakeRune("w1", 2, 1, 3, 2, 5)};
    Receive(MSG_RUNE_POWERUP_TEN_RES, ten);
    // Lets the results play out before the level is read. Success flags without a record do not
    // raise the level: three successes with one record end at 5, not 7.
    RunFor(3);
    EXPECT_EQ(RuneReinforceUI::Instance().GetRuneDataInfo()->lv, 5U);
    EXPECT_TRUE(IsShown("RuneReinforceUI/RContainer/ButtonContainer/TenReinforceButton"));

    // A success without its record changes nothing.
    MSG::MsgRunePowerUpRes once;
    once.posInfo = pos;
    once.success = true;
    // With runeData empty the reply is shown as a failure despite its success flag, and the level
    // stays at 5.
    Receive(MSG_RUNE_POWERUP_RES, once);
    EXPECT_TRUE(RunUntil([this] { return static_cast<bool>(Shows("The rune resisted.")); }, 3));
    EXPECT_EQ(RuneReinforceUI::Instance().GetRuneDataInfo()->lv, 5U);
    RunFor(3);

    // No reply: the stop state stays until the window opens again.
    Tap("RuneReinforceUI/RContainer/ButtonContainer/ReinforceButton");
    EXPECT_TRUE(IsShown("ButtonContainer/StopButton"));
    // No reply is sent during this wait, so the window must not leave the stop state on a timer of
    // its own within 9.5 seconds.
    RunFor(9.5F);
    EXPECT_TRUE(IsShown("ButtonContainer/StopButton"));
    EXPECT_FALSE(IsShown("RuneReinforceUI/RContainer/ButtonContainer/ReinforceButton"));

    // A reply naming another position is still the window's to show.
    once.posInfo = MakeRef<MSG::MsgRunePosInfo>();
    // The position names slot index 3 and no pet, though the window shows a worn rune. This late
    // reply is still applied: it raises the level to 6 and also ends the stop state left by the
    // unanswered tap.
    once.posInfo->slotindex = 3;
    once.runeData = MakeRune("w1", 2, 1, 3, 2, 6);
    once.runeData->groupId = kPetId;
    Receive(MSG_RUNE_POWERUP_RES, once);
    RunFor(3);
    EXPECT_EQ(RuneReinforceUI::Instance().GetRuneDataInfo()->lv, 6U);
    EXPECT_TRUE(IsShown("RuneReinforceUI/RContainer/ButtonContainer/ReinforceButton"));
}

TEST_F(RuneGallery, TheBagPanelHidesWhenItsRuneHasLeftTheBag) {
    Open();
    Tap("Table/RuneWidget2/RuneButton");
    Tap("ScrollView/Grid/100001/RuneButton");
    ASSERT_TRUE(IsShown("RuneContainer/BagRuneHandleContainer/EquipButton"));
    MSG::MsgRuneDeleteSync removed;
    // Cell 100001 shows b6, so 6 is the index to remove. The lock reply that follows names the
    // same index, which the bag no longer holds. The panel is checked only after both messages, so
    // the test does not tell which of them hides it.
    removed.index = 6;
    Receive(MSG_RUNE_DELETE_SYNC, removed);
    MSG::MsgRuneLockRes locked;
    locked.posInfo = MakeRef<MSG::MsgRunePosInfo>();
    locked.posInfo->slotindex = 6;
    locked.action = 1;
    Receive(MSG_RUNE_LOCK_RES, locked);
    Settle();
    EXPECT_FALSE(IsShown("RuneContainer/BagRuneHandleContainer/EquipButton"));
}

// A lock reply that finds the panel's pet gone clears the panel and leaves it open; with no rune left in
// it, the power-up button does nothing.
TEST_F(RuneGallery, TheWornRunePanelOfAPetThatIsGoneStaysOpen) {
    constexpr char kPanel[] = "RuneContainer/EquipRuneHandleContainer/UnEquipButton";
    Open();
    // This pet is built but never passed to ReceiveTeam, so a lookup by its id 99 finds nothing.
    // That is also why the panel is opened on its container directly instead of by tapping a slot.
    const auto stray = MakeTeamPet(99, 4, 30);
    const Ref<MSG::MsgRuneDataInfo> rune = MakeRune("s1", 2, 1, 3, 2);
    PetNewUI::Instance().GetPetUIInfoModule<PetRuneInfoModule>()->GetEquipRuneHandleContainer()->ShowUI(
        stray, 0, rune);
    ASSERT_TRUE(IsShown(kPanel));
    MSG::MsgRuneLockRes locked;
    locked.posInfo = MakeRef<MSG::MsgRunePosInfo>();
    locked.posInfo->groupId = 99;
    locked.action = 1;
    Receive(MSG_RUNE_LOCK_RES, locked);
    Settle();
    EXPECT_TRUE(IsShown(kPanel));
    Tap("EquipRuneHandleContainer/ReinforceButton");
    // Gives a window time to open, so that the check that it is not visible means something.
    RunFor(0.3F);
    Settle();
    EXPECT_TRUE(IsShown(kPanel));
    EXPECT_FALSE(RuneReinforceUI::Instance().IsVisible());
}

TEST_F(RuneGallery, ThePowerUpWindowKeepsItsRuneFromTheDustAfterClosing) {
    const Ref<MSG::MsgRuneDataInfo> rune = RuneMgr::Instance().GetRuneByIndex(1);
    // Pet 0 and bag index 1 name b1 in the bag, which is cell 91000008 in the dust window.
    RuneReinforceUI::Instance().ShowUI(0, 1, rune);
    Settle();
    Show<RuneConvertUI>();
    Tap("RuneScrollView/Grid/91000008");
    EXPECT_TRUE(RunUntil([this] { return static_cast<bool>(Shows("This rune is being powered up.")); }, 1));
    EXPECT_TRUE(RuneConvertUI::Instance().GetPickedIndexes().empty());

    // Both windows are closed and settled before the dust window is shown afresh, so the second
    // refusal comes from the rune that the hidden power-up window still holds.
    RuneConvertUI::Instance().SetVisible(false);
    RuneReinforceUI::Instance().SetVisible(false);
    Settle();
    Show<RuneConvertUI>();
    Tap("RuneScrollView/Grid/91000008");
    EXPECT_TRUE(RuneConvertUI::Instance().GetPickedIndexes().empty()) << "the closed window still holds it";
}

TEST_F(RuneGallery, AQuestTakesOnlyTheRunesOfItsTypeAndSlot) {
    // Quest 5 asks for a Fang rune of slot 2.
    test::FillTable<QuestTargetConfigMgr>(
        "ID|TargetType=0|TargetSceneId=0|TargetPos|TargetCount=1|Param1=0|Param2=0|Param3=0|FightMovieId=0|"
        "CompleteMovieId=0|ConsortiaGetRwdCnt=0",
        {"1999|105|1||1|2|2"});
    MSG::MsgQuestAcceptedQuestSync sync;
    const auto entry = MakeRef<MSG::MsgQuestInfo>();
    entry->baseInfo = MakeRef<MSG::MsgQuestBaseInfo>();
    entry->baseInfo->questId = 5;
    entry->baseInfo->questStatus = static_cast<std::uint32_t>(eQuestStatus::eQS_InComplete);
    entry->questTarget.push_back(MakeRef<MSG::MsgQuestTargetStatus>());
    entry->questTarget.back()->questTargetId = 1999;
    sync.questInfoList.push_back(entry);
    Receive(MSG_QUEST_ACCEPTED_QUEST_SYNC, sync);
    // The matches are b2 and b8, both Fang runes of slot 2. The worn w2 has the same type and slot
    // but is not counted.
    EXPECT_EQ(QuestRuneTool::GetRuneNumber(QuestTargetConfigMgr::Instance().GetConfig(1999)), 2U);

    QuestSelectRuneUI::Instance().ShowWithQuestId(5, 1);
    Settle();
    ASSERT_TRUE(QuestSelectRuneUI::Instance().IsVisible());
    // Cells here are named by bag index, padded to four digits, unlike those of the rune tab and
    // the dust window. So 0002 and 0008 are b2 and b8, and b1 must have no cell.
    EXPECT_TRUE(IsShown("QuestSelectRuneUI/TopContainer/Scroll View/Grid/0002/RuneSprite"));
    EXPECT_TRUE(IsShown("QuestSelectRuneUI/TopContainer/Scroll View/Grid/0008/RuneSprite"));
    EXPECT_FALSE(IsShown("QuestSelectRuneUI/TopContainer/Scroll View/Grid/0001")) << "a rune of slot 1";
    ShotAtEveryShape("quest_select_rune");
}

}  // namespace
}  // namespace wm
