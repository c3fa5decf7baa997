/*
 * Shows one NPC's normal-difficulty fight and turns the panel's buttons into sweep, purchase,
 * challenge and line-up actions. Refresh takes a fight info reply, looks up the matching config
 * rows and stores all three in members, which the Show helpers and the button handlers read later.
 * The star count from that reply also decides how the sweep buttons look. A challenge passes the
 * quest gates, then the general fight check, before a request is sent and the window closes. The
 * fight counts are derived from the reply at each refresh and not kept.
 */
#include "world/npc/challenge/world_npc_new_right_container.h"

#include "engine/base/format.h"

#include "app/return_main_scene_mgr.h"
#include "config/msg_cfg_tool.h"
#include "engine/gui/label.h"
#include "engine/gui/layout/grid.h"
#include "engine/gui/sprite.h"
#include "net/net_mgr.h"
#include "pets/info/pet_info_module.h"
#include "pets/info/pet_new_ui.h"
#include "pets/rules/pet_degree_tool.h"
#include "pets/storage/pet_computer_container.h"
#include "protocol/pets/pet_info.pb.h"
#include "protocol/world/npc_fight.pb.h"
#include "quests/store/quest_config.h"
#include "quests/store/quest_info.h"
#include "quests/store/quest_mgr.h"
#include "quests/walk/quest_auto_walk_mgr.h"
#include "ui/boxes/message_box_ui.h"
#include "ui/common_ui_tool.h"
#include "ui/ui_context_mgr.h"
#include "world/npc/challenge/world_npc_new_ui.h"
#include "world/npc/fight/npc_fight_facade.h"
#include "world/npc/fight/npc_fight_tool.h"
#include "world/npc/fight/npc_pet_config.h"
#include "world/npc/npc_config.h"
#include "world/stage/scene_config.h"

namespace wm {
namespace {

// Used where fights are unlimited; in an elite scene the label of the ten-sweep button shows the
// fights left instead.
constexpr std::uint32_t kTenSweeps = 10;
constexpr float kSpringStrength = 50;
// The sweep buttons' looks for a sweep that the player cannot make yet, and for one that is ready.
constexpr char kGreySweepSprite[] = "GrayBtn";
constexpr char kReadySweepSprite[] = "qxan";

std::uint32_t FirstEntryStars(const MSG::MsgNpcFightInfoRes& res) {
    // No entry counts as no stars won.
    return res.npcFightInfo.empty() ? 0 : res.npcFightInfo.front()->starNumber;
}

// A reply without an entry for this difficulty counts as no fights made today.
std::uint32_t FightsDone(const Ref<MSG::MsgNpcFightInfo>& normal) {
    return normal ? normal->todayFightCnt : 0;
}

// The comparison guards an unsigned subtraction: with a limit of 3 and 4 fights done, 3 - 4 would
// wrap to a huge number, so the result is 0. With 1 done it is 2.
std::uint32_t FightsLeft(const Ref<MSG::MsgNpcFightInfo>& normal) {
    const std::uint32_t done = FightsDone(normal);
    return done < NpcFightTool::EliteNpcChallengeTime ? NpcFightTool::EliteNpcChallengeTime - done : 0;
}

// Goes through the window's singleton because the quest walk callback has no container to work
// with.
void CloseWindow() {
    WorldNpcNewUI::Instance().SetVisible(false);
}

}  // namespace

WorldNpcNewRightContainer::WorldNpcNewRightContainer(Handle<Node> node) : UIView(std::move(node)) {
    npcHeadSprite = Bind<Sprite>("TopContainer/NpcHeadSprite");
    fightCountLabel = Bind<Label>("TopContainer/RresidueLabel/RresidueNumLabel");
    // Node names count from 1 and the arrays from 0, so starSprites[0] is bound under Star1. The
    // pet slots below follow the same rule.
    for (int star = 0; star < kStarCount; ++star) {
        starSprites[star] = Bind<Sprite>(Format("TopContainer/StarContainer/Star{0}/NewSprite", star + 1));
        starInfoLabels[star] = Bind<Label>(Format("TopContainer/StarContainer/Star{0}/NewLabel", star + 1));
    }
    petCountLimitLabel = Bind<Label>("TopContainer/RightContainer/IntoLabel/Label");
    for (int slot = 0; slot < kPetSlots; ++slot) {
        petHeadSprites[slot] =
            Bind<Sprite>(Format("CenterContainer/PetContainer/PetHeadSprite{0}", slot + 1));
        petQualitySprites[slot] =
            Bind<Sprite>(Format("CenterContainer/PetContainer/QualitySprite{0}", slot + 1));
    }
    rewardGrid = MakeRef<RewardGrid>(Bind<Grid>("CenterContainer/NewScrollView/Grid"),
                                     BindNode("CenterContainer/NewScrollView/RwdItemWidget"));
    OnClick("DownContainer/FormationButton", {this, &WorldNpcNewRightContainer::OnFormation});
    // Both sweep buttons share one handler, and the flag alone tells them apart.
    OnClick("DownContainer/AutoButton", [this] { OnAuto(false); });
    OnClick("DownContainer/AutoTenButton", [this] { OnAuto(true); });
    OnClick("DownContainer/ResetButton", {this, &WorldNpcNewRightContainer::OnReset});
    OnClick("DownContainer/ChallengeButton", {this, &WorldNpcNewRightContainer::OnChallenge});
    autoButtonSprite = Bind<Sprite>("DownContainer/AutoButton");
    autoTenButtonSprite = Bind<Sprite>("DownContainer/AutoTenButton");
    autoNumberLabel = Bind<Label>("DownContainer/AutoTenButton/NewLabel");
    resetButton = BindNode("DownContainer/ResetButton");
    challengeButton = BindNode("DownContainer/ChallengeButton");
    costPowerTypeLabel = Bind<Label>("DownContainer/ExpendLabel");
    costPowerLabel = Bind<Label>("DownContainer/ExpendLabel/NumLabel");
}

void WorldNpcNewRightContainer::SetVisible(bool visible) {
    parentGO->SetActive(visible);
}

// Runs for each new reply. The members are replaced together, and not before both config rows are
// found, so the handlers never pair one NPC's reply with another's config.
void WorldNpcNewRightContainer::Refresh(const Ref<MSG::MsgNpcFightInfoRes>& fightInfo) {
    if (!fightInfo) {
        SetVisible(false);
        return;
    }
    const Ref<NpcConfig> npc = NpcConfigMgr::Instance().GetConfig(fightInfo->npcCfgId);
    const Ref<NpcFightConfig> fight =
        npc ? npc->NpcFightCfgMgr.config.Get(eNpcFightDifficultyType::eNFDT_Normal) : nullptr;
    if (!fight) {
        return;
    }
    const Ref<MSG::MsgNpcFightInfo> normal = NpcFightTool::GetMsgNpcFightInfo(fightInfo, fight->Difficulty);
    // A scene without a row is treated as not elite, which means unlimited fights.
    const Ref<SceneConfig> scene = SceneConfigMgr::Instance().GetConfig(npc->SceneId, false);
    const bool isElite = scene && scene->IsElite;
    const std::uint32_t tenSweeps = isElite ? FightsLeft(normal) : kTenSweeps;
    autoNumberLabel->SetText(MsgCfgTool::GetMsgCfgFormat("WorldNpcNewUI_AutoNumber", tenSweeps));
    SetVisible(true);
    // These must be set before the Show helpers below, which read npcConfig and npcFightCfg
    // instead of taking them as arguments.
    npcConfig = npc;
    npcFightCfg = fight;
    msgNpcFightInfoRes = fightInfo;
    const std::uint32_t stars = FirstEntryStars(*fightInfo);
    // ShowButtons reads this flag later, so it has to be set before that call.
    isThreeStar = stars > 2;
    ShowStars(stars);
    // ShowPets dereferences this group without a check of its own, so the test has to come first.
    if (!npc->NpcPetCfgMgr.Find(eNpcFightDifficultyType::eNFDT_Normal)) {
        return;
    }
    ShowPets();
    npcHeadSprite->SetSpriteName(fight->NpcHeadImage);
    // An elite fight shows what is left over the limit: with a limit of 3 and 1 fight done the
    // text is "2/3". Other fights show a fixed text for no limit.
    fightCountLabel->SetText(isElite
                                 ? Format("{0}/{1}", FightsLeft(normal), NpcFightTool::EliteNpcChallengeTime)
                                 : MsgCfgTool::GetMsgByMsgId("WorldNpcUI_FightCntNoLimit"));
    petCountLimitLabel->SetText(MsgCfgTool::GetMsgByMsgId("WorldNpcNewRightContainer_3"));
    ShowRewards();
    costPowerTypeLabel->SetText(MsgCfgTool::GetMsgByMsgId("WorldNpcNewRightContainer_6"));
    costPowerLabel->SetText(std::to_string(fight->CostPower));
    // A single price is no offer of more fights.
    const bool isBuyOffered = isElite && FightsDone(normal) == NpcFightTool::EliteNpcChallengeTime &&
                              fight->BuyFightCntCostDiamond.size() > 1;
    // The offer needs an elite scene, a used-up limit and more than one price, all at once. If one
    // of them fails, the challenge button stays.
    ShowButtons(isBuyOffered);
}

// Lights the stars from the left: 2 stars switch on sprites 0 and 1 and switch off sprite 2. The
// third description also carries the round number from the fight's config.
void WorldNpcNewRightContainer::ShowStars(std::uint32_t stars) {
    starInfoLabels[0]->SetText(MsgCfgTool::GetMsgByMsgId("WorldNpcNewUI_StarDesc_1"));
    starInfoLabels[1]->SetText(MsgCfgTool::GetMsgByMsgId("WorldNpcNewUI_StarDesc_2"));
    starInfoLabels[2]->SetText(
        MsgCfgTool::GetMsgCfgFormat("WorldNpcNewUI_StarDesc_3", npcFightCfg->RoundNumber));
    for (int star = 0; star < kStarCount; ++star) {
        starSprites[star]->GetNode()->SetActive(static_cast<std::uint32_t>(star) < stars);
    }
}

// Collects the pets that can be resolved before filling the slots, so a row without pet info
// leaves no gap in the line-up.
void WorldNpcNewRightContainer::ShowPets() {
    const Ref<NpcPetConfigDict> group = npcConfig->NpcPetCfgMgr.Get(eNpcFightDifficultyType::eNFDT_Normal);
    List<Ref<MSG::MsgPetInfo>> pets;
    for (const Ref<NpcPetConfig>& row : group->config.Values()) {
        if (const Ref<MSG::MsgPetInfo> pet = NpcFightTool::GetMsgPetInfo(row->ID)) {
            pets.push_back(pet);
        }
    }
    // Walks all slots, not just the pets found, so that slots from a longer earlier line-up are
    // switched off. Three pets fill slots 0 to 2 and hide 3 to 5; pets beyond the sixth are not
    // shown.
    for (int slot = 0; slot < kPetSlots; ++slot) {
        const bool filled = slot < pets.Count();
        petHeadSprites[slot]->GetNode()->SetActive(filled);
        petQualitySprites[slot]->GetNode()->SetActive(filled);
        if (!filled) {
            continue;
        }
        const MSG::MsgPetInfo& pet = *pets[slot];
        CommonUITool::SetPetSprite(petHeadSprites[slot], pet.petCfgId);
        const std::uint32_t quality = PetDegreeTool::GetPetDegreeQuality(pet.petCfgId, pet.degree);
        PetDegreeTool::SetDressQualitySprite(petQualitySprites[slot], quality, false);
    }
}

// Cells are keyed by index, so the grid is emptied first. Otherwise a list of 3 rewards shown
// after one of 5 would keep the old cells 3 and 4.
void WorldNpcNewRightContainer::ShowRewards() {
    rewardGrid->RemoveAll();
    const List<Ref<RewardItem>> rewards = npcFightCfg->GetSweepRwdItemList();
    for (int index = 0; index < rewards.Count(); ++index) {
        const Ref<RewardItemGridWidget> cell = rewardGrid->GetOrAdd(index);
        cell->Refresh(rewards[index]);
        cell->SetName(std::to_string(index));
    }
    // The layout is redone once, after the last cell is added, and the list then springs to its
    // start.
    rewardGrid->RePositionNow();
    rewardGrid->SpringBeginDefault(kSpringStrength);
}

// Sweeps look ready only with three stars and no purchase on offer. Just the sprite changes here;
// the click handlers stay attached. Reset and challenge take turns, so exactly one of them is
// active.
void WorldNpcNewRightContainer::ShowButtons(bool isBuyOffered) {
    const char* sweepSprite = isBuyOffered || !isThreeStar ? kGreySweepSprite : kReadySweepSprite;
    autoButtonSprite->SetSpriteName(sweepSprite);
    autoTenButtonSprite->SetSpriteName(sweepSprite);
    resetButton->SetActive(isBuyOffered);
    challengeButton->SetActive(!isBuyOffered);
}

void WorldNpcNewRightContainer::OnFormation() {
    PetNewUI& pets = PetNewUI::Instance();
    pets.ShowUIByTabType(ePetUITabType::ePUITT_BaseInfo);
    // The storage container can be absent; the pet window then opens on its base tab alone.
    if (const Ref<PetComputerContainer> storage = pets.GetComputerContainer()) {
        storage->SetVisible(true, false);
    }
    CloseWindow();
}

void WorldNpcNewRightContainer::OnAuto(bool isTen) {
    NpcFightFacade::AutoFightNpc(npcConfig, isTen, true, nullptr);
}

// Starts the purchase of more fights, and needs at least one fight entry in the stored reply. When
// the purchase is answered, WorldNpcNewUI::onNpcBuyFightCntResAction asks for the fight info
// again.
void WorldNpcNewRightContainer::OnReset() {
    if (msgNpcFightInfoRes && !msgNpcFightInfoRes->npcFightInfo.empty()) {
        NpcFightFacade::BuyCnt(npcConfig, npcFightCfg, msgNpcFightInfoRes);
    }
}

// The quest gates run first because they can offer a walk to the quest; the general check follows,
// and nothing is sent unless both pass.
void WorldNpcNewRightContainer::OnChallenge() {
    if (!npcFightCfg || !msgNpcFightInfoRes || !PassesQuestGates()) {
        return;
    }
    if (!NpcFightTool::CheckCanFightNpc(npcFightCfg, msgNpcFightInfoRes, false, false, nullptr)) {
        return;
    }
    MSG::MsgNpcFightReq request;
    request.npcCfgId = npcConfig->ID;
    request.diffcultyType = static_cast<std::uint32_t>(npcFightCfg->Difficulty);
    NetMgr::Instance().SendMsg(MSG_NPC_FIGHT_REQ, request);
    // The callback outlives this call, so it holds a copy of the id and not the container, whose
    // npcConfig may have changed by then.
    const std::uint32_t npcId = npcConfig->ID;
    ReturnMainSceneMgr::Instance().SetReturnMainSceneAction(
        [npcId] { WorldNpcNewUI::Instance().ShowByNpcConfigId(npcId); });
    CloseWindow();
}

// Checks two independent gates, where an id of 0 means that the gate is not set. With a main gate
// of 0 and a target gate of 12, only the quest that owns target 12 is looked at. A refusal shows a
// message only when there is a quest title to name.
bool WorldNpcNewRightContainer::PassesQuestGates() {
    const QuestMgr& quests = QuestMgr::Instance();
    const std::uint32_t mainGate = npcFightCfg->FinishQuestCanFight;
    if (mainGate != 0 && !quests.IsMainQuestFinished(mainGate)) {
        if (const Ref<QuestConfig> quest = QuestConfigMgr::Instance().GetConfig(mainGate)) {
            OfferQuestWalk(quest->Title);
        }
        return false;
    }
    const std::uint32_t targetGate = npcFightCfg->FinishQuestTargetCanFight;
    if (targetGate == 0) {
        return true;
    }
    // The target refers to its quest weakly, so both the target row and the lock can give null. A
    // gate that cannot be resolved refuses the fight.
    const Ref<QuestTargetConfig> target = QuestTargetConfigMgr::Instance().GetConfig(targetGate);
    const Ref<QuestConfig> quest = target ? target->QuestCfg.Lock() : nullptr;
    if (!quest) {
        return false;
    }
    // Asked before the record is fetched, so a finished quest passes even when it has no record.
    if (quests.IsMainQuestFinished(quest->ID)) {
        return true;
    }
    // No record of an unfinished quest means that its target cannot be met yet, so the fight is
    // refused without an offer.
    const Ref<QuestInfo> record = quests.GetQuestInfo(quest->ID);
    if (!record) {
        return false;
    }
    if (!record->IsQuestTargetFinish(targetGate)) {
        OfferQuestWalk(quest->Title);
        return false;
    }
    return true;
}

// The message names the gate's quest, while the walk uses the main quest id that is current when
// the callback runs. The callback captures nothing, so it does not depend on this container
// staying alive.
void WorldNpcNewRightContainer::OfferQuestWalk(const std::string& questTitle) {
    MessageBoxUI::Instance().ShowMsgBoxUI(
        eMessageBoxType::eMBT_YesNo,
        MsgCfgTool::GetMsgCfgFormat("NpcFightUI_FinishQuestCanFight2", questTitle), [] {
            QuestAutoWalkMgr::Instance().AutoWalk(QuestMgr::Instance().GetMainQuestId());
            // This is the manager on which WorldNpcNewUI::OnPreOpen pushed the callback that
            // reopens the window.
            UIContextMgr::Instance().Clear();
            CloseWindow();
        });
}

}  // namespace wm
