/*
 * Switches between the panels of a battle's result, one for defeat and one for victory, the latter
 * put together from parts for field, trainer, tower and boss battles. Both panels share a base
 * that replays the title's pop and starts an effect when it ends. FightResultSuccessUI::ShowUI
 * first sets the visibility of each part and then fills those the kind and the boss information
 * call for. It remembers the kind, since IsAddExping has to know which part to ask.
 */
#include "battle/ui/results/fight_result_panels.h"

#include "battle/fight_mgr.h"
#include "battle/fight_tool.h"
#include "battle/room/fight_room.h"
#include "battle/ui/fight_ui.h"
#include "config/msg_cfg_tool.h"
#include "core/debug_log.h"
#include "engine/tween/tweener.h"
#include "protocol/battle/fight_finished.pb.h"

namespace wm {
namespace {

constexpr float kFieldY = -63;
constexpr float kFieldYUnderBoss = -153;
// Where the tower's list is placed; its clip stays where it was.
constexpr Vec3 kTowerRewardsAt{0, -125, 0};
constexpr Vec2 kTowerRewardsClipOffset{0, 125};
struct StrongerButton {
    const char* name;
    ePetUITabType page;
};

// Levels are raised from the pet's first page.
constexpr std::array kStrongerButtons = {
    StrongerButton{"PetLvButton", ePetUITabType::ePUITT_BaseInfo},
    StrongerButton{"PetDegreeButton", ePetUITabType::ePUITT_Degree},
    StrongerButton{"PetStarButton", ePetUITabType::ePUITT_Star},
    StrongerButton{"PetTrainButton", ePetUITabType::ePUITT_Train},
    StrongerButton{"RuneButton", ePetUITabType::ePUITT_Rune},
};

}  // namespace

TowerFightResultSuccessUI::TowerFightResultSuccessUI(Handle<Node> node)
    : UIView(std::move(node)), rewardGrid(BindNode("RewardContainer")) {
    OnClick("NextTowerButton", [] { DebugLog::Log(MsgCfgTool::GetMessage("TowerFightResultSuccessUI_0")); });
}

void TowerFightResultSuccessUI::ShowUI(const Ref<MSG::MsgFightFinishReward>& reward) {
    rewardGrid.Fill(reward, reward ? reward->runeData : nullptr);
    // With nothing to list, position and visibility stay as the caller left them.
    if (rewardGrid.IsEmpty()) {
        return;
    }
    rewardGrid.Place(kTowerRewardsAt, kTowerRewardsClipOffset);
    SetVisible(true);
}

FightResultPanel::FightResultPanel(Handle<Node> node, std::string_view effectName)
    : UIView(std::move(node)),
      title(BindNode("Container/TitleBgContainer")),
      effect(title->Find(effectName)) {}

void FightResultPanel::SetVisible(bool visible) {
    parentGO->SetActive(visible);
    // Switched off on showing as well as on hiding, so that the effect starts afresh when the pop
    // ends and does not run during it.
    effect->SetActive(false);
    if (visible) {
        const Handle<Tweener> pop = title->Get<Tweener>("BgSprite5");
        pop->SetOnFinished({this, [this] { effect->SetActive(true); }});
        // The tween stands at its end after an earlier showing, so it is rewound before it plays
        // again.
        pop->ResetToBeginning();
        pop->PlayForward();
    }
}

FightResultFailedUI::FightResultFailedUI(Handle<Node> node, Action<ePetUITabType> onStronger)
    : FightResultPanel(std::move(node), "UI_FightFailed") {
    for (const StrongerButton& button : kStrongerButtons) {
        // Each handler keeps its own copy of the callback and of its page, as both outlive the
        // constructor.
        OnClick(Format("Container/StrongerContainer/{0}", button.name),
                [onStronger, page = button.page] { onStronger(page); });
    }
}

FightResultSuccessUI::FightResultSuccessUI(Handle<Node> node)
    : FightResultPanel(std::move(node), "UI_FightSuccess"),
      fieldUI(BindNode("Container/FieldContainer")),
      npcUI(BindNode("Container/NPCContainer")),
      towerUI(BindNode("Container/TowerContainer")),
      bossUI(BindNode("Container/ConsortiaBossContainer")) {}

void FightResultSuccessUI::ShowUI(eFightSuccessNpcType kind,
                                  const List<Ref<MSG::MsgPetAddExpTotalInfo>>& growth, std::uint32_t stars,
                                  const Ref<MSG::MsgFightFinishReward>& reward,
                                  const Ref<MSG::MsgFightBossInfo>& bossInfo) {
    using enum eFightSuccessNpcType;
    FightUI::Instance().SetVisible(false);
    successType = kind;
    // Every part is set each time, because the panel is reused and may still show the parts of an
    // earlier result.
    fieldUI.SetVisible(kind == eFSNT_Field);
    // With a boss the pets move down by 90, from -63 to -153.
    fieldUI.SetY(bossInfo ? kFieldYUnderBoss : kFieldY);
    towerUI.SetVisible(kind == eFSNT_RuneTower);
    npcUI.SetVisible(kind == eFSNT_Npc);
    bossUI.SetVisible(static_cast<bool>(bossInfo));
    if (kind == eFSNT_RuneTower) {
        towerUI.ShowUI(reward);
    } else if (kind == eFSNT_Npc) {
        npcUI.ShowUI(growth, stars, reward);
    } else if (kind == eFSNT_Field) {
        fieldUI.ShowUI(growth);
    }

    if (bossInfo) {
        const Ref<FightRoom> room = FightMgr::Instance().GetFightRoom();
        if (!room) {
            // Without a room there is no team to list, so the battle is ended and the panel is not
            // shown.
            FightMgr::Instance().FightFinshed();
            return;
        }
        // These are battle pets, not experience records, so the rows appear without bars. The call
        // also makes the field part visible again, although it was hidden above for any other
        // kind.
        fieldUI.ShowUI(room->GetPlayerPetList());
        bossUI.ShowUI(bossInfo);
    }
    // Set both ways, so that the title returns when a result without a boss follows one with a
    // boss.
    title->SetActive(!bossInfo);
    SetVisible(true);
}

bool FightResultSuccessUI::IsAnimating() const {
    return npcUI.IsAnimating();
}

bool FightResultSuccessUI::IsAddExping() const {
    if (successType == eFightSuccessNpcType::eFSNT_Npc) {
        return npcUI.IsAddExping();
    }
    // Tower and boss results fill no bars, so they count as idle.
    return successType == eFightSuccessNpcType::eFSNT_Field && fieldUI.IsAddExping();
}

}  // namespace wm
