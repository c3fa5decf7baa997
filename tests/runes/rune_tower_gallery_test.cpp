/*
 * Shows the tower window and its reward preview without a server, feeding them hand-made messages.
 * The fixture delivers the sync that says how far each tower has been passed. A test then opens
 * the window on a tab, lets it settle and hands over the layer list as the reply, from which the
 * window makes its cells. Checks look at which nodes are shown, at their texts, at the drawing
 * order and at the tab that is selected.
 */
#include <gmock/gmock.h>

#include "engine/base/format.h"
#include "engine/gui/widget.h"
#include "protocol/world/rune_tower.pb.h"
#include "runes/tower/rune_tower_config.h"
#include "runes/tower/rune_tower_rwd_ui.h"
#include "runes/tower/rune_tower_ui.h"
#include "support/game/tables.h"
#include "support/game/window_test.h"
#include "support/log_check.h"
#include "support/visible_widgets.h"

namespace wm {
namespace {

constexpr std::uint32_t kVigor = 1;
constexpr std::uint32_t kBulwark = 3;

/// The Vigor tower with two layers passed; the Bulwark tower opens at level 16, which the player lacks.
class RuneTowerGallery : public test::WindowTest {
protected:
    // Only the Vigor tower is listed, with two layers passed, so layer 3 is the next to enter and
    // layer 4 is locked.
    RuneTowerGallery() {
        MSG::MsgRuneTowerBaseInfoSync sync;
        sync.towerTypeInfo.push_back(MakeRef<MSG::MsgRuneTowerTypeInfo>());
        sync.towerTypeInfo.back()->towerType = kVigor;
        sync.towerTypeInfo.back()->maxLayer = 2;
        Receive(MSG_RUNETOWER_BASEINFO_SYNC, sync);
    }

    // Gives five layers with ids such as 103 for layer 3 of tower 1, and raised odds on layer 3
    // alone. The tower is a parameter so that a reply can also come for a tower that is not on
    // show.
    void ReceiveLayers(std::uint32_t tower) {
        MSG::MsgRuneTowerTowerInfoRes reply;
        reply.towerType = tower;
        for (std::uint32_t layer = 1; layer <= 5; ++layer) {
            reply.towerLayerInfo.push_back(MakeRef<MSG::MsgRuneTowerLayerInfo>());
            reply.towerLayerInfo.back()->towerId = tower * 100 + layer;
            reply.towerLayerInfo.back()->isItemUpOdds = layer == 3;
        }
        Receive(MSG_RUNETOWER_TOWER_INFO_RES, reply);
        Settle();
    }
};

TEST_F(RuneTowerGallery, PassedLayersTheNextOneAndLockedOnes) {
    // The window is opened and settled before its reply comes, since a reply counts only for the
    // tower on show.
    RuneTowerUI::Instance().ShowUI(kVigor);
    Settle();
    ReceiveLayers(kVigor);
    EXPECT_EQ(TextOf("RuneTowerUI/TowerContainer/TopContainer/TitleLabel"), "Tower of Vigor");
    EXPECT_TRUE(IsShown("LayerScrollView/Grid/10002/LeftContainer/PassSprite"));
    // Cells are named 10000 plus the layer. Layers 2, 3 and 4 stand for the three states: passed,
    // open to enter and locked.
    EXPECT_FALSE(IsShown("LayerScrollView/Grid/10003/LeftContainer/PassSprite"));
    EXPECT_TRUE(IsShown("LayerScrollView/Grid/10003/RightContainer/EnterButton")) << "the next layer";
    EXPECT_TRUE(IsShown("Grid/10003/RightContainer/TopContainer/ItemUpOddsSprite"));
    EXPECT_EQ(TextOf("Grid/10003/RightContainer/TopContainer/NumberLabel"), "Keepers: 1") << "the other set";
    EXPECT_TRUE(IsShown("LayerScrollView/Grid/10004/RightContainer/LockContainer"));
    EXPECT_FALSE(IsShown("LayerScrollView/Grid/10004/RightContainer/EnterButton"));
    EXPECT_TRUE(IsShown("TabContainer/TabScrollView/Grid/Tower3/LockContainer"));
    ShotAtEveryShape("rune_tower");

    Tap("TowerContainer/TopContainer/RwdInfoContainer/RwdButton");
    Settle();
    ASSERT_TRUE(IsShown("RuneTowerRwdUI/DownContainer/ItemRwdContainer/RwdItem2Widget"));
    EXPECT_TRUE(IsShown("ItemRwdContainer/RwdItem3Widget"))
        << "its layers give two items; the rest stay empty";
    EXPECT_EQ(TextOf("RuneTypeRwdWidget/SuitAddLabel"), "Vigor set+8%");
    ShotAtEveryShape("rune_tower_rewards");
}

// Each layer's line runs down under the next layer's number, also once a second reply has made the cells anew
// in another order.
TEST_F(RuneTowerGallery, TheLineBetweenLayersRunsBehindTheNextNumber) {
    RuneTowerUI::Instance().ShowUI(kVigor);
    Settle();
    ReceiveLayers(kVigor);
    ReceiveLayers(kVigor);
    // Taken once after both replies, in drawing order: what comes earlier in the list lies
    // underneath.
    const List<Handle<Widget>> drawn = test::VisibleWidgets<Widget>();
    const auto left = [this](std::uint32_t layer) {
        return Find(Format("LayerScrollView/Grid/{0}/LeftContainer", 10000 + layer));
    };
    // Stops at the fourth layer, because each step compares a line with the layer after it.
    for (std::uint32_t layer = 1; layer < 5; ++layer) {
        const Handle<Node> line = left(layer)->Find("LineSprite");
        const Handle<Node> next = left(layer + 1);
        // Reset for each line. Until the line turns up in the list, every widget met is drawn
        // below it, and none of those may belong to the next layer's left side.
        bool lineDrawn = false;
        for (const Handle<Widget>& widget : drawn) {
            const Handle<Node> node = widget->GetNode();
            lineDrawn = lineDrawn || node == line;
            // The next layer's own line is excepted, since only its number and its other widgets
            // have to lie on top.
            const bool underLine = !lineDrawn && node->IsChildOf(next) && node->Name() != "LineSprite";
            EXPECT_FALSE(underLine) << node->Path() << " lies under the line above it";
        }
        // The line itself must be among the drawn widgets; otherwise the order would say nothing
        // about it.
        EXPECT_TRUE(lineDrawn) << layer;
    }
}

TEST_F(RuneTowerGallery, TheRewardPreviewCountsEachItemOnce) {
    // Tower 6 lists 5, 0 and 6, then 6 and 7, then 8 and 9. The 0 is skipped and the second 6 is
    // dropped, which leaves five items in table order; item 1 belongs to tower 2 and stays out.
    // The columns written with "=" give every row the same value.
    test::FillTable<RuneTowerConfigMgr>("ID|Type|Layer|DropItemID|RecomCombatPower=0|RuneType=1",
                                        {"1|6|1|5;0;6", "2|6|2|6;7", "3|6|3|8;9", "4|2|1|1"});
    EXPECT_EQ(RuneTowerRwdUI::TowerItems(6), (List<std::uint32_t>{5, 6, 7, 8, 9}));
    // A tower without rows has an empty preview.
    EXPECT_TRUE(RuneTowerRwdUI::TowerItems(4).empty());
}

TEST_F(RuneTowerGallery, ALockedTowerFallsBackToTheFirstLockedOrNot) {
    // The Bulwark tower is locked for this player, so the window picks the Vigor tab although
    // another was asked for.
    RuneTowerUI::Instance().ShowUI(kBulwark);
    Settle();
    EXPECT_EQ(RuneTowerUI::Instance().GetTabType(), kVigor);
    ReceiveLayers(kBulwark);
    EXPECT_FALSE(IsShown("LayerScrollView/Grid/10001")) << "a reply for another tower is left alone";

    // A tap on the locked tab explains the level and leaves the selected tab alone.
    Tap("TabContainer/TabScrollView/Grid/Tower3");
    EXPECT_TRUE(RunUntil([this] { return static_cast<bool>(Shows("This tower opens at level 16.")); }, 1));
    EXPECT_EQ(RuneTowerUI::Instance().GetTabType(), kVigor);

    // With the first tower locked too, and the Fang tower open, it is still the first.
    test::FillTable<RuneTowerOpenConfigMgr>("TypeID|OpenLimit|Param1", {"1|2|90", "2|0|0", "3|2|16"});
    for (const std::uint32_t tab : {kBulwark, 9U}) {
        RuneTowerUI::Instance().ShowUI(tab);
        Settle();
        EXPECT_EQ(RuneTowerUI::Instance().GetTabType(), kVigor) << tab;
    }
    // The fallback tower is a full selection: its reply is accepted and makes cells, even though
    // the tower is locked.
    ReceiveLayers(kVigor);
    EXPECT_TRUE(IsShown("LayerScrollView/Grid/10001")) << "and its layers show";
}

}  // namespace
}  // namespace wm
