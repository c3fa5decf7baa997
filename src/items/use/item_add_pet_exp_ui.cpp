/*
 * Lets the player choose how many experience items to feed a team pet, then plays the result as a
 * rising bar. ShowUI fixes the slot, item and experience curve that the other methods read, and
 * the slider's share of getCanUseMaxItemNumber becomes the count that OnConfirm sends.
 * ShowUseItemRes takes the reply, sets the start and target levels and starts AnimateExp, which
 * calls onSetExp each frame until the target is reached. Meanwhile isChangeingExp holds off
 * confirming and closing by the blur button.
 */
#include "items/use/item_add_pet_exp_ui.h"

#include <algorithm>

#include "config/item_config.h"
#include "core/co_delegator.h"
#include "engine/base/checked.h"
#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/base/pending.h"
#include "engine/gui/controls/slider.h"
#include "engine/gui/label.h"
#include "items/item_mgr.h"
#include "pets/pet_mgr.h"
#include "pets/pet_tool.h"
#include "pets/rules/pet_owner.h"
#include "pets/skills/learn_new_skill_mgr.h"
#include "pets/tables/level_config.h"
#include "pets/tables/pet_config.h"
#include "pets/widgets/pet_icon_widget.h"
#include "protocol/pets/item.pb.h"
#include "protocol/pets/item_use_result.pb.h"
#include "protocol/pets/pet_growth.pb.h"
#include "protocol/pets/pet_info.pb.h"
#include "quests/guide/guide_config.h"
#include "quests/guide/guide_mgr.h"
#include "ui/boxes/hints_ui.h"
#include "ui/common_ui_tool.h"
#include "ui/ui_logic_tool_mgr.h"
#include "world/effects/sound_mgr.h"

namespace wm {
namespace {

constexpr std::uint32_t kTopLevel = 100;
constexpr std::uint32_t kFeedingGuide = 36;
constexpr float kLongSoundShare = 0.8F;
constexpr float kFanfareDelay = 0.03F;

/// Experience per second.
float BarSpeed(std::uint32_t level, std::uint32_t levelsGained) {
    // Three or more levels speed the bar up: at level 10 with 3 gained, the base is 3 * 50 + 120 =
    // 270, and 2.5 * 270 gives 675 a second. With none gained it is 2.5 * 120 = 300.
    const std::uint32_t base = levelsGained < 3 ? 120 : levelsGained * 50 + 120;
    return std::trunc((static_cast<float>(level) * 0.15F + 1) * static_cast<float>(base));
}

}  // namespace

WM_WINDOW(ItemAddPetExpUI);

void ItemAddPetExpUI::ShowUI(std::uint32_t slot, std::uint32_t itemId) {
    const Ref<MSG::MsgPetInfo> pet = PetMgr::Instance().GetTeamPetInfo(slot);
    if (!pet || !ItemMgr::Instance().IsContain(itemId) || !PetOwner::PetLevelCap() || !CheckLoadResource()) {
        return;
    }
    const Ref<ItemConfig> food = ItemConfigMgr::Instance().GetConfig(itemId);
    const Ref<PetConfig> species = PetConfigMgr::Instance().GetConfig(pet->petCfgId);
    if (!food || !species) {
        return;
    }
    // The slot, item and curve are all set before ResetSlider, which works out the count from
    // them.
    petIndex = slot;
    item = food;
    curve = LevelConfigMgr::Instance().GetConfig(species->LevelingRate);
    ShowPetIcon();
    nameLabel->SetText(PetTool::GetPetName(pet));
    ShowLevel(pet->level);
    CommonUITool::SetPetExpBar(expProgressBar, pet->level, pet->exp, pet->petCfgId);
    CommonUITool::SetPetExpLabel(expLabel, pet->level, pet->exp, pet->petCfgId);
    ResetSlider();
    SetVisible(true);
}

std::uint32_t ItemAddPetExpUI::getCanUseMaxItemNumber() const {
    const Ref<MSG::MsgPetInfo> pet = PetMgr::Instance().GetTeamPetInfo(petIndex);
    // With no known cap this becomes 0, so the level test below returns 0.
    const std::uint32_t cap = PetOwner::PetLevelCap().value_or(0);
    if (!item || !pet || !curve || pet->level >= cap) {
        return 0;
    }
    const std::uint32_t held = ItemMgr::Instance().GetItemNumber(item->ID);
    const std::int64_t gain = Truncate<std::uint32_t>(item->Param1);
    // Each item is spent, and the pet never reaches its cap.
    if (gain == 0) {
        return held;
    }
    // What is still needed to arrive at the cap, less what the pet already has in its present
    // level. At level 10 with 30 experience, a cap of 12 and levels costing 100 and 120, this
    // comes to 190, and items worth 50 round up to 4.
    std::int64_t missing = -std::int64_t{pet->exp};
    for (std::uint32_t level = pet->level; level < cap; ++level) {
        missing += ExpToLeave(level);
    }
    // Below the cap at least one item counts as needed, even if the stored experience already
    // covers the rest.
    const std::int64_t needed = std::max<std::int64_t>((missing + gain - 1) / gain, 1);
    return static_cast<std::uint32_t>(std::min<std::int64_t>(needed, held));
}

void ItemAddPetExpUI::OnPassGuide(std::uint32_t guideId) {
    if (guideId == kFeedingGuide) {
        SetVisible(false);
    }
}

void ItemAddPetExpUI::OnInitUICtrl() {
    TBaseUI::OnInitUICtrl();
    petIconWidget = MakeRef<PetIconWidget>(BindNode("PetWidget/PetButton"), true);
    nameLabel = Bind<Label>("PetWidget/TitleLabel");
    lvLabel = Bind<Label>("PetWidget/LvLabel/NumberLabel");
    addLabel = Bind<Label>("PetWidget/ExpWidget/ExpProgressBar/AddExpLabel");
    expProgressBar = Bind<ProgressBar>("PetWidget/ExpWidget/ExpProgressBar");
    expLabel = Bind<Label>("PetWidget/ExpWidget/ExpProgressBar/NumberLabel");
    useCntSlider = Bind<Slider>("ItemNumberWidget/UseCntSlider");
    useCntLabel = Bind<Label>("ItemNumberWidget/UseCntLabel");
    useCntSlider->onChange.Add(this, [this](float) { ShowChosenCount(); });
    OnClick("MaxButton", [this] { useCntSlider->SetValue(1); });
    OnClick("BlurButton", [this] {
        if (!isChangeingExp) {
            SetVisible(false);
        }
    });
    UILogicToolMgr::Instance().SetButtonEvent_MsgCallbackResumeNormal(
        parentGO, "OkButton", {this, &ItemAddPetExpUI::OnConfirm}, MSG_USE_ITEM_RES);
}

void ItemAddPetExpUI::OnPreOpen() {
    TBaseUI::OnPreOpen();
    GuideMgr::Instance().OnPassedGuideConfig.Add(this,
                                                 [this](Ref<GuideConfig> step) { OnPassGuide(step->ID); });
}

void ItemAddPetExpUI::OnPreClose() {
    TBaseUI::OnPreClose();
    GuideMgr::Instance().OnPassedGuideConfig.RemoveAll(this);
    petIndex = 0;
    // A reply that comes after this is dropped by ShowUseItemRes. Without the curve ExpToLeave
    // returns 0, so an animation still running would go straight to its target at its next step.
    item = nullptr;
    curve = nullptr;
}

std::uint32_t ItemAddPetExpUI::ChosenCount() const {
    // Rounds down: half the slider with 7 usable items gives 3.
    return Truncate<std::uint32_t>(useCntSlider->Value() * static_cast<float>(getCanUseMaxItemNumber()));
}

void ItemAddPetExpUI::ShowChosenCount() {
    const std::uint32_t count = ChosenCount();
    useCntLabel->SetText(std::to_string(count));
    // A count above 0 implies an item, since the maximum is 0 without one.
    addLabel->SetText(count > 0 ? Format("+ {0}", item->Param1 * static_cast<float>(count)) : "");
}

void ItemAddPetExpUI::ResetSlider() {
    useCntSlider->SetValue(0, false);
    ShowChosenCount();
}

void ItemAddPetExpUI::OnConfirm() {
    if (isChangeingExp || !item || !PetMgr::Instance().GetTeamPetInfo(petIndex)) {
        return;
    }
    if (const std::uint32_t count = ChosenCount(); count > 0) {
        ItemMgr::Instance().UseItem(
            item->ID, count, static_cast<std::uint32_t>(ePetContainerType::ePCT_TeamContainer), petIndex);
        return;
    }
    if (ItemMgr::Instance().IsContain(item->ID) && getCanUseMaxItemNumber() == 0) {
        HintsUI::Instance().ShowByMsgId("ItemAddPetExpUI_LevelMax");
    }
    HintsUI::Instance().ShowByMsgId("ItemAddPetExpUI_NumberZero");
}

void ItemAddPetExpUI::ShowPetIcon() {
    if (const Ref<MSG::MsgPetInfo> pet = PetMgr::Instance().GetTeamPetInfo(petIndex)) {
        petIconWidget->Refresh(pet);
    }
}

void ItemAddPetExpUI::ShowLevel(std::uint32_t level) {
    if (const auto cap = PetOwner::PetLevelCap()) {
        lvLabel->SetText(Format(level >= *cap ? "{0}(MAX)" : "{0}", level));
    }
}

std::uint32_t ItemAddPetExpUI::ExpToLeave(std::uint32_t level) const {
    if (curve && curve->Exp.HasIndex(level)) {
        return curve->Exp[level];
    }
    // A missing entry is logged only below the top level, which has no further level to reach.
    if (curve && level < kTopLevel) {
        Log::Error("The experience curve {0} has no level {1}", curve->MonsterType, level);
    }
    return 0;
}

void ItemAddPetExpUI::ShowUseItemRes(const Ref<MSG::MsgUseItemRes>& reply) {
    if (!IsVisible() || !item || !curve || reply->itemId != item->ID || !reply->itemUseResult) {
        return;
    }
    const Ref<MSG::MsgPetAddExpTotalInfo> gain = reply->itemUseResult->addExpInfo;
    // The reply names the pet by id, so this lookup does not depend on the slot.
    const Ref<MSG::MsgPetInfo> pet = gain ? PetMgr::Instance().GetTeamPetInfoByPetId(gain->petId) : nullptr;
    if (!pet || !gain->changeInfo) {
        return;
    }
    ResetSlider();
    // Emptied first, so that skills from an earlier reply are not handed on again.
    petLearnSkillInfoList.clear();
    if (gain->skillInfoList && !gain->skillInfoList->skillInfo.empty()) {
        petLearnSkillInfoList.push_back(LearnNewSkillPetInfo{pet, gain->skillInfoList->skillInfo});
    }
    toLv = gain->changeInfo->toLv;
    // Keeps curLv at or below toLv, so that the unsigned changeLv cannot wrap: from 12 to 10 would
    // give 10 and a change of 0.
    curLv = std::min(gain->changeInfo->fromLv, toLv);
    curExp = static_cast<float>(gain->changeInfo->fromExp);
    toExp = gain->changeInfo->toExp;
    changeLv = toLv - curLv;
    PlayGainSound();
    // Two animations at once would both advance curExp.
    animation.Stop();
    animation = CoDelegator::Coroutine(AnimateExp(), this);
}

void ItemAddPetExpUI::PlayGainSound() const {
    const auto bar = static_cast<float>(ExpToLeave(curLv));
    // Uses curLv and curExp as they stand before the animation moves them. With a bar of 100,
    // going from 30 to 20 in the next level gains 100 + 20 - 30 = 90, a share of 0.9, which earns
    // the long sound.
    const float gained = (changeLv == 1 ? bar : 0) + static_cast<float>(toExp) - curExp;
    const bool isLong = changeLv > 1 || (bar > 0 && gained / bar >= kLongSoundShare);
    SoundMgr::Instance().PlaySFX(isLong ? "SFX_EXP_GAIN_LONG" : "SFX_EXP_GAIN");
}

Task ItemAddPetExpUI::AnimateExp() {
    isChangeingExp = true;
    // A step in every frame from that of the reply on.
    for (;;) {
        onSetExp(curExp + Time::DeltaTime() * BarSpeed(curLv, changeLv));
        // Within reach because onSetExp caps curExp at toExp once the target level is shown.
        if (curLv >= toLv && curExp >= static_cast<float>(toExp)) {
            break;
        }
        co_await NextFrame();
    }
    if (!petLearnSkillInfoList.empty()) {
        LearnNewSkillMgr::Instance().NewLearnSkill(petLearnSkillInfoList);
    }
    isChangeingExp = false;
}

void ItemAddPetExpUI::onSetExp(float value) {
    const auto needed = static_cast<float>(ExpToLeave(curLv));
    curExp = value;
    // Where there is no bar to fill, the step jumps to the target, which also ends the loop in
    // AnimateExp.
    if (curLv >= kTopLevel || needed == 0) {
        curLv = toLv;
        curExp = static_cast<float>(toExp);
    } else if (curExp >= needed && curLv < toLv) {
        // The surplus carries over: 130 against 100 leaves 30 in the next level. One step passes
        // at most one level, so each gets its own ShowLevelUp, and a larger surplus waits for the
        // next frame.
        curExp -= needed;
        ++curLv;
        ShowLevelUp();
    }
    if (curLv == toLv) {
        curExp = std::min(curExp, static_cast<float>(toExp));
    }

    // Looked up again, since curLv may have changed above. Where there is no bar to fill, it is
    // drawn full and the label keeps its last text.
    const std::uint32_t bar = curLv < kTopLevel ? ExpToLeave(curLv) : 0;
    expProgressBar->SetValue(bar > 0 ? curExp / static_cast<float>(bar) : 1);
    if (bar > 0) {
        expLabel->SetText(Format("{0}/{1}", Truncate<std::uint32_t>(curExp), bar));
    }
    ShowLevel(curLv);
}

void ItemAddPetExpUI::ShowLevelUp() {
    ShowPetIcon();
    SoundMgr::Instance().PlaySFX("SFX_EXP_FULL");
    // The delayed action captures nothing, so it does not need the window to be open still.
    CoDelegator::DelaySecondsAction(kFanfareDelay, [] { SoundMgr::Instance().PlaySFX("SFX_LEVEL_UP"); });
    SoundMgr::Instance().PlaySFX("SFX_EXP_GAIN");
}

}  // namespace wm
