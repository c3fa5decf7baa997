/*
 * Shows the training of one stat, with its level, experience and usable items, and sends the
 * requests that raise it. A click on an item trains once; one-key training repeats without a loop.
 * Each refreshImpl with oneKeyLvUpMode on calls ContinueOneKey, which sends one request or ends
 * the run, and the next Refresh with the changed pet takes the next step. Configs, maxLv and the
 * pet are stored by the refresh and read by the click handlers.
 */
#include "pets/growth/training/pet_train_up_lv_container.h"

#include <algorithm>

#include "config/item_config.h"
#include "config/msg_cfg_tool.h"
#include "engine/base/checked.h"
#include "engine/base/format.h"
#include "engine/gui/controls/progress_bar.h"
#include "engine/gui/label.h"
#include "items/item_mgr.h"
#include "items/rewards/sources/gain_approach_ui.h"
#include "pets/growth/training/pet_train_mgr.h"
#include "pets/growth/training/pet_train_widgets.h"
#include "pets/growth/training/sandbag_convert_ui.h"
#include "pets/info/pet_new_ui.h"
#include "pets/tables/pet_config.h"
#include "pets/tables/pet_train_config.h"
#include "pets/tables/pet_train_item_config.h"
#include "protocol/pets/pet_info.pb.h"
#include "world/effects/effect_tool.h"

namespace wm {

PetTrainUpLvContainer::PetTrainUpLvContainer(Handle<Node> node) : UIPart(std::move(node)) {
    for (int number = 1; number <= kItemCount; ++number) {
        // Widget nodes are numbered from 1, while the list and the config's item ids are read from
        // index 0.
        itemWidgets.push_back(
            MakeRef<PetTrainItemWidget>(BindNode(Format("RwdItemWidget{0}", number)),
                                        [this](std::uint32_t itemId) { OnItemClick(itemId); }));
    }
    nameLabel = Bind<Label>("BgSprite/TitleLabel");
    lvLabel = Bind<Label>("BgSprite/LvLabel");
    expBar = Bind<ProgressBar>("ExpBar");
    expLabel = Bind<Label>("ExpBar/ExpLabel");
    expEffectPointGO = BindNode("ExpBar/TitleLabel");
    maxLevelTipLabel = Bind<Label>("MaxLevelTipLabel");
    maxLevelTipLabel->SetText(MsgCfgTool::GetMessage("PetTrainInfoModule_MaxLevelTip"));
    OnClick("ConVerButton", [this] { OnConvert(); });
    OnClick("TrainButton", [this] { OnOneKeyTrain(); });
}

void PetTrainUpLvContainer::Refresh(const Ref<MSG::MsgPetInfo>& pet, ePetValueType stat) {
    petInfo = pet;
    attrType = stat;
    // A run belongs to one pet and one stat, so a change of either ends it before refreshImpl
    // could carry it over to the new one. The gain is reported for prevAttrType, the stat that was
    // trained, which is why the two prev fields are updated only afterwards.
    if (pet->petObjId != prevPetObjId || stat != prevAttrType) {
        const bool hadLvUp = std::exchange(hasLvUp, false);
        EndOneKey();
        if (hadLvUp && onOneKeyLvUp) {
            onOneKeyLvUp(prevAttrType);
        }
    }
    prevPetObjId = pet->petObjId;
    prevAttrType = stat;
    refreshImpl();
}

void PetTrainUpLvContainer::OnPreOpen() {
    EndOneKey();
    // Removing first keeps a single subscription when the part is opened twice without a close.
    ItemMgr::Instance().OnItemSyncAction.RemoveAll(this);
    ItemMgr::Instance().OnItemSyncAction.Add(this, &PetTrainUpLvContainer::RefreshItems);
}

void PetTrainUpLvContainer::OnPreClose() {
    EndOneKey();
    ItemMgr::Instance().OnItemSyncAction.RemoveAll(this);
}

PetTrainUpLvContainer::Progress PetTrainUpLvContainer::CurrentProgress() const {
    // Entries are read in order of the stats' numbers, so stat number 3 is found at index 2.
    const int index = static_cast<int>(attrType) - 1;
    // A record with fewer entries than stats counts as untrained.
    if (!petInfo || !petInfo->petTrainInfo.HasIndex(index)) {
        return {};
    }
    return {petInfo->petTrainInfo[index]->level, petInfo->petTrainInfo[index]->exp};
}

std::uint32_t PetTrainUpLvContainer::NeedExp() const {
    // Gives 0 when either config is missing, and callers have to be ready for that before dividing
    // by it.
    return trainCfg && petCfg ? trainCfg->GetNeedExp(petCfg->TrainRank) : 0;
}

// Needs petInfo to be set. The configs and maxLv are looked up first because the drawing and
// ContinueOneKey below read them from the fields.
void PetTrainUpLvContainer::refreshImpl() {
    const Progress progress = CurrentProgress();
    const Ref<MSG::MsgPetTrainDegreeInfo>& stage = petInfo->petTrainDegreeInfo;
    const std::uint32_t degree = stage ? stage->degree : 0;
    const std::uint32_t subDegree = stage ? stage->subDegree : 0;
    trainCfg = PetTrainConfigTool::GetByLv(progress.level);
    petCfg = PetConfigMgr::Instance().GetConfig(static_cast<int>(petInfo->petCfgId));
    // Only the pet's first type counts for the choice of items. A pet with no config or no type
    // gets no item list, and the item widgets are cleared.
    trainItemCfg = petCfg && !petCfg->Type.empty()
                       ? PetTrainItemConfigTool::GetByAttributeAndRank(petCfg->Type.front(), petCfg->Rank)
                       : nullptr;
    maxLv = PetTrainConfigTool::GetMaxLevel(degree, subDegree);
    nameLabel->SetText(PetTrainMgr::GetTrainName(attrType, degree, subDegree));
    lvLabel->SetText(MsgCfgTool::GetMsgCfgFormat("PetTrainUpLvContainer_0", progress.level, maxLv));
    ShowProgress(progress);
    RefreshItems();
    if (oneKeyLvUpMode) {
        ContinueOneKey(progress);
    }
}

void PetTrainUpLvContainer::ShowProgress(const Progress& progress) {
    // Without a config for the level the stat is shown as if at its cap: the tip replaces the bar.
    const bool isBelowCap = trainCfg && progress.level < maxLv;
    expBar->GetNode()->SetActive(isBelowCap);
    maxLevelTipLabel->GetNode()->SetActive(!isBelowCap);
    const std::uint32_t need = NeedExp();
    // A need of 0 gives an empty bar instead of a division by zero, and experience beyond the need
    // is held at a full bar. With 30 of 120 the bar stands at 0.25.
    expBar->SetValue(need == 0 ? 0
                               : std::min(1.0F, static_cast<float>(progress.exp) / static_cast<float>(need)));
    expLabel->SetText(Format("{0}/{1}", progress.exp, need));
}

// Also runs on item syncs, so the counts follow the bag without a new pet. Before the first
// Refresh there is no item config, and it clears all widgets.
void PetTrainUpLvContainer::RefreshItems() {
    for (int index = 0; index < kItemCount; ++index) {
        if (trainItemCfg && trainItemCfg->ItemId.HasIndex(index)) {
            itemWidgets[index]->Refresh(trainItemCfg->ItemId[index]);
        } else {
            itemWidgets[index]->Clear();
        }
    }
}

void PetTrainUpLvContainer::ContinueOneKey(const Progress& progress) {
    // Compared with the level at the start of the run, not with the previous step, so a gain made
    // early is still known at the end.
    hasLvUp = progress.level != startLv;
    if (!trainCfg || progress.level >= maxLv) {
        // The flag is taken and cleared and the mode switched off before the callback runs, so the
        // callback finds the run already over and the gain is reported once.
        const bool hadLvUp = std::exchange(hasLvUp, false);
        EndOneKey();
        if (hadLvUp && onOneKeyLvUp) {
            onOneKeyLvUp(attrType);
        }
        return;
    }
    const List<std::uint32_t> items = trainItemCfg ? trainItemCfg->ItemId : List<std::uint32_t>{};
    // Takes the first item in config order that the player holds, so one kind is used up before
    // the next is touched.
    const int held =
        items.FindIndex([](std::uint32_t id) { return ItemMgr::Instance().GetItemNumber(id) > 0; });
    if (held < 0) {
        EndOneKey();
        ShowGrowthHint(MsgCfgTool::GetMessage("PetTrainInfoModule_NotEnoughSandbag"));
        return;
    }
    const std::uint32_t itemId = items[held];
    const Ref<ItemConfig> item = ItemConfigMgr::Instance().GetConfig(itemId);
    const std::uint32_t count = ItemMgr::Instance().GetItemNumber(itemId);
    const std::uint32_t each = item ? Truncate<std::uint32_t>(item->Param1) : 0;
    // Experience beyond the need asks for one item, not for the whole bag.
    const std::uint32_t missing = NeedExp() > progress.exp ? NeedExp() - progress.exp : 0;
    // Asks for enough items to pass the need, limited by the bag. Missing 60 with 25 each gives 60
    // / 25 + 1 = 3, worth 75. An item worth 0 would divide by zero, so a single one is sent.
    const std::uint32_t amount = each == 0 ? 1 : std::min(missing / each + 1, count);
    const PetNewUI& window = PetNewUI::Instance();
    PetTrainMgr::Instance().UpLv(window.GetPetContainerType(), window.GetCurrentPetIndex(), attrType, itemId,
                                 amount);
}

// Only switches the mode off. A request already sent is not taken back; its result is simply drawn
// without a further step.
void PetTrainUpLvContainer::EndOneKey() {
    oneKeyLvUpMode = false;
}

// Called by PetTrainInfoModule on every level-up reply, so it plays for single clicks and for each
// step of a one-key run.
void PetTrainUpLvContainer::PlayExpEffect() {
    EffectTool::PlayUIEffectOnce(expEffectPointGO, "UI_PetTrainExpUp");
}

void PetTrainUpLvContainer::OnItemClick(std::uint32_t itemId) {
    // Having none of the item is tested first, so the ways to get it are shown even for a stat at
    // its cap.
    if (ItemMgr::Instance().GetItemNumber(itemId) == 0) {
        GainApproachUI::Instance().Show(itemId);
    } else if (trainCfg && CurrentProgress().level < maxLv) {
        const PetNewUI& window = PetNewUI::Instance();
        PetTrainMgr::Instance().UpLv(window.GetPetContainerType(), window.GetCurrentPetIndex(), attrType,
                                     itemId, 1);
    } else {
        ShowGrowthHint(MsgCfgTool::GetMessage("PetTrainInfoModule_MaxLevelTip"));
    }
}

void PetTrainUpLvContainer::OnOneKeyTrain() {
    if (oneKeyLvUpMode) {
        ShowGrowthHint(MsgCfgTool::GetMessage("PetTrainInfoModule_OneKeyTraining"));
    } else if (trainCfg && CurrentProgress().level < maxLv) {
        // The start level and the mode must both be set before refreshImpl, because that call
        // already runs the first step and compares against the start level.
        startLv = CurrentProgress().level;
        oneKeyLvUpMode = true;
        refreshImpl();
    } else {
        ShowGrowthHint(MsgCfgTool::GetMessage("PetTrainInfoModule_MaxLevelTip"));
    }
}

void PetTrainUpLvContainer::OnConvert() {
    // Conversion waits until the run is over, since the run picks its items from the same bag. The
    // callback given to the window redraws through refreshImpl, which would also take a training
    // step if the mode were on.
    if (oneKeyLvUpMode) {
        ShowGrowthHint(MsgCfgTool::GetMessage("PetTrainInfoModule_OneKeyTraining"));
        return;
    }
    if (petCfg && trainItemCfg) {
        SandbagConvertUI::Instance().Show(petCfg->Rank, trainItemCfg->ItemId,
                                          {this, [this] { refreshImpl(); }});
    }
}

}  // namespace wm
