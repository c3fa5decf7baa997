/*
 * Draws the stat and item cells for pet training. The stat widget remembers the pet and level it
 * last showed, which lets Refresh tell a level-up from a change of pet. The item widget keeps just
 * an item id and asks ItemMgr for the count when needed. Both report clicks through the action
 * given to their constructor.
 */
#include "pets/growth/pet_train_widgets.h"

#include "config/msg_cfg_tool.h"
#include "engine/base/format.h"
#include "engine/gui/label.h"
#include "items/item_mgr.h"
#include "items/reward_item.h"
#include "items/rewards/reward_item_widget.h"
#include "protocol/pets/pet_info.pb.h"
#include "ui/boxes/hints_ui.h"
#include "world/effects/effect_tool.h"

namespace wm {
namespace {

constexpr Vec3 kHintOffset{450, 0, 0};

std::uint32_t TrainLevel(const MSG::MsgPetInfo& pet, ePetValueType stat) {
    // Stats count from 1 and the train list from 0, so a stat of value 3 reads index 2. An entry
    // the record lacks counts as level 0.
    const int index = static_cast<int>(stat) - 1;
    return pet.petTrainInfo.HasIndex(index) ? pet.petTrainInfo[index]->level : 0;
}

}  // namespace

void ShowGrowthHint(const std::string& text) {
    HintsUI& hints = HintsUI::Instance();
    hints.ShowString(text);
    hints.SetOffsetPos(kHintOffset.x, kHintOffset.y, kHintOffset.z);
}

PetTrainAttrWidget::PetTrainAttrWidget(Handle<Node> node, ePetValueType stat, Action<ePetValueType> onClick)
    : UIView(std::move(node)), stat(stat) {
    lvLabel = Bind<Label>("LvLabel");
    Bind<Label>("NameLabel")
        ->SetText(MsgCfgTool::GetMessage(Format("PetFightAttrName_{0}", static_cast<int>(stat))));
    // this->stat is the field; the constructor's parameter of the same name is not captured and is
    // gone by the time of a click.
    OnClick({}, [this, onClick = std::move(onClick)] { onClick(this->stat); });
}

void PetTrainAttrWidget::Refresh(const Ref<MSG::MsgPetInfo>& pet) {
    const std::uint32_t level = TrainLevel(*pet, stat);
    // Only a rise on the same pet counts: going from level 3 to 4 calls onLvUp, switching to
    // another pet at level 10 does not. Both fields are stored before the call, so a Refresh made
    // from inside it does not report the same rise again.
    const bool isLevelUp = pet->petObjId == shownPetId && level > shownLevel;
    shownPetId = pet->petObjId;
    shownLevel = level;
    lvLabel->SetText(MsgCfgTool::GetMsgCfgFormat("PetTrainAttrWidget_Lv", level));
    if (isLevelUp && onLvUp) {
        onLvUp(stat);
    }
}

void PetTrainAttrWidget::SetSelect(bool selected) {
    ShowIfPresent("SelectSprite", selected);
}

void PetTrainAttrWidget::PlayEffect() {
    EffectTool::PlayUIEffectOnce(parentGO, "UI_PetTrainLvUp");
}

PetTrainItemWidget::PetTrainItemWidget(Handle<Node> node, Action<std::uint32_t> onClick)
    : UIView(std::move(node)) {
    rewardItemWidget = MakeRef<RewardItemWidget>(parentGO);
    addSprite = BindNode("AddSprite");
    maskingSprite = BindNode("MaskingSprite");
    rewardItemWidget->SetBtnClick({this, [this, onClick = std::move(onClick)] {
                                       // A cleared cell has id 0 and ignores clicks, while one
                                       // whose item has run out still reports them.
                                       if (itemId != 0) {
                                           onClick(itemId);
                                       }
                                   }});
}

void PetTrainItemWidget::Refresh(std::uint32_t id) {
    itemId = id;
    const std::uint32_t count = ItemMgr::Instance().GetItemNumber(id);
    // With none held, the item is drawn as a single one with its number hidden and the add and
    // masking sprites on; with 5 held, the number shows and both sprites are off.
    rewardItemWidget->ShowRewardItem(
        MakeRef<RewardItem>(eRewardItemType::eRTT_Item, id, count == 0 ? 1 : count));
    rewardItemWidget->SetNumberVisible(count > 0);
    addSprite->SetActive(count == 0);
    maskingSprite->SetActive(count == 0);
    parentGO->SetActive(true);
}

void PetTrainItemWidget::Clear() {
    itemId = 0;
    rewardItemWidget->Clear();
    parentGO->SetActive(false);
}

bool PetTrainItemWidget::HasItem() const {
    return ItemMgr::Instance().GetItemNumber(itemId) > 0;
}

}  // namespace wm
