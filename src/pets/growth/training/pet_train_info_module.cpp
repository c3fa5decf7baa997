/*
 * Runs the training page: it builds one button and one row of values for each stat, and shows
 * either the training part or the break part below them. refreshImple draws the whole page from
 * msgPetInfo and selectAttrType, and picking a stat or opening the page leads to it. OnPreOpen
 * subscribes to the training replies and OnPreClose removes those subscriptions, so the page
 * reacts only between the two. Replies mostly trigger hints and effects, while the numbers come
 * from the pet itself.
 */
#include "pets/growth/training/pet_train_info_module.h"

#include <algorithm>

#include "assets/local_asset_mgr.h"
#include "config/msg_cfg_tool.h"
#include "engine/base/format.h"
#include "engine/gui/label.h"
#include "net/net_mgr.h"
#include "pets/growth/training/pet_train_break_container.h"
#include "pets/growth/training/pet_train_mgr.h"
#include "pets/growth/training/pet_train_up_lv_container.h"
#include "pets/growth/training/pet_train_widgets.h"
#include "pets/info/pet_new_ui.h"
#include "pets/rules/pet_logic_tool.h"
#include "pets/stats/pet_math.h"
#include "pets/tables/pet_train_config.h"
#include "protocol/pets/pet_info.pb.h"
#include "protocol/pets/train.pb.h"
#include "protocol/reflection.h"
#include "quests/functions/function_token_type.h"
#include "ui/boxes/small_rule_ui.h"
#include "world/effects/effect_tool.h"

namespace wm {
namespace {

constexpr std::uint32_t kTrainRule = 12;

// A pet without training degree info is treated as degree 0, here and in SubDegree.
std::uint32_t Degree(const MSG::MsgPetInfo& pet) {
    return pet.petTrainDegreeInfo ? pet.petTrainDegreeInfo->degree : 0;
}

std::uint32_t SubDegree(const MSG::MsgPetInfo& pet) {
    return pet.petTrainDegreeInfo ? pet.petTrainDegreeInfo->subDegree : 0;
}

/// A copy with every stat trained to the cap of the pet's stage.
Ref<MSG::MsgPetInfo> FullyTrained(const Ref<MSG::MsgPetInfo>& pet) {
    // The changes below go to a copy because the shown pet must keep its real levels.
    const Ref<MSG::MsgPetInfo> copy = DeepCopy(pet);
    const Ref<PetTrainConfig> stage = PetTrainConfigTool::GetDegreeByCfg(Degree(*pet), SubDegree(*pet));
    // Without a config for the stage the copy stays unchanged, so both columns of the value table
    // show the same numbers.
    if (!stage) {
        return copy;
    }
    const std::uint32_t cap = PetTrainConfigTool::GetMaxLevel(Degree(*pet), SubDegree(*pet));
    if (copy->petTrainDegreeInfo) {
        copy->petTrainDegreeInfo->degree = stage->Degree;
        copy->petTrainDegreeInfo->subDegree = stage->SubDegree;
    }
    for (const Ref<MSG::MsgPetTrainInfo>& entry : copy->petTrainInfo) {
        // Only entries already in the record are raised to the cap; none are added for stats it
        // lacks.
        entry->level = cap;
        entry->exp = 0;
    }
    return copy;
}

}  // namespace

PetTrainInfoModule::PetTrainInfoModule(Handle<Node> node)
    : IPetFunctionInfoModule(std::move(node), eFunctionTokenType::eFTT_Train) {
    topContainer = BindNode("TopContainer");
    numericContainer = BindNode("NumBgContainer");
    breakEffectPointGO = BindNode("TopContainer/BgSprite");
    // The stat's number picks its nodes, while its place in this loop picks its index in
    // attrWidgets and attrLabels. Later code uses the number minus 1 as the index, so
    // kPetValueTypes has to list the stats in order of their numbers, starting at 1.
    for (const ePetValueType stat : kPetValueTypes) {
        const int number = static_cast<int>(stat);
        const auto button =
            MakeRef<PetTrainAttrWidget>(BindNode(Format("TopContainer/Button{0}", number)), stat,
                                        [this](ePetValueType chosen) { SelectStat(chosen); });
        button->SetOnLvUp({this, &PetTrainInfoModule::onTrainLvUp});
        attrWidgets.push_back(button);
        const std::string row = Format("NumBgContainer/AttrContainer/AttrTitleLabel{0}", number);
        attrLabels.push_back({Bind<Label>(row + "/NumberLabel"), Bind<Label>(row + "/TargetLabel")});
    }
    upLvContainer = MakeRef<PetTrainUpLvContainer>(BindNode("UpLvContainer"));
    upLvContainer->SetOnOneKeyLvUp({this, &PetTrainInfoModule::onOneKeyTrainLvUp});
    breakContainer = MakeRef<PetTrainBreakContainer>(BindNode("BreakContainer"));
    OnClick("TopContainer/NumButton",
            [this] { numericContainer->SetActive(!numericContainer->ActiveSelf()); });
    OnClick("TopContainer/TipButton", [] { SmallRuleUI::Instance().ShowUIByValue(kTrainRule); });
}

bool PetTrainInfoModule::IsHaveRedPoint() const {
    // With no pet set there is no red point, and the rule is not asked.
    return msgPetInfo && PetLogicTool::IsCanTrain(msgPetInfo);
}

void PetTrainInfoModule::Clear() {
    IPetFunctionInfoModule::Clear();
    // Hidden already, the container would not close by itself.
    upLvContainer->OnPreClose();
    upLvContainer->SetVisible(false);
    breakContainer->SetVisible(false);
    numericContainer->SetActive(false);
    // refreshImple turns the top part on again, so the page stays blank until a pet is drawn.
    topContainer->SetActive(false);
}

void PetTrainInfoModule::OnPreOpen() {
    IPetFunctionInfoModule::OnPreOpen();
    numericContainer->SetActive(false);
    // This ends any one-key run and has to come before refreshImple. With the mode still on,
    // drawing the training part would send another training request.
    upLvContainer->OnPreOpen();
    if (msgPetInfo) {
        refreshImple();
    }
    PetTrainMgr& trains = PetTrainMgr::Instance();
    // All subscriptions are keyed by this page, which is how OnPreClose can remove them without
    // touching those of other listeners.
    trains.OnTrainBreakAction.Add(this, [this](const auto&) { OnTrainBreak(); });
    trains.OnTrainLvUpAction.Add(this, [this](const auto&) { upLvContainer->PlayExpEffect(); });
    trains.OnTrainItemChangeAction.Add(
        this, [](const auto&) { ShowGrowthHint(MsgCfgTool::GetMessage("PetNewConvertUI_2")); });
    // PetTrainMgr listens for the same message under its own key; this second listener belongs to
    // the page and redraws it with the pet it already holds. The pet may have been cleared before
    // the reply arrives, hence the check.
    NetMgr::Instance().RegMsgAction(MSG_PETTRAIN_PETEXCHANGEITEM_RES, this,
                                    [this](Ref<MSG::MsgPetTrainPetExchangeItemRes>) {
                                        if (msgPetInfo) {
                                            Refresh(msgPetInfo);
                                        }
                                    });
}

void PetTrainInfoModule::OnPreClose() {
    IPetFunctionInfoModule::OnPreClose();
    upLvContainer->OnPreClose();
    PetTrainMgr& trains = PetTrainMgr::Instance();
    trains.OnTrainBreakAction.RemoveAll(this);
    trains.OnTrainLvUpAction.RemoveAll(this);
    trains.OnTrainItemChangeAction.RemoveAll(this);
    NetMgr::Instance().UnRegMsgAction(MSG_PETTRAIN_PETEXCHANGEITEM_RES, this);
}

// Needs msgPetInfo to be set, as it is read without a check; OnPreOpen and SelectStat test it
// before calling.
void PetTrainInfoModule::refreshImple() {
    topContainer->SetActive(true);
    for (int index = 0; index < attrWidgets.Count(); ++index) {
        attrWidgets[index]->Refresh(msgPetInfo);
        // Index 0 holds stat number 1, so the button matching the chosen stat is the one at its
        // number minus 1.
        attrWidgets[index]->SetSelect(index + 1 == static_cast<int>(selectAttrType));
    }
    const std::uint32_t cap = PetTrainConfigTool::GetMaxLevel(Degree(*msgPetInfo), SubDegree(*msgPetInfo));
    // One stat below the cap keeps the page in training: with a cap of 20, levels of 20 in five
    // stats and 19 in the sixth do not open the break part. A level above the cap counts as
    // reached.
    const bool isAllAtCap =
        std::ranges::all_of(msgPetInfo->petTrainInfo,
                            [cap](const Ref<MSG::MsgPetTrainInfo>& entry) { return entry->level >= cap; });
    // The two parts exclude each other. At the last stage the break part hides itself, so neither
    // is shown.
    upLvContainer->SetVisible(!isAllAtCap);
    if (isAllAtCap) {
        breakContainer->Refresh(msgPetInfo);
    } else {
        breakContainer->SetVisible(false);
        upLvContainer->Refresh(msgPetInfo, selectAttrType);
    }
    ShowValues();
}

void PetTrainInfoModule::ShowValues() {
    // The second column comes from the same formula as the first, run on the fully trained copy,
    // so the two differ only through training.
    const Ref<MSG::MsgPetInfo> trained = FullyTrained(msgPetInfo);
    for (int index = 0; const ePetValueType stat : kPetValueTypes) {
        attrLabels[index].now->SetText(std::to_string(PetMath::GetAttrValue(stat, msgPetInfo)));
        attrLabels[index].trained->SetText(std::to_string(PetMath::GetAttrValue(stat, trained)));
        ++index;
    }
}

void PetTrainInfoModule::SelectStat(ePetValueType stat) {
    // The choice is kept even with no pet, and the next drawing uses it. A different stat also
    // makes the training part end its one-key run.
    selectAttrType = stat;
    if (msgPetInfo) {
        refreshImple();
    }
}

void PetTrainInfoModule::onTrainLvUp(ePetValueType stat) {
    // A one-key run may raise the level many times, so the effect is held back here and played by
    // onOneKeyTrainLvUp when the run reports its gain.
    if (!upLvContainer->OneKeyLvUpMode()) {
        attrWidgets[static_cast<int>(stat) - 1]->PlayEffect();
    }
}

void PetTrainInfoModule::onOneKeyTrainLvUp(ePetValueType stat) {
    attrWidgets[static_cast<int>(stat) - 1]->PlayEffect();
}

// Runs on the break reply and only plays the hint and the two effects, one on the page and one on
// the pet. The new stage is drawn by refreshImple when the pet is refreshed.
void PetTrainInfoModule::OnTrainBreak() {
    ShowGrowthHint(MsgCfgTool::GetMessage("PetTrainInfoModule_1"));
    EffectTool::PlayUIEffectOnce(breakEffectPointGO, "UI_PetTrainBreak");
    PetNewUI::Instance().PlayPetEffect(LocalAssetMgr::Instance().LoadPetEffect("PetTrainBreak"));
}

}  // namespace wm
