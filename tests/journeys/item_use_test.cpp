#include "config/item_config.h"
#include "items/gold_zone/gold_zone_mgr.h"
#include "items/item_mgr.h"
#include "items/stamina/power_mgr.h"
#include "items/use/item_place.h"
#include "items/use/item_use_mgr.h"
#include "protocol/pets/item.pb.h"
#include "support/game/journey.h"
#include "world/movement/auto_walk_mgr.h"
#include "world/movement/walk_mgr.h"
#include "world/players/player_mgr.h"

namespace wm {
namespace {

using test::Journey;

constexpr std::uint32_t kSkillSip = 100120;
constexpr std::uint32_t kLunch = 100250;
constexpr std::uint32_t kDewTonic = 100100;
constexpr int kMeadow = 2;

TEST_F(Journey, ItemUse) {
    EnterWorld();
    ItemUseMgr& router = ItemUseMgr::Instance();
    router.UseItem(kSkillSip);
    router.onPetSelect(1);
    router.onSkillSelect(2);
    Settle();
    const auto request = Server().Wire().Last<MSG::MsgUseItemReq>(MSG_USE_ITEM_REQ);
    EXPECT_EQ(std::tuple(request->param1, request->param2, request->param3), std::tuple(1U, 1U, 1U));
    EXPECT_FALSE(router.GetItemCfg());
    WaitForText("Cinder Flick got back 10 power points.");
    Tap("SystemTipsUI/NextButton");
    WaitUntilGone("SystemTipsUI/NextButton");
    // The pickers that the router opened on the way stay until they are closed.
    Tap("SkillItemUseUI/BgContainer/CloseButton");
    WaitUntilGone("SkillItemUseUI");
    Tap("PetItemUseUI/BgContainer/CloseButton");
    WaitUntilGone("PetItemUseUI");

    // A potion waits for a pet to be chosen, and a closed picker sends nothing.
    Gm(Format("additem {0} 1", kDewTonic));
    router.UseItem(kDewTonic);
    WaitFor("PetItemUseUI/PetWidget1");
    Tap("PetItemUseUI/BgContainer/CloseButton");
    WaitUntilGone("PetItemUseUI");
    EXPECT_EQ(Server().Wire().Count(MSG_USE_ITEM_REQ), 1);

    // The same coordinates in another scene are not the item's place.
    const Ref<ItemConfig> lunch = ItemConfigMgr::Instance().GetConfig(kLunch);
    lunch->Position = PlayerMgr::Instance().GetPlayerObject()->GetPosition();
    lunch->SceneID = 2;
    EXPECT_FALSE(ItemPlace::IsInReach(*lunch, 3));

    lunch->SceneID = 1;
    lunch->Position.x += 6;
    router.UseItem(kLunch);
    Settle();
    EXPECT_EQ(ItemMgr::Instance().GetItemNumber(kLunch), 3U);
    WaitForText("Used Trail Lunch");
    EXPECT_EQ(ItemMgr::Instance().GetItemNumber(kLunch), 2U);
    EXPECT_EQ(PowerMgr::Instance().GetCurPowerValue(), 90U);

    // A change of scene on the way ends the use: the walk arrives and nothing is used.
    const int uses = Server().Wire().Count(MSG_USE_ITEM_REQ);
    lunch->SceneID = kMeadow;
    lunch->Position = {-15, 0, 0};
    router.UseItem(kLunch);
    WaitUntil("the walk into the meadow to end", [] {
        return WalkMgr::Instance().IsInSceneId(kMeadow) && !AutoWalkMgr::Instance().IsAutoWalk();
    });
    EXPECT_TRUE(ItemPlace::IsInReach(*lunch, 3));
    Settle();
    EXPECT_EQ(Server().Wire().Count(MSG_USE_ITEM_REQ), uses);
    EXPECT_FALSE(router.GetItemCfg());
}

TEST_F(Journey, GoldZone) {
    EnterWorld();
    GoldZoneMgr& zone = GoldZoneMgr::Instance();
    zone.EnterReq(1, false);
    Settle();
    EXPECT_TRUE(zone.IsInGoldStoneZone());

    zone.Exit();
    WaitForText("The prospectors");
    EXPECT_FALSE(zone.IsInGoldStoneZone());
    EXPECT_FALSE(WalkMgr::Instance().IsCanWalk());
    // Only the texts let the player go.
    zone.OnDisConnecAction();
    EXPECT_FALSE(WalkMgr::Instance().IsCanWalk());
    TapAt({0, -380});
    WaitForText("Come back when you feel lucky!");
    TapAt({0, -380});
    WaitUntil("walking again", [] { return WalkMgr::Instance().IsCanWalk(); });
}

}  // namespace
}  // namespace wm
