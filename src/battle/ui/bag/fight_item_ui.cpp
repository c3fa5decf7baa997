/*
 * Turns taps on a cell of the battle's item list into a thrown ball or a used item, and long
 * presses into a tip. Balls take their own path, with checks on the kind of battle and on space
 * for another pet, while other items go straight to ItemUseMgr. The drag helpers change the
 * sprites' depth, and Reset puts back both depth and place.
 */
#include "battle/ui/bag/fight_item_ui.h"

#include "battle/ball/fight_vk_ball_room_module.h"
#include "battle/fight_mgr.h"
#include "battle/room/fight_room.h"
#include "battle/ui/fight_info_ui.h"
#include "battle/ui/fight_press_tips.h"
#include "battle/ui/fight_ui.h"
#include "config/item_config.h"
#include "config/msg_cfg_tool.h"
#include "engine/gui/controls/button.h"
#include "engine/gui/sprite.h"
#include "items/use/item_use_mgr.h"
#include "pets/pet_mgr.h"
#include "ui/boxes/message_box_ui.h"
#include "ui/ui_logic_tool_mgr.h"

namespace wm {
namespace {

/// Too rare to be thrown by a slip of the finger.
constexpr std::uint32_t kPreciousBallId = 100003;
constexpr int kDragDepth = 100;

}  // namespace

void FightItemUI::Init(Handle<Node> node) {
    FightItemCell::Init(std::move(node));
    // Reset returns to this place, so Init has to run while the cell is at rest.
    defaultPosition = parentGO->LocalPosition();
    UILogicToolMgr::Instance().SetButtonEvent_MsgCallbackResumeNormal(button, {this, [this] { Use(); }},
                                                                      MSG_FIGHT_COMMAND_RESULT_SYNC);
    // Emptied first so that a second Init doesn't add the handlers twice.
    button->onLongPress.Clear();
    button->onLongPress.Add(this, &FightItemUI::ShowTip);
    button->onRelease.Clear();
    button->onRelease.Add(this, &FightItemUI::HideTip);
}

void FightItemUI::Refresh(const Ref<MSG::MsgItemInfo>& item) {
    FightItemCell::Refresh(item);
    // Asks the cell and not the argument, since the base keeps its old item when the table lacks
    // the new one.
    ShowIfPresent("EmptyLabel", !GetItemInfo());
}

void FightItemUI::Clear() {
    FightItemCell::Clear();
    UILogicToolMgr::Instance().SetSpriteWithAtlasName(bgSprite, "FightAtlas", "WuPin_BeiJing");
    ShowIfPresent("EmptyLabel", true);
}

void FightItemUI::childDepthUp() {
    for (const Handle<Sprite>& sprite : {itemSprite, bgSprite}) {
        // The bound stops a second lift from adding up: depth 5 becomes 105 and then stays. Depths
        // from 1 to 99 come back unchanged through childDepthDown.
        if (sprite->Depth() < kDragDepth) {
            sprite->SetDepth(sprite->Depth() + kDragDepth);
        }
    }
}

void FightItemUI::childDepthDown() {
    for (const Handle<Sprite>& sprite : {itemSprite, bgSprite}) {
        if (sprite->Depth() > kDragDepth) {
            sprite->SetDepth(sprite->Depth() - kDragDepth);
        }
    }
}

void FightItemUI::Reset() {
    parentGO->SetLocalPosition(defaultPosition);
    childDepthDown();
}

void FightItemUI::Use() {
    const Ref<ItemConfig> item = GetItemConfig();
    if (!item) {
        return;
    }
    if (item->ItemType == eItemType::eIT_Ball) {
        UseBall(item->ID);
        return;
    }
    ItemUseMgr::Instance().UseItem(item->ID);
}

void FightItemUI::UseBall(std::uint32_t itemId) {
    const Ref<FightRoom> room = FightMgr::Instance().GetFightRoom();
    if (!room) {
        return;
    }
    // Balls are thrown only in field pet battles, and only while there is space for another pet;
    // both refusals return without a throw.
    if (room->GetFightRoomType() != eFightRoomType::eFRT_FieldPet) {
        FightInfoUI::Instance().AddTextByMsgCfg("FightInfoUI_UseItem_Fail_1");
    } else if (PetMgr::Instance().IsPetFull()) {
        FightInfoUI::Instance().AddTextByMsgCfg("FightInfoUI_UseItem_Fail_3");
    } else if (itemId == kPreciousBallId) {
        // Throw takes the room for granted, so the delayed answer is bound to the room as well as
        // to this cell.
        const Action<> throwIt{this, [this, itemId] { Throw(itemId); }};
        MessageBoxUI::Instance().ShowMsgBoxUI(
            eMessageBoxType::eMBT_YesNo, MsgCfgTool::GetMessage("NpcFightFacade_3"),
            MsgCfgTool::GetMessage("FightItemUI_1"), MsgCfgTool::GetMessage("QNSDKGameOrderIdMgr_5"),
            MsgCfgTool::GetMessage("QNSDKAPIPayMgr_12"), {room.Get(), throwIt}, nullptr);
    } else {
        Throw(itemId);
    }
}

// Needs a running battle whose room has the ball module; UseBall checks the battle and its type
// first.
void FightItemUI::Throw(std::uint32_t itemId) {
    FightMgr::Instance().GetFightRoom()->GetRoomModule<FightVKBallRoomModule>()->StartUseBallCatch(itemId);
    FightUI::Instance().SetExcepPetInfoVisible(false);
    FightUI::Instance().SetBallBackButtonVisible(true);
}

void FightItemUI::ShowTip() {
    if (GetItemInfo()) {
        FightItemPressUI::Instance().ShowUI(parentGO->Position(), GetItemInfo());
    }
}

void FightItemUI::HideTip() {
    FightItemPressUI::Instance().SetVisible(false);
}

}  // namespace wm
