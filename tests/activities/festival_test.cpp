/*
 * Feeds festival lists to the activity window as server messages and checks which pages, tabs and
 * shop rows come of them. A test builds a list, passes it to Receive, opens the window through
 * ShowUIByTabType and reads the result back from the Activity2UI singleton or from the scene
 * nodes. Reward type, page index and the last digits of a tab's name are the same number, so type
 * 1 is page 1 and tab 290001. The list has to arrive before the window is opened, and Settle or
 * RunUntil lets the drawing catch up before the checks. The gallery suite is the same fixture
 * under another name, used for pictures.
 */
#include "activities/activity_type.h"
#include "activities/events/festival/activity2_ui.h"
#include "activities/info/activity_tool.h"
#include "activities/window/activity_page.h"
#include "engine/base/format.h"
#include "engine/gui/label.h"
#include "items/sample_items.h"
#include "protocol/activity/activity.pb.h"
#include "protocol/activity/festival_pay.pb.h"
#include "support/game/window_test.h"
#include "ui/boxes/hints_ui.h"
#include "ui/ui_init_mgr.h"

namespace wm {
namespace {

using enum eActivityType;

// The two stamps lie 604,800 apart, which is seven days counted in seconds.
constexpr std::uint32_t kStart = 1'718'236'800;
constexpr std::uint32_t kEnd = 1'718'841'600;

class Festival : public test::WindowTest {
protected:
    // Loads the window's resources and then initialises it, because entering the game does not put
    // this window on its load list.
    Festival() {
        Activity2UI::Instance().CheckLoadResource();
        Activity2UI::Instance().Init();
    }

    // Builds one reward entry holding a single item. The meaning of the conditions depends on the
    // reward type: for a shop type, condition1 is the price and condition2 the purchase limit, as
    // the row table further down uses them. The entry's id is also passed on as the item's second
    // parameter.
    static Ref<MSG::MsgActivityRewardItem> Entry(std::uint32_t rwdType, std::uint32_t id, float first,
                                                 float second, float third) {
        const auto entry = MakeRef<MSG::MsgActivityRewardItem>();
        entry->atyRwdType = rwdType;
        entry->atyRwdId = id;
        entry->condition1 = first;
        entry->condition2 = second;
        entry->condition3 = third;
        const auto thing = MakeRef<MSG::MsgActivityThingRewardItem>();
        thing->atyThingRwdType = eART_Item;
        thing->thingParam1 = 100200;
        thing->thingParam2 = id;
        entry->atyThingRwdItem.push_back(thing);
        return entry;
    }

    // Sends a whole festival list in one message. Type 0 has two entries in every list, and each
    // shop type from 1 to lastShop adds two more, so lastShop 2 gives six entries over three
    // types. With lastShop 0 the loop adds nothing and type 0 stands alone.
    void ListFestival(bool isOpen, std::uint32_t lastShop) {
        const auto festival = MakeRef<MSG::MsgActivityInfo>();
        festival->atyType = static_cast<std::uint32_t>(eATYT_FestivalPay);
        festival->isOpen = isOpen;
        festival->startTimestamp = kStart;
        festival->endTimestamp = kEnd;
        festival->msgAtyRwdItem = {Entry(0, 1, 4.99F, 50, 2), Entry(0, 2, 9.99F, 120, 1)};
        for (std::uint32_t shop = 1; shop <= lastShop; ++shop) {
            festival->msgAtyRwdItem.push_back(Entry(shop, 10, 40, 3, 0));
            festival->msgAtyRwdItem.push_back(Entry(shop, 11, 200, 1, 0));
        }
        for (const char* name : {"Pay", "Lantern Stall", "Moon Stall"}) {
            const auto desc = MakeRef<MSG::MsgActivityRwdTypeDesc>();
            // Count is read before the push, so the descriptions are numbered 0, 1 and 2 in the
            // order of the names. They stay three whatever lastShop is: types above 2 go without a
            // name, and a low lastShop leaves names for types that have no entries.
            desc->atyRwdType = festival->msgRwdTypeDesc.Count();
            desc->atyRwdTypeDesc = name;
            festival->msgRwdTypeDesc.push_back(desc);
        }
        MSG::MsgActivityInfoRes list;
        list.msgAtyInfos.push_back(festival);
        Receive(MSG_ACTIVITY_INFO_RES, list);
    }

    // Counts the festival pages that are visible in themselves. The window's own visibility is not
    // asked, which lets a test find a page still up behind a closed window.
    static int ShownPages() {
        int shown = 0;
        for (const Ref<IActivityUIModule>& page :
             Activity2UI::Instance().GetActivityModule(eATYT_FestivalPay)) {
            shown += page->IsVisible() ? 1 : 0;
        }
        return shown;
    }
};

using FestivalGallery = Festival;

TEST_F(FestivalGallery, PayAndShops) {
    test::SyncBalances({{eCurrencyType::eCT_FestivalPointRMB, 120}});
    ListFestival(true, 2);
    Activity2UI::Instance().ShowUIByTabType(eATYT_FestivalPay, 0);
    Settle();
    ShotAtEveryShape("festival_pay");
    Tap("Activity2UI/TabScrollView/Grid/290001");
    Settle();
    ShotAtEveryShape("festival_shop");
}

TEST_F(Festival, EachRewardTypeHasATabAndAPageThatStayWhenTheFestivalShrinksOrEnds) {
    ListFestival(true, 2);
    // Only the festival is in the list, so asking for another activity type leaves the window
    // hidden.
    Activity2UI::Instance().ShowUIByTabType(eATT_Level, 0);
    EXPECT_FALSE(Activity2UI::Instance().IsVisible());
    Activity2UI::Instance().ShowUIByTabType(eATYT_FestivalPay, 2);
    Settle();
    EXPECT_EQ(Activity2UI::Instance().GetActivityModule(eATYT_FestivalPay).Count(), 3);
    EXPECT_EQ(ShownPages(), 1);
    // A tab moves only the strip: the window keeps the page it was opened on.
    Tap("Activity2UI/TabScrollView/Grid/290001");
    // After the tap page 1 is visible while GetTabIndex still gives 2: the index is the one passed
    // to ShowUIByTabType, not the tab last tapped.
    EXPECT_TRUE(Activity2UI::Instance().GetActivityModule(eATYT_FestivalPay)[1]->IsVisible());
    EXPECT_EQ(Activity2UI::Instance().GetTabIndex(), 2U);
    EXPECT_TRUE(IsShown("Activity2UI/TabScrollView/Grid/290002"));
    EXPECT_TRUE(Shows("Moon Stall"));

    // The new list has no entry of type 2, yet the tab and the page made for it earlier must
    // survive.
    ListFestival(true, 1);
    Settle();
    EXPECT_TRUE(IsShown("Activity2UI/TabScrollView/Grid/290002"));
    EXPECT_EQ(ShownPages(), 1) << "the page asked for is still there";
    // A festival that is no longer open must not take down pages already made, so the count stays
    // at three and the first tab stays on show.
    ListFestival(false, 2);
    Settle();
    EXPECT_EQ(Activity2UI::Instance().GetActivityModule(eATYT_FestivalPay).Count(), 3);
    EXPECT_TRUE(IsShown("Activity2UI/TabScrollView/Grid/290000"));
}

// Closing leaves the page up; the next list, refreshed for no type, hides every page; opening again
// refreshes nothing.
TEST_F(Festival, APageOutlivesTheClosedWindowUntilTheNextList) {
    ListFestival(true, 2);
    Activity2UI::Instance().ShowUIByTabType(eATYT_FestivalPay, 2);
    Settle();
    Activity2UI::Instance().SetVisible(false);
    Settle();
    EXPECT_EQ(ShownPages(), 1);
    EXPECT_TRUE(Activity2UI::Instance().GetActivityModule(eATYT_FestivalPay)[2]->IsVisible());
    ListFestival(true, 2);
    Settle();
    EXPECT_EQ(ShownPages(), 0);
    // SetVisible brings back the window alone and chooses no page; the tests that need a page ask
    // for it through ShowUIByTabType.
    Activity2UI::Instance().SetVisible(true);
    Settle();
    EXPECT_EQ(ShownPages(), 0);
}

TEST_F(Festival, EveryRewardTypeUpToTheHighestHasAPageAndATab) {
    // Types 0 to 30 make 31 pages and as many red point entries. Only the first three types have a
    // description, so a missing name must not cost a type its tab.
    ListFestival(true, 30);
    Activity2UI::Instance().ShowUIByTabType(eATYT_FestivalPay, 0);
    Settle();
    EXPECT_EQ(Activity2UI::Instance().GetActivityModule(eATYT_FestivalPay).Count(), 31);
    EXPECT_EQ(Activity2UI::Instance().IsHaveRedPoint(eATYT_FestivalPay).Count(), 31);
    // Find asks only that the tab exists, not that it can be seen in the strip.
    EXPECT_NE(Find("Activity2UI/TabScrollView/Grid/290030"), nullptr);
}

// 100 points held; only a limit met exactly leaves the mark alone, and a limit is a number as it stands.
TEST_F(Festival, ShopRowsPutWhatCanBeBoughtFirstAndWhatIsUsedUpLast) {
    test::SyncBalances({{eCurrencyType::eCT_FestivalPointRMB, 100}});
    const auto festival = MakeRef<MSG::MsgActivityInfo>();
    festival->atyType = static_cast<std::uint32_t>(eATYT_FestivalPay);
    festival->isOpen = true;
    festival->startTimestamp = kStart;
    festival->endTimestamp = kEnd;
    MSG::MsgFestivalPayRewardTypeInfoRes states;
    // Must match the type given to the shop entries below, since these purchase counts belong to
    // one reward type.
    states.rewardType = 1;
    struct Row {
        std::uint32_t id;
        float price;
        float limit;
        std::uint32_t had;
        const char* name;
        const char* shown;
        const char* times;
    };
    // Rows are sent out of order so that the sorting shows. A row's node name is its sort key:
    // 100000 less the id when it can be bought (12 gives 99988), minus the id when the points fall
    // short (11 costs 101 against 100 held, giving -11), and -900000 less the id when it is used
    // up (13 gives -900013). Row 14 is past its limit, 3 of 2, and row 15 has 2 of 2.5; neither
    // equals its limit, so both keep the buy button and show 0 left of 2.
    const Row rows[] = {
        {12, 100, 3, 0, "99988", "GetButton", "[000000FF]3/3[-]"},
        {10, 40, 3, 1, "99990", "GetButton", "[000000FF]2/3[-]"},
        {11, 101, 1, 0, "-11", "GoButton", "[000000FF]1/1[-]"},
        {13, 40, 3, 3, "-900013", "GetRwdSprite", nullptr},
        {14, 40, 2, 3, "99986", "GetButton", "[000000ff][EE4545ff]0[-]/2[-]"},
        {15, 40, 2.5F, 2, "99985", "GetButton", "[000000ff][EE4545ff]0[-]/2[-]"},
    };
    // The type 0 entry keeps the list like a full festival, with the shop under test at page 1
    // behind the pay page.
    festival->msgAtyRwdItem.push_back(Entry(0, 1, 4.99F, 50, 2));
    for (const Row& row : rows) {
        festival->msgAtyRwdItem.push_back(Entry(1, row.id, row.price, row.limit, 0));
        const auto state = MakeRef<MSG::MsgFestivalPayInfoItem>();
        state->rwdId = row.id;
        state->hadGetNumber = row.had;
        states.festivalPayItems.push_back(state);
    }
    MSG::MsgActivityInfoRes list;
    list.msgAtyInfos.push_back(festival);
    Receive(MSG_ACTIVITY_INFO_RES, list);
    Receive(MSG_FESTIVALPAY_REWARDTYPE_INFO_SYNC, states);
    Activity2UI::Instance().ShowUIByTabType(eATYT_FestivalPay, 1);
    Settle();
    const Handle<Node> grid =
        Activity2UI::Instance().GetActivityModule(eATYT_FestivalPay)[1]->GetSceneNode()->Find(
            "ItemContainer/ScrollView/Grid");
    ASSERT_TRUE(grid);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.id);
        const Handle<Node> cell = grid->Find(row.name);
        ASSERT_TRUE(cell);
        for (const char* button : {"GoButton", "GetButton", "GetRwdSprite"}) {
            // Exactly one of the three nodes may be active in a row, so the two that are not
            // expected are checked as well.
            EXPECT_EQ(cell->Find(Format("ButtonContainer/{0}", button))->ActiveSelf(),
                      std::string_view(button) == row.shown)
                << button;
        }
        const Handle<Node> times = cell->Find("ButtonContainer/GetTimes");
        // A null text in the table means the counter itself is hidden, as it is for the row that
        // is used up.
        EXPECT_EQ(times->ActiveSelf(), row.times != nullptr);
        if (row.times) {
            EXPECT_EQ(times->Get<Label>()->Text(), row.times);
        }
    }
}

TEST_F(Festival, EnteringTheGameLeavesTheWindowUnloaded) {
    UIInitMgr::Instance().Init();
    const Handle<BaseUI> window = &Activity2UI::Instance();
    EXPECT_FALSE(UIInitMgr::Instance().GetEnterGameLoadUIList().Contains(window))
        << "nothing but the script library runs the window's Init";
}

TEST_F(Festival, WithoutTheScriptLibraryTheFestivalIconOpensAndSaysNothing) {
    ListFestival(true, 1);
    // Show takes no activity type, unlike ShowUIByTabType. Even with an open festival listed it
    // must end with neither the window nor a hint on screen.
    Activity2UI::Show();
    Settle();
    EXPECT_FALSE(Activity2UI::Instance().IsVisible());
    EXPECT_FALSE(HintsUI::Instance().IsVisible());
}

// The list's arrival refreshes the window, as it does whenever the list comes.
TEST_F(Festival, AFestivalWithoutRewardTypesGivesBothHintsAndNoPage) {
    // The highest reward type here is 0, and that counts as having no reward types: the two type 0
    // entries are in the list but get no page.
    ListFestival(true, 0);
    // This hint says in Chinese that no reward items are configured. The wait for the second hint
    // starts only once this one has been seen, or its time has run out.
    EXPECT_TRUE(RunUntil([this] { return Shows("没有配置奖励物品 eATYT_FestivalPay"); }));
    ASSERT_TRUE(RunUntil([this] { return Shows("This festival lists no rewards:eATYT_FestivalPay"); }));
    EXPECT_TRUE(Activity2UI::Instance().GetActivityModule(eATYT_FestivalPay).empty());
}

}  // namespace
}  // namespace wm
