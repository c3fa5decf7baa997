/*
 * Draws the stat buttons and the item cells of the training tab. A stat button takes level and
 * stage from the pet record, remembers the level it last drew, and calls its level action when the
 * next record for the same pet differs. An item cell keeps only an item id and asks ItemMgr for
 * the held count on each refresh, so it has to be refreshed again after the bag changes.
 */
#include "pets/growth/training/pet_train_widgets.h"

#include <array>

#include "assets/local_asset_mgr.h"
#include "config/msg_cfg_tool.h"
#include "engine/base/format.h"
#include "engine/gui/controls/button.h"
#include "engine/gui/label.h"
#include "engine/gui/sprite.h"
#include "items/item_mgr.h"
#include "items/reward_item.h"
#include "items/rewards/reward_item_widget.h"
#include "pets/info/pet_new_ui.h"
#include "pets/tables/pet_train_config.h"
#include "protocol/pets/pet_info.pb.h"
#include "ui/boxes/hints_ui.h"
#include "ui/ui_logic_tool_mgr.h"
#include "world/effects/effect_tool.h"

namespace wm {
namespace {

constexpr Vec3 kHintOffset{450, 0, 0};

// Stats count from 1 and the training list from 0, so stat 1 reads entry 0. A stat without an
// entry counts as level 0.
std::uint32_t TrainLevel(const MSG::MsgPetInfo& pet, ePetValueType stat) {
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
    : UIView(std::move(node)), attrType(stat) {
    iconSprite = Bind<Sprite>();
    rankLabelContainer = BindNode("BackSprite");
    rankLabel = Bind<Label>("BackSprite/Label");
    lvLabel = Bind<Label>("DownSprite/NumLabel");
    selectSprite = BindNode("SelectSprite");
    UILogicToolMgr::Instance().SetButtonEvent(parentGO->Get<Button>(),
                                              {this, [this, onClick = std::move(onClick)] {
                                                   if (onClick) {
                                                       onClick(attrType);
                                                   }
                                               }});
}

std::string PetTrainAttrWidget::SpriteName(ePetValueType stat, std::uint32_t stage) {
    // For stat 0 the unsigned subtraction wraps to a huge index, so the one upper-bound test
    // rejects both ends. Stat 2 at stage 3 gives "JIAN_lan".
    const auto statIndex = static_cast<std::size_t>(stat) - 1;
    if (statIndex >= SPRITENAME_BASE.size() || stage < 1 || stage > SPRITENAME_SUFFIX.size()) {
        return {};
    }
    return Format("{0}_{1}", SPRITENAME_BASE[statIndex], SPRITENAME_SUFFIX[stage - 1]);
}

void PetTrainAttrWidget::Refresh(const Ref<MSG::MsgPetInfo>& pet) {
    const std::uint32_t level = TrainLevel(*pet, attrType);
    // A newly shown pet reports no change.
    if (pet->petObjId != petObjId) {
        petObjId = pet->petObjId;
        prevLv = level;
    }
    // A pet without degree info counts as stage 0, sub-stage 0: SpriteName then returns an empty
    // name and the badge stays hidden.
    const std::uint32_t stage = pet->petTrainDegreeInfo ? pet->petTrainDegreeInfo->degree : 0;
    const std::uint32_t sub = pet->petTrainDegreeInfo ? pet->petTrainDegreeInfo->subDegree : 0;
    iconSprite->SetSpriteName(SpriteName(attrType, stage));
    rankLabelContainer->SetActive(sub != 0);
    if (sub != 0) {
        rankLabel->SetText(Format("+{0}", sub));
        rankLabelContainer->Get<Sprite>()->SetSpriteName(Format("TX_PJ{0}", stage));
    }
    lvLabel->SetText(Format("{0}/{1}", level, PetTrainConfigTool::GetMaxLevel(stage, sub)));
    // Any difference counts, a fall as well as a rise.
    if (level != prevLv && onLvUp) {
        onLvUp(attrType);
    }
    prevLv = level;
}

void PetTrainAttrWidget::SetSelect(bool selected) {
    selectSprite->SetActive(selected);
}

void PetTrainAttrWidget::PlayEffect() {
    EffectTool::PlayUIEffectOnce(parentGO, "UI_PetTrainLevelUp");
    PetNewUI::Instance().PlayPetEffect(LocalAssetMgr::Instance().LoadPetEffect("PetLevelUp", "PetLevelUp"));
}

PetTrainItemWidget::PetTrainItemWidget(Handle<Node> node, Action<std::uint32_t> onClick)
    : UIView(std::move(node)) {
    rewardItemWidget = MakeRef<RewardItemWidget>(parentGO);
    addSprite = BindNode("AddSprite");
    maskingSprite = BindNode("MaskingSprite");
    // A cleared cell has id 0 and swallows the click. onClick is called without a test, so the
    // creator must pass a real action.
    rewardItemWidget->SetBtnClick({this, [this, onClick = std::move(onClick)] {
                                       if (itemId != 0) {
                                           onClick(itemId);
                                       }
                                   }});
}

void PetTrainItemWidget::Refresh(std::uint32_t id) {
    itemId = id;
    const std::uint32_t count = ItemMgr::Instance().GetItemNumber(id);
    // With none held, the icon is still built with a count of 1, and the number is hidden, so the
    // player sees which item is wanted.
    rewardItemWidget->ShowRewardItem(
        MakeRef<RewardItem>(eRewardItemType::eRTT_Item, id, count == 0 ? 1 : count));
    rewardItemWidget->SetNumberVisible(count > 0);
    addSprite->SetActive(count == 0);
    maskingSprite->SetActive(count == 0);
    parentGO->SetActive(true);
}

// Hides the whole cell; the next Refresh shows it again.
void PetTrainItemWidget::Clear() {
    itemId = 0;
    rewardItemWidget->Clear();
    parentGO->SetActive(false);
}

bool PetTrainItemWidget::HasItem() const {
    return ItemMgr::Instance().GetItemNumber(itemId) > 0;
}

}  // namespace wm
