/*
 * Runs the folding panel that shows the skill, pet or item list, and the column of buttons beside
 * it. Open records the wanted list and folds the panel; when the fold ends, OnAnimateFinished
 * waits briefly and unfolds it, and the end of the unfolding shows the list. The recorded type
 * therefore runs ahead of what is visible, and Reset has to stop a pending unfolding.
 */
#include "battle/ui/fight_command_panels.h"

#include "battle/fight_mgr.h"
#include "battle/fight_tool.h"
#include "battle/room/fight_room.h"
#include "battle/ui/bag/fight_bag_ui.h"
#include "battle/ui/fight_dialog_ui.h"
#include "battle/ui/fight_info_ui.h"
#include "battle/ui/fight_select_item_container.h"
#include "battle/ui/fight_select_pet_container.h"
#include "battle/ui/fight_select_skill_container.h"
#include "battle/ui/fight_top_left_container.h"
#include "battle/ui/fight_ui.h"
#include "core/co_delegator.h"
#include "engine/gui/controls/button.h"
#include "quests/functions/function_token_mgr.h"
#include "ui/widgets/ui_open_close_animate.h"

namespace wm {

namespace {

using enum eFightBottomRightConatinerUIType;

constexpr float kFoldedSeconds = 0.15F;
// With all four shown, the buttons stand at y -125, 25, 175 and 325.
constexpr Vec3 kLowestButtonAt(-115, -125, 0);
constexpr float kButtonPitch = 150;

}  // namespace

FightBottomRightContainer::FightBottomRightContainer(Handle<Node> node) : UIView(std::move(node)) {
    selectSkillContainer = MakeRef<FightSelectSkillContainer>(BindNode("SkillContainer"));
    // Both this list and the item list get a callback that leads back to the skills.
    selectPetContainer =
        MakeRef<FightSelectPetContainer>(BindNode("PetContainer"), [this] { Open(eFBRCUIT_Skill); });
    selectItemContainer = MakeRef<FightSelectItemContainer>(BindNode("ItemContainer"), [this] {
        Open(eFBRCUIT_Skill);
        FightUI::Instance().GetTopLefContainer()->RestoreSettings();
    });
    openCloseAnimate = Bind<UIOpenCloseAnimate>("BgContainer");
    openCloseAnimate->OnAnimateFinishedAction.Add(this, &FightBottomRightContainer::OnAnimateFinished);
}

void FightBottomRightContainer::Open(eFightBottomRightConatinerUIType type, eFightItemType itemType) {
    // Healing items have a window of their own; the panel and its recorded type stay as they are.
    if (type == eFBRCUIT_Item && itemType == eFightItemType::eFIT_HealItem) {
        FightBagUI::Instance().SetVisible(true);
        return;
    }
    // A repeated choice does nothing, or the panel would fold and unfold for the same list. The
    // item list counts as the same only with the same kind of item, so a change of kind goes
    // through.
    if (type == openContainerUIType && (type != eFBRCUIT_Item || itemType == fightItemType)) {
        return;
    }
    openContainerUIType = type;
    fightItemType = itemType;
    openCloseAnimate->isOpen = false;
    HideLists();
    selectItemContainer->Refresh(fightItemType);
}

void FightBottomRightContainer::Reset() {
    // A delayed unfolding from an earlier Open would otherwise still fire after the reset.
    reopening.Stop();
    openCloseAnimate->Reset();
    openCloseAnimate->isOpen = true;
    fightItemType = eFightItemType::eFIT_Ball;
    HideLists();
    selectPetContainer->ClearAll();
    // Not through `Open`: folding what is already folded never finishes, and the panel would stay shut.
    if (openContainerUIType == eFBRCUIT_Pet) {
        openContainerUIType = eFBRCUIT_Skill;
    }
}

void FightBottomRightContainer::HideLists() {
    selectSkillContainer->SetVisible(false);
    selectPetContainer->SetVisible(false);
    selectItemContainer->SetVisible(false);
}

void FightBottomRightContainer::OnAnimateFinished(bool isOpen) {
    if (!isOpen) {
        // Kept in a member so that Reset can cancel it.
        reopening = CoDelegator::DelaySecondsAction(kFoldedSeconds,
                                                    {this, [this] { openCloseAnimate->isOpen = true; }});
        return;
    }
    selectSkillContainer->SetVisible(openContainerUIType == eFBRCUIT_Skill);
    selectPetContainer->SetVisible(openContainerUIType == eFBRCUIT_Pet);
    selectItemContainer->SetVisible(openContainerUIType == eFBRCUIT_Item);
    if (openContainerUIType == eFBRCUIT_Item) {
        // Drawn again, as the items may have changed since Open drew them.
        selectItemContainer->Refresh(fightItemType);
    }
}

FightMiddleRightContainer::FightMiddleRightContainer(Handle<Node> node,
                                                     Handle<FightBottomRightContainer> panel)
    : UIView(std::move(node)), panel(panel) {
    dialogButton = OnClick("DialogButton", [] { FightDialogUI::Instance().SetVisible(true); });
    petButton = OnClick("PetButton", [panel] { panel->Open(eFBRCUIT_Pet); });
    bagButton = OnClick("BagButton", [this] { OpenBag(); });
    ballButton = OnClick("BallButton", [panel] { panel->Open(eFBRCUIT_Item); });
}

void FightMiddleRightContainer::Refresh() {
    const Ref<FightRoom> room = FightMgr::Instance().GetFightRoom();
    if (!room) {
        return;
    }
    const FunctionTokenMgr& functions = FunctionTokenMgr::Instance();
    // Balls and bag share one condition: the bag function is open and the battle is against a
    // field pet or an NPC.
    const bool hasBag =
        functions.IsOpenSysFunc(eFunctionTokenType::eFTT_BagUI) &&
        (room->GetFightRoomType() == eFightRoomType::eFRT_FieldPet || FightTool::IsNpcType(room));
    // Listed from the bottom up, since the loop below stacks them in this order.
    const std::pair<Handle<Button>, bool> upwards[] = {
        {ballButton, hasBag},
        {bagButton, hasBag},
        {petButton, functions.IsOpenSysFunc(eFunctionTokenType::eFTT_FightSwitchPet)},
        {dialogButton, FightTool::IsPvpType(room)},
    };
    Vec3 place = kLowestButtonAt;
    for (const auto& [button, shown] : upwards) {
        button->GetNode()->SetActive(shown);
        button->GetNode()->SetLocalPosition(place);
        // A hidden button takes no space: without balls and bag the pet button moves down to -125
        // and the dialog button to 25.
        place.y += shown ? kButtonPitch : 0;
    }
}

void FightMiddleRightContainer::OpenBag() const {
    const Ref<FightRoom> room = FightMgr::Instance().GetFightRoom();
    if (!room) {
        return;
    }
    if (room->GetFightRoomType() == eFightRoomType::eFRT_Arena) {
        FightInfoUI::Instance().AddTextByMsgCfg("FightBagUI_ArenaCantUseItem");
    } else if (FightTool::IsPvpType(room)) {
        FightInfoUI::Instance().AddTextByMsgCfg("FightBagUI_PvpLeagueCantUseItem");
    } else {
        // This kind makes Open show the bag window instead of unfolding the panel.
        panel->Open(eFBRCUIT_Item, eFightItemType::eFIT_HealItem);
    }
}

}  // namespace wm
