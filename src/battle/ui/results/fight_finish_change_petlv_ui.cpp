/*
 * Plays the fighting pet's experience gain on the battle screen and, after a change of level,
 * opens a window with its stats. ShowUI checks that everything needed is there and starts Play,
 * which awaits Fill. With the level unchanged, Play then calls Finish itself; otherwise Announce
 * puts up a line of text that carries ShowValues as its action, and the window's button calls
 * Finish. The steps share changeInfo and petInfo, and each of these ways out passes through
 * Finish, because the caller waits for its callback.
 */
#include "battle/ui/results/fight_finish_change_petlv_ui.h"

#include "battle/fight_mgr.h"
#include "battle/objects/pet_object.h"
#include "battle/room/fight_room.h"
#include "battle/scene/fight_resource_pool.h"
#include "battle/scene/fighting_resource_mono.h"
#include "battle/ui/fight_info_ui.h"
#include "battle/ui/fight_pet_info_container.h"
#include "battle/ui/fight_top_left_container.h"
#include "battle/ui/fight_ui.h"
#include "battle/ui/results/exp_fill.h"
#include "config/msg_cfg_tool.h"
#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/gui/controls/progress_bar.h"
#include "engine/gui/label.h"
#include "engine/tween/transform_tweens.h"
#include "pets/pet_mgr.h"
#include "pets/pet_tool.h"
#include "pets/stats/pet_math.h"
#include "pets/tables/pet_config.h"
#include "protocol/battle/fight_finished.pb.h"
#include "world/effects/sound_mgr.h"

namespace wm {
namespace {

constexpr int kLevelUpEffectId = 19114;
constexpr float kLineSeconds = 3.5F;
constexpr float kFillDelay = 0.72F;
const Vec3 kSlideFrom{840, 0, 0};

void Celebrate(const FightRoom& room) {
    ExpFill::PlayLevelUpSounds(room);
    // Without a pet on the field the sounds still play and just the effect is left out.
    if (const Ref<PetObject> pet = room.GetPlayerCampPetObject(1)) {
        const Handle<Node> center = pet->GetEffectPosGO(eSkillEffectPos::eSEP_Center);
        const Ref<FightResourcePool> pool =
            room.GetRoomModule<FightReourceMonoRoomModule>()->GetResourcePool();
        pool->PlayOnceEffect(kLevelUpEffectId, center->Position(), center->Rotation());
    }
}

std::int64_t ValueAtLevel(ePetValueType stat, const MSG::MsgPetInfo& pet, std::uint32_t level) {
    // The level is changed on a copy, so the same pet can be measured at two levels without
    // touching the caller's message.
    const auto copy = MakeRef<MSG::MsgPetInfo>(pet);
    copy->level = level;
    return PetMath::GetAttrValue(stat, copy);
}

}  // namespace

FightChangePetLvValueWidget::FightChangePetLvValueWidget(Handle<Node> node) : UIView(std::move(node)) {
    curValueLabel = Bind<Label>("CurValueLabel");
    addValueLabel = Bind<Label>("AddValueLabel");
}

void FightChangePetLvValueWidget::Refresh(std::int64_t value, std::int64_t gain) {
    curValueLabel->SetText(std::to_string(value));
    addValueLabel->SetText(Format("+{0}", gain));
}

WM_WINDOW(FightFinishChangePetlvUI);

void FightFinishChangePetlvUI::ShowUI(Ref<MSG::MsgFightFinishedPetChangeLvInfo> change, Action<> onFinished) {
    // A fill still running reads changeInfo and petInfo, so it has to stop before they are
    // replaced.
    playing.Stop();
    const Ref<FightRoom> room = FightMgr::Instance().GetFightRoom();
    // The room owns this wrapper, which keeps the callback from running once the battle is gone.
    finishedAction = {room.Get(), [onFinished] { onFinished(); }};
    changeInfo = std::move(change);
    petInfo = changeInfo ? PetMgr::Instance().GetPetInfoByPetId(changeInfo->petId) : nullptr;
    if (const Ref<FightTopLeftContainer> topLeft = FightUI::Instance().GetTopLefContainer()) {
        topLeft->Reset();
    }

    // The order matters: changeInfo is tested before its petId is used, and petInfo before its
    // petCfgId.
    const bool canShow = CheckLoadResource() && changeInfo &&
                         FightUI::Instance().GetPetUIContainer(changeInfo->petId) && petInfo &&
                         PetConfigMgr::Instance().GetConfig(static_cast<int>(petInfo->petCfgId)) && room &&
                         room->GetPlayerCampPetObject(1);
    // With the same level and experience at both ends there is nothing to play, so the caller goes
    // on at once.
    if (!canShow || (changeInfo->fromLv == changeInfo->toLv && changeInfo->fromExp == changeInfo->toExp)) {
        Finish();
        return;
    }
    playing = StartTask(Play(room.Get()), room.Get());
}

void FightFinishChangePetlvUI::OnInitUICtrl() {
    if (const Handle<TweenPosition> slide = parentGO->Get<TweenPosition>()) {
        slide->from = kSlideFrom;
    }
    valueWidgets.clear();
    // The stat's enum value, counted from 1 up to and including ePVT_Cnt, is also the number of
    // its widget's node.
    for (int kind = 1; kind <= static_cast<int>(ePetValueType::ePVT_Cnt); ++kind) {
        valueWidgets.Set(
            static_cast<ePetValueType>(kind),
            MakeRef<FightChangePetLvValueWidget>(BindNode(Format("PetValueContainer/ValueWidget{0}", kind))));
    }
    OnClick("NextButton", [this] {
        // The callback runs first, so whatever it shows is up before this window goes away.
        Finish();
        SetVisible(false);
    });
}

Task FightFinishChangePetlvUI::Play(Handle<FightRoom> room) {
    // The result waits for this, so a show that fails must not keep it back.
    try {
        co_await Fill(room);
        if (changeInfo->fromLv != changeInfo->toLv) {
            Announce(*room);
            // Finish is left to the window's button here; calling it now would bring up the result
            // before the stats have been read.
            co_return;
        }
    } catch (const std::exception& error) {
        Log::Error("The experience show failed: {0}", error.what());
    }
    Finish();
}

Task FightFinishChangePetlvUI::Fill(Handle<FightRoom> room) {
    FightUI& fightUI = FightUI::Instance();
    const Ref<FightPetInfoContainer> panel = fightUI.GetPetUIContainer(changeInfo->petId);
    fightUI.SetVisible(true);
    fightUI.SetExcepPetInfoVisible(false);
    fightUI.SetPlayerPetInfoVisible(true);
    co_await Seconds(kFillDelay);

    // Built after the delay from the members, not from copies, which is why ShowUI stops the old
    // task before it changes them.
    ExpFill fill(ExpFill::CurveOf(petInfo->petCfgId), {changeInfo->fromLv, changeInfo->fromExp},
                 {changeInfo->toLv, changeInfo->toExp});
    if (!fill.IsDone()) {
        // Chosen before the first Advance, while the whole gain is still ahead.
        SoundMgr::Instance().PlaySFX(fill.IsLongGain() ? "SFX_EXP_GAIN_LONG" : "SFX_EXP_GAIN");
    }
    while (!fill.IsDone()) {
        if (fill.Advance(Time::DeltaTime())) {
            Celebrate(*room);
        }
        // Drawn after every step, the last one included, so the panel ends on the target level and
        // share.
        panel->SetLv(static_cast<int>(fill.Level()));
        panel->GetExpProgressBar()->SetValue(fill.Share());
        co_await NextFrame();
    }
}

void FightFinishChangePetlvUI::Announce(const FightRoom& room) {
    const Action<> showValues{&room, [this] { ShowValues(); }};
    const std::string line = MsgCfgTool::GetMsgCfgFormat(
        "FightChangePetLvDesc", PetTool::GetPetName(petInfo, true), changeInfo->toLv);
    FightInfoUI::Instance().AddText(line, showValues, kLineSeconds);
}

void FightFinishChangePetlvUI::ShowValues() {
    for (const auto& [stat, widget] : valueWidgets) {
        // A stat of 45 at the old level and 50 at the new one is shown as 50 and +5. Both readings
        // set their own level, so the level petInfo holds at this point does not affect them.
        const std::int64_t value = ValueAtLevel(stat, *petInfo, changeInfo->toLv);
        widget->Refresh(value, value - ValueAtLevel(stat, *petInfo, changeInfo->fromLv));
    }
    petInfo->level = changeInfo->toLv;
    SetVisible(true, true);
}

void FightFinishChangePetlvUI::Finish() {
    // The member is emptied before the call, so a callback that leads back to ShowUI can store a
    // new action without having it wiped afterwards.
    std::exchange(finishedAction, nullptr)();
}

}  // namespace wm
