/*
 * Draws a rival's row in the arena and a panel with a rival's pets. A row keeps the rival last
 * given to Refresh, and both of its buttons work from that reference: one passes the pets to
 * ArenaNewUI, the other goes through the checks of OnChallenge before ArenaMgr is asked for the
 * fight. The panel builds its icons once in the constructor and refills them whenever it is shown
 * at a new position.
 */
#include "pvp/arena/arena_rival_widgets.h"

#include "config/msg_cfg_tool.h"
#include "core/time_tool.h"
#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/gui/label.h"
#include "engine/gui/sprite.h"
#include "pets/stats/pet_math.h"
#include "pets/tables/pet_config.h"
#include "pets/widgets/pet_icon_widget.h"
#include "protocol/battle/arena.pb.h"
#include "protocol/pets/pet_info.pb.h"
#include "pvp/arena/arena_mgr.h"
#include "pvp/arena/arena_new_ui.h"
#include "pvp/grades/pvp_grade_config.h"
#include "ui/boxes/hints_ui.h"
#include "ui/common_ui_tool.h"
#include "ui/ui_logic_tool_mgr.h"

namespace wm {

ArenaPlayerRivalWidget::ArenaPlayerRivalWidget(Handle<Node> node) : UIView(std::move(node)) {
    levelLabel = Bind<Label>("LevelLabel");
    playerHead = Bind<Sprite>("HeadBgSprite/HeadSprite");
    playerName = Bind<Label>("NameLabel");
    pointLabel = Bind<Label>("ArenaPointSprite/ValueLabel");
    fightPower = Bind<Label>("FightPowerSprite/ValueLabel");
    gradeSprite = Bind<Sprite>("ArenaPointSprite");
    battleState = BindNode("BattleState");
    challengeButton = BindNode("FightButton");
    OnClick("HeadBgSprite/ExpandButton", [this] {
        // The row exists before its first Refresh, so a tap can come while there is no rival.
        if (playerInfo) {
            ArenaNewUI::Instance().ShowRivalPets(playerInfo->arenaPetInfos, parentGO->Position());
        }
    });
    UILogicToolMgr::Instance().SetButtonEvent_MsgCallbackResumeNormal(
        parentGO, "FightButton", [this] { OnChallenge(); }, MSG_ARENA_FIGHT_RES);
}

void ArenaPlayerRivalWidget::Refresh(const Ref<MSG::MsgArenaFightPlayerItem>& rival) {
    playerInfo = rival;
    levelLabel->SetText(MsgCfgTool::GetMsgCfgFormat("PlayerChangeLvUI_LevelFormat", rival->lv));
    CommonUITool::SetPlayerHeadSprite(playerHead, rival->headImage);
    playerName->SetText(rival->name);
    pointLabel->SetText(std::to_string(rival->arenaPoint));
    fightPower->SetText(std::to_string(PetMath::GetFightPowerPyPetList(rival->arenaPetInfos)));
    const Ref<PvpGradeConfig> grade =
        PvpGradeConfigMgr::GetGradeConfig(eGradeLeagueType::eGLT_Arena, rival->grade);
    if (!grade) {
        Log::Error("grade config is empty {0}", rival->arenaPoint);
        return;
    }
    gradeSprite->SetSpriteName(Format("DSLS_{0:D2}", grade->Grade));
    // The two nodes exclude each other: a beaten rival shows the battle state, any other the
    // challenge button.
    battleState->SetActive(rival->isDeafeated);
    challengeButton->SetActive(!rival->isDeafeated);
    SetVisible(true);
}

bool ArenaPlayerRivalWidget::isCanFightByPetAttrList(const List<Ref<MSG::MsgPetInfo>>& pets) {
    const List<ePetAttributeType> allowed =
        ArenaMgr::Instance().GetAllowPetAttrListWeekDay(TimeTool::GetWeekDay());
    // Searches for a pet that breaks the rule, so one admitted type per pet is enough. With A and
    // B allowed, a pet of A and C passes, while one of C alone makes the result false, as does a
    // pet without a PetConfig row. An empty list gives true, so OnChallenge has to test for that
    // case first.
    return !pets.Any([&](const Ref<MSG::MsgPetInfo>& pet) {
        const Ref<PetConfig> species =
            PetConfigMgr::Instance().GetConfig(static_cast<int>(pet->petCfgId), false);
        return !species || !species->Type.Any([&](ePetAttributeType type) { return allowed.Contains(type); });
    });
}

void ArenaPlayerRivalWidget::OnChallenge() {
    if (!playerInfo || playerInfo->isDeafeated) {
        return;
    }
    ArenaMgr& arena = ArenaMgr::Instance();
    const List<Ref<MSG::MsgPetInfo>> attackers = arena.GetPetList(ePlayerArenaPetTeamType::ePAPTT_Attack);
    // The order decides which hint a player sees when several conditions fail: invites, then an
    // empty team, then the types of the day.
    if (!arena.GetArenaInfo() || arena.GetArenaInfo()->arenaInvite == 0) {
        HintsUI::Instance().ShowByMsgId("ArenaUI_NoEnoughInvite");
    } else if (attackers.empty()) {
        HintsUI::Instance().ShowByMsgId("ArenaUI_NoPet");
    } else if (isCanFightByPetAttrList(attackers)) {
        arena.ChallengeReq(playerInfo->index);
    } else {
        HintsUI::Instance().ShowByMsgId("ArenaPlayerRivalWidget_0");
    }
}

ArenaRivalPetContainer::ArenaRivalPetContainer(Handle<Node> node) : UIView(std::move(node)) {
    for (int place = 1; place <= kPets; ++place) {
        // Node names count from 1 and the list from 0, so PetButton1 becomes icons[0].
        icons.push_back(MakeRef<PetIconWidget>(BindNode(Format("PetContainer/PetButton{0}", place)), false));
    }
    OnClick("CloseButton", [this] { SetVisible(false); });
    OnClick("CloseButton2", [this] { SetVisible(false); });
}

void ArenaRivalPetContainer::ShowWithPos(Vec3 worldPosition, const List<Ref<MSG::MsgPetInfo>>& pets, float x,
                                         float yOffset) {
    // Height and depth follow the given position, converted to the parent's space because
    // SetLocalPosition expects it, while x is used as passed. A local y of 40 with a yOffset of
    // -10 gives 30.
    const Vec3 local = parentGO->Parent()->InverseTransformPoint(worldPosition);
    parentGO->SetLocalPosition(Vec3(x, local.y + yOffset, local.z));
    Refresh(pets);
    SetVisible(true);
}

void ArenaRivalPetContainer::Refresh(const List<Ref<MSG::MsgPetInfo>>& pets) {
    // Clearing comes first, so a team of four does not leave the fifth and sixth pets of the
    // previous team on show.
    for (const Ref<PetIconWidget>& icon : icons) {
        icon->Clear();
    }
    const int shown = std::min(pets.Count(), kPets);
    for (int place = 0; place < shown; ++place) {
        icons[place]->Refresh(pets[place]);
    }
}

}  // namespace wm
