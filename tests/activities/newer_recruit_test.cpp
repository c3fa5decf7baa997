/*
 * Checks the newcomer shop, which sells different offers on each day of a role's life. ListOffers
 * delivers the goods and SyncDay the role's day with today's purchases; the manager joins the two
 * into today's offers, and the window shows them in cells. There is no sandbox here, so a purchase
 * that is sent gets no reply.
 */
#include <tuple>

#include "activities/activity_type.h"
#include "activities/events/newer_recruit/newer_recruit_mgr.h"
#include "activities/events/newer_recruit/newer_recruit_ui.h"
#include "activities/info/activity_tool.h"
#include "engine/base/format.h"
#include "engine/gui/controls/button.h"
#include "items/sample_items.h"
#include "login/login_mgr.h"
#include "protocol/activity/activity.pb.h"
#include "protocol/activity/newer_recruit.pb.h"
#include "support/game/window_test.h"
#include "support/log_check.h"

namespace wm {
namespace {

// The four numbers travel as condition1 to condition4 of a reward row. They are floats because
// limits and prices may have fractions, such as a limit of 2.5 or a price of 12.5.
struct Offer {
    std::uint32_t id;
    float day;
    float limit;
    float price;
    float fullPrice;
    /// What the offer holds: item 100000 + id, five of it; `eART_Nothing` for an offer of no things.
    eActivityRewardType kind = eART_Item;
    // Zero derives the id from the offer, so offer 2 holds item 100002. Any other value is used as
    // it stands.
    std::uint32_t thing = 0;
};

class NewerRecruit : public test::WindowTest {
protected:
    // Sends a list whose only activity is the shop, marked open, with the offers in the order
    // given.
    void ListOffers(std::initializer_list<Offer> offers) {
        const auto shop = MakeRef<MSG::MsgActivityInfo>();
        shop->atyType = static_cast<std::uint32_t>(eActivityType::eATYT_NewerRecruit);
        shop->isOpen = true;
        for (const Offer& offer : offers) {
            const auto entry = MakeRef<MSG::MsgActivityRewardItem>();
            entry->atyRwdId = offer.id;
            entry->condition1 = offer.day;
            entry->condition2 = offer.limit;
            entry->condition3 = offer.price;
            entry->condition4 = offer.fullPrice;
            if (offer.kind != eART_Nothing) {
                const auto thing = MakeRef<MSG::MsgActivityThingRewardItem>();
                thing->atyThingRwdType = offer.kind;
                thing->thingParam1 = offer.thing != 0 ? offer.thing : 100000 + offer.id;
                thing->thingParam2 = 5;
                entry->atyThingRwdItem.push_back(thing);
            }
            shop->msgAtyRwdItem.push_back(entry);
        }
        MSG::MsgActivityInfoRes list;
        list.msgAtyInfos.push_back(shop);
        Receive(MSG_ACTIVITY_INFO_RES, list);
    }

    // Takes pairs of offer id and count bought today. An offer left out reads as not bought at
    // all.
    void SyncDay(std::uint32_t day, std::initializer_list<std::pair<std::uint32_t, std::uint32_t>> bought) {
        MSG::MsgNewerRecruitInfoSync sync;
        sync.createRoleDayNumber = day;
        for (const auto& [id, count] : bought) {
            const auto info = MakeRef<MSG::MsgNewerRecruitRwdInfo>();
            info->rwdId = id;
            info->todayBuyCnt = count;
            sync.buyRwdInfo.push_back(info);
        }
        Receive(MSG_NEWERRECRUIT_INFO_SYNC, sync);
    }

    static List<std::uint32_t> TodaysIds() {
        List<std::uint32_t> ids;
        for (const auto& offer : NewerRecruitMgr::Instance().GetTodayRwdItemList()) {
            ids.push_back(offer->atyRwdId);
        }
        return ids;
    }
};

using NewerRecruitGallery = NewerRecruit;

TEST_F(NewerRecruitGallery, TodaysOffers) {
    test::SyncBalances({{eCurrencyType::eCT_Diamond, 380}});
    ListOffers({{1, 1, 2, 48, 60}, {2, 1, 1, 90, 300}, {3, 1, 5, 20, 40}});
    SyncDay(1, {{2, 1}});
    Show<NewerRecruitUI>();
    ShotAtEveryShape("newcomer_shop");
}

TEST_F(NewerRecruit, TodayIsTheRolesDayAndADisconnectKeepsIt) {
    ListOffers({{1, 1, 2, 48, 60}, {2, 3, 1, 90, 300}, {3, 3, 1, 90, 300}, {4, 7, 1, 1, 2}});
    // The offers have arrived but no day has, so none of them belongs to today yet.
    EXPECT_TRUE(TodaysIds().empty());
    SyncDay(3, {{2, 1}});
    // Day 3 picks exactly the offers for that day: the one for day 1 is not carried over, and the
    // one for day 7 is not shown early.
    EXPECT_EQ(TodaysIds(), (List<std::uint32_t>{2, 3}));
    EXPECT_EQ(NewerRecruitMgr::Instance().GetBuyCnt(2), 1U);
    EXPECT_EQ(NewerRecruitMgr::Instance().GetBuyCnt(9), 0U);
    // Only the server's next push changes the day and the counts.
    LoginMgr::Instance().OnDisConnecAction();
    EXPECT_EQ(TodaysIds(), (List<std::uint32_t>{2, 3}));
    EXPECT_EQ(NewerRecruitMgr::Instance().GetBuyCnt(2), 1U);
    Show<NewerRecruitUI>();
    EXPECT_EQ(TextOf("NewerRecruitUI/BgContainer/DayLabel"), "3");
    // Two offers today fill the first two cells, and the third is hidden.
    EXPECT_FALSE(IsShown("NewerRecruitUI/ShopItem3"));
}

TEST_F(NewerRecruit, TheLimitTextTellsExactlyTheLimitBoughtApart) {
    // Only a count equal to the limit reads as sold out. A count above it, as 3 of 2, falls back
    // to the plain text.
    for (const auto& [bought, allowed, text] : {std::tuple{2U, 2U, "Sold out for today (2/2)"},
                                                {3U, 2U, "3/2 bought today"},
                                                {1U, 2U, "1/2 bought today"}}) {
        EXPECT_EQ(NewerRecruitShopItem::GetLimitText(bought, allowed), text);
    }
}

TEST_F(NewerRecruit, TheDiscountAndPricesReadAsShortNumbers) {
    // The rate is the price over the full price, in tenths: 33 of 100 gives 3.3, and 48 of 60
    // gives 8 with no decimal. 12.5 of 1234567.8 is so small that it reads as 0, and that full
    // price is rounded to 1234568.
    ListOffers({{1, 1, 1, 33, 100}, {2, 1, 1, 48, 60}, {3, 1, 1, 12.5F, 1234567.8F}});
    SyncDay(1, {});
    Show<NewerRecruitUI>();
    for (const auto& [cell, discount, full, price] :
         {std::tuple{"ShopItem1", "3.3/10 of the price", "100", "33"},
          {"ShopItem2", "8/10 of the price", "60", "48"},
          {"ShopItem3", "0/10 of the price", "1234568", "12.5"}}) {
        SCOPED_TRACE(cell);
        const std::string at = Format("NewerRecruitUI/{0}/", cell);
        EXPECT_EQ(TextOf(at + "DiscountRate/Label"), discount);
        EXPECT_EQ(TextOf(at + "OriginPrice/PriceLabel"), full);
        EXPECT_EQ(TextOf(at + "DiscountPrice/Button/Price/Label"), price);
    }
}

TEST_F(NewerRecruit, ABuyPastTheLimitOrThePurseIsRefusedWithAHint) {
    // One diamond short of offer 2's price of 300, so that offer fails on the purse while its
    // limit still has room.
    test::SyncBalances({{eCurrencyType::eCT_Diamond, 299}});
    ListOffers({{1, 1, 2, 48, 60}, {2, 1, 5, 300, 600}, {3, 1, 2.5F, 20, 40}});
    SyncDay(1, {{1, 2}, {3, 2}});
    Show<NewerRecruitUI>();
    EXPECT_TRUE(Shows("Sold out for today (2/2)"));
    EXPECT_TRUE(Shows("0/5 bought today"));
    // A sold-out offer looks and taps like any other, for the hint that says so.
    EXPECT_EQ(Get<Button>("NewerRecruitUI/ShopItem1/DiscountPrice/Button")->GetState(),
              Button::State::Normal);
    Tap("NewerRecruitUI/ShopItem1/DiscountPrice/Button");
    Settle();
    EXPECT_TRUE(Shows("You have bought all you may of this today."));
    Tap("NewerRecruitUI/ShopItem2/DiscountPrice/Button");
    // Waited for and not checked at once, since the hint from the tap before may still be showing.
    EXPECT_TRUE(RunUntil([&] { return Shows("You do not have enough diamonds."); }));
    // A purchase that leaves waits for its reply; a refused one does not.
    EXPECT_TRUE(Get<Button>("NewerRecruitUI/ShopItem2/DiscountPrice/Button")->IsInteractable());
    // The limit is compared as the server gave it: two of 2.5 leave one more to buy.
    Tap("NewerRecruitUI/ShopItem3/DiscountPrice/Button");
    // The button locks as soon as the request is sent, which proves that the purchase passed both
    // checks: 2 bought is below 2.5, and 299 covers the price of 20.
    EXPECT_FALSE(Get<Button>("NewerRecruitUI/ShopItem3/DiscountPrice/Button")->IsInteractable());
}

TEST_F(NewerRecruit, AnOfferIsNamedByTheItemTableWhateverItsKind) {
    // The kind is a pet, yet id 7 is still looked up among the items. No such item exists, so the
    // id itself becomes the name and the lookup logs an error, which the test declares as
    // expected.
    ListOffers({{1, 1, 1, 5, 10, eART_Pet, 7}});
    SyncDay(1, {});
    Show<NewerRecruitUI>();
    EXPECT_EQ(TextOf("NewerRecruitUI/ShopItem1/ItemName"), "7");
    test::ExpectError("no config key 7");
}

TEST_F(NewerRecruit, AnOfferOfNoThingsShowsAnEmptyIcon) {
    ListOffers({{1, 1, 1, 5, 10, eART_Nothing}});
    SyncDay(1, {});
    Show<NewerRecruitUI>();
    EXPECT_TRUE(IsShown("NewerRecruitUI/ShopItem1"));
    // The cell still appears for an offer that holds nothing, only without a name, while the
    // unused second cell is hidden.
    EXPECT_EQ(TextOf("NewerRecruitUI/ShopItem1/ItemName"), "");
    EXPECT_FALSE(IsShown("NewerRecruitUI/ShopItem2"));
}

}  // namespace
}  // namespace wm
