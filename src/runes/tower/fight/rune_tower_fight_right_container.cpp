/*
 * Shows one tower layer with its keepers, recommended power and chosen team, and starts a fight or
 * an auto fight on it. Refresh fills the panel for a layer, while RefreshPet redraws just the
 * team. The team and the current layer belong to RuneTowerFightUI, the progress and the daily
 * count to RuneTowerMgr. The window's layer must be set before Refresh, since MaxLayer depends on
 * it. OnPreOpen and OnPreClose pair the subscription to OnBaseInfoAction, and closing also clears
 * the keeper cells with their previews.
 */
#include "runes/tower/fight/rune_tower_fight_right_container.h"

#include "app/return_main_scene_mgr.h"
#include "config/const_value_config.h"
#include "config/msg_cfg_tool.h"
#include "engine/base/format.h"
#include "engine/gui/controls/button.h"
#include "engine/gui/label.h"
#include "engine/gui/sprite.h"
#include "engine/gui/texture_widget.h"
#include "engine/scene/node.h"
#include "net/net_mgr.h"
#include "pets/pet_mgr.h"
#include "pets/pet_tool.h"
#include "pets/stats/pet_math.h"
#include "pets/tables/pet_config.h"
#include "pets/widgets/pet_icon_widget.h"
#include "protocol/pets/pet_info.pb.h"
#include "protocol/pets/pet_pos.pb.h"
#include "protocol/world/rune_tower.pb.h"
#include "runes/rune_tool.h"
#include "runes/tower/fight/rune_tower_fight_ui.h"
#include "runes/tower/rune_tower_config.h"
#include "runes/tower/rune_tower_fight_mgr.h"
#include "runes/tower/rune_tower_fight_tool.h"
#include "runes/tower/rune_tower_mgr.h"
#include "runes/tower/rune_tower_ui.h"
#include "ui/boxes/hints_ui.h"
#include "ui/ui_logic_tool_mgr.h"
#include "world/preview/model_preview_mgr.h"

namespace wm {
namespace {

constexpr int kTeamSize = 6;
constexpr int kLeastNpcCells = 4;
// Cell names have eight digits: the first keeper is 10000001 and an empty place 11000000, so in
// name order the empty places come last.
constexpr std::uint32_t kNpcOrderBase = 10000000;
constexpr std::uint32_t kEmptyOrder = 11000000;
// Keys of the empty places, away from any keeper id.
constexpr std::uint32_t kEmptyKeyBase = 0xFFFFFF00U;
constexpr float kNpcPreviewOffset = -1;
constexpr std::uint32_t kNpcPreviewSize = 110;
constexpr float kNpcPreviewScale = 2;
constexpr float kNpcSpringStrength = 8;

std::uint32_t DailyAutoFights() {
    return ConstValueTool::GetUInValue("RuneTowerDayAutoFightCnt");
}

// The species must exist; RefreshPet and OnAutoFight both look it up before they ask.
bool IsAdmitted(const Ref<MSG::MsgPetInfo>& pet) {
    return RuneTowerConfigTool::IsCanUsePetInfoCode(PetConfigMgr::Instance().GetConfig(pet->petCfgId));
}

/// The species of the keeper's pet with the largest stat sum; the first of equals.
Ref<PetConfig> StrongestSpecies(std::uint32_t npcId) {
    Ref<PetConfig> best;
    // Starting from 0 with a strict comparison, sums of 300, 450 and 450 pick the second row. The
    // result is null when no known species has a sum above 0.
    std::uint32_t bestSum = 0;
    for (const Ref<RuneTowerNpcPetConfig>& row : RuneTowerConfigTool::GetRuneTowerNpcPet(npcId)) {
        const Ref<PetConfig> species = PetConfigMgr::Instance().GetConfig(row->NpcPetFightInfoCfg.petId);
        if (species && species->GetSumValue(ePetType::ePT_Normal) > bestSum) {
            bestSum = species->GetSumValue(ePetType::ePT_Normal);
            best = species;
        }
    }
    return best;
}

}  // namespace

void RuneTowerFightRightNpcGridItem::Init(Handle<Node> node) {
    ListCell::Init(node);
    nameLabel = Bind<Label>("InfoContainer/NameLabel");
    npcTexture = Bind<TextureWidget>("InfoContainer/NpcTexture");
    petIconWidget = MakeRef<PetIconWidget>(BindNode("InfoContainer/PetIcon"), false);
    infoNode = BindNode("InfoContainer");
    emptyNode = BindNode("EmptyContainer");
}

// Show and ShowEmpty both start from here with the two halves hidden, then switch on one. The
// preview is closed at this point because Show overwrites modelPreview with a new one.
void RuneTowerFightRightNpcGridItem::Clear() {
    infoNode->SetActive(false);
    emptyNode->SetActive(false);
    npcTexture->SetTexture(nullptr);
    ModelPreviewMgr::Instance().Close(modelPreview);
    towerNpcCfg = nullptr;
    petIconWidget->Clear();
}

void RuneTowerFightRightNpcGridItem::Show(const Ref<RuneTowerNpcConfig>& npc, int number) {
    Clear();
    towerNpcCfg = npc;
    nameLabel->SetText(npc->NpcName);
    const auto info =
        MakeRef<CreateModelPreviewInfo>(eModelPreviewType::ePMT_NpcUpper, npc->Model, kNpcPreviewOffset);
    info->maxSize = kNpcPreviewSize;
    info->uiTexture = npcTexture;
    modelPreview = ModelPreviewMgr::Instance().CreateModelPreview(info, kNpcPreviewScale);
    infoNode->SetActive(true);
    // A keeper without a usable species keeps the icon as Clear left it.
    if (const Ref<PetConfig> species = StrongestSpecies(npc->ID)) {
        petIconWidget->Refresh(static_cast<int>(species->ID), 1, 1, ePetSexType::ePST_Male, false, 0);
    }
    SetName(Format("{0}", kNpcOrderBase + static_cast<std::uint32_t>(number)));
}

void RuneTowerFightRightNpcGridItem::ShowEmpty() {
    Clear();
    emptyNode->SetActive(true);
    SetName(Format("{0}", kEmptyOrder));
}

RuneTowerFightRightPetIconWidget::RuneTowerFightRightPetIconWidget(Handle<Node> node) : UIView(node) {
    petIconWidget = MakeRef<PetIconWidget>(node, true);
    forbidNode = BindNode("ForbidSprite");
    OnClick("", [this] {
        // An empty place has no position, so a tap on it does nothing.
        if (petContainerPos) {
            RuneTowerFightUI::Instance().RemovePetPos(*petContainerPos);
        }
    });
}

void RuneTowerFightRightPetIconWidget::Clear() {
    petIconWidget->Clear();
    forbidNode->SetActive(false);
    petContainerPos = nullptr;
}

void RuneTowerFightRightPetIconWidget::Show(const PetContainerPos& pos, bool isForbidden) {
    petIconWidget->Refresh(PetMgr::Instance().GetPetPosInfo(pos));
    forbidNode->SetActive(isForbidden);
    // The widget keeps its own copy, because the list in RefreshPet is a local and is gone by the
    // time a tap comes.
    petContainerPos = MakeRef<PetContainerPos>(pos);
}

RuneTowerFightRightContainer::RuneTowerFightRightContainer(Handle<Node> node) : UIView(node) {
    towerSprite = Bind<Sprite>("TowerSprite");
    layerLabel = Bind<Label>("LayerLabel");
    specialLayerNode = BindNode("RuntTowerFightRightSpecficLayerContainer");
    normalNpcLabel = Bind<Label>("RuntTowerFightRightSpecficLayerContainer/NormalNpcLabel");
    recommendPowerLabel = Bind<Label>("RecommendContainer/PowerLabel");
    npcGrid = MakeRef<UIGridTemplate<std::uint32_t, RuneTowerFightRightNpcGridItem>>(
        Bind<Grid>("NpcScrollView/Grid"), BindNode("NpcScrollView/NpcWidget"));
    // Node names count from 1 and the list from 0, so petIconList[0] is PetIcon1.
    for (int place = 1; place <= kTeamSize; ++place) {
        petIconList.push_back(
            MakeRef<RuneTowerFightRightPetIconWidget>(BindNode(Format("TeamContainer/PetIcon{0}", place))));
    }
    teamPowerLabel = Bind<Label>("TeamContainer/PowerLabel");
    autoFightCountLabel = Bind<Label>("AutoFightContainer/CountLabel");
    UILogicToolMgr& tools = UILogicToolMgr::Instance();
    autoFightButton = tools.SetButtonEvent_MsgCallbackResumeNormal(
        node, "AutoFightButton", {this, &RuneTowerFightRightContainer::OnAutoFight},
        MSG_RUNTOWER_AUTOFIGHT_RES);
    // Takes the place of the auto-fight button on a layer not yet cleared; a tap only shows a
    // hint.
    lockAutoFightButton = OnClick(
        "LockAutoFightButton", [] { HintsUI::Instance().ShowByMsgId("RuneTowerFightUI_WinCanAutoFight"); });
    OnClick("FightButton", {this, &RuneTowerFightRightContainer::OnFight});
    costLabel = Bind<Label>("FightButton/CostLabel");
}

void RuneTowerFightRightContainer::OnPreOpen() {
    RuneTowerMgr::Instance().OnBaseInfoAction.Add(this, &RuneTowerFightRightContainer::RefreshAutoFightCount);
    // Fills the label at once instead of waiting for the next base info.
    RefreshAutoFightCount();
}

void RuneTowerFightRightContainer::OnPreClose() {
    // Undoes the Add in OnPreOpen; otherwise each opening would leave one more handler bound to
    // this panel.
    RuneTowerMgr::Instance().OnBaseInfoAction.RemoveAll(this);
    // The cells are cleared before RemoveAll, so that their previews are closed while the grid can
    // still list them.
    for (const Ref<RuneTowerFightRightNpcGridItem>& cell : npcGrid->GetValues()) {
        cell->Clear();
    }
    npcGrid->RemoveAll();
}

void RuneTowerFightRightContainer::Refresh(const Ref<MSG::MsgRuneTowerLayerInfo>& layerInfo,
                                           const Ref<RuneTowerConfig>& row) {
    // Cleared layers and the next one are accepted: with 7 cleared, layer 8 passes and 9 is
    // refused. The refusal comes before Clear, so the panel keeps what it showed.
    if (!layerInfo || !row || row->Layer > MaxLayer() + 1) {
        return;
    }
    // Closes the old keeper previews before RefreshNpcs drops their cells, and hides the
    // special-layer box, which only RefreshSpecialLayer shows again.
    Clear();
    runeTowerCfg = row;
    msgTowerLayerInfo = layerInfo;
    // Either flag is enough to bring in the other line-up of keepers and the special-layer box.
    const bool isAlternative = layerInfo->isItemUpOdds || layerInfo->isRuneUpOdds;
    const List<Ref<RuneTowerNpcConfig>> npcs =
        RuneTowerConfigTool::GetRuneTowerNpcCfg(row->Type, row->Layer, isAlternative);
    RuneTool::SetRuneSprite(towerSprite, Format("RuneTower{0}", static_cast<int>(row->RuneType)));
    layerLabel->SetText(MsgCfgTool::GetMsgCfgFormat("RuneTowerFightUI_LayerNumber", row->Layer));
    // A configured power below 1 counts as not given, and the figure is worked out from the
    // keepers shown.
    const std::uint32_t power = row->RecomCombatPower >= 1 ? static_cast<std::uint32_t>(row->RecomCombatPower)
                                                           : RuneTowerFightTool::GetRecommendFightPower(npcs);
    recommendPowerLabel->SetText(Format("{0}", power));
    RefreshAutoFightCount();
    costLabel->SetText("");
    RefreshNpcs(npcs);
    RefreshPet();
    // With 7 layers cleared, layer 7 gets the auto-fight button and layer 8 the locked one, never
    // both.
    const bool isCleared = row->Layer <= MaxLayer();
    lockAutoFightButton->GetNode()->SetActive(!isCleared);
    autoFightButton->GetNode()->SetActive(isCleared);
    if (isAlternative) {
        RefreshSpecialLayer();
    }
}

void RuneTowerFightRightContainer::RefreshPet() {
    for (const Ref<RuneTowerFightRightPetIconWidget>& cell : petIconList) {
        cell->Clear();
    }
    RuneTowerFightUI& window = RuneTowerFightUI::Instance();
    // Members are gathered first and placed afterwards, so a skipped one leaves no gap: if the
    // second of four drops out, the others take places 1 to 3.
    List<PetContainerPos> team;
    std::uint32_t teamPower = 0;
    for (const auto& [pos, petId] : window.GetPetAllContainerPos()) {
        const Ref<MSG::MsgPetInfo> pet = PetMgr::Instance().GetPetPosInfo(pos);
        if (!pet || !PetConfigMgr::Instance().GetConfig(pet->petCfgId)) {
            continue;
        }
        if (!IsAdmitted(pet)) {
            window.RemovePetPos(pos);
            continue;
        }
        team.push_back(pos);
        teamPower += PetMath::GetPetFightPower(pet, nullptr);
    }
    for (int place = 0; place < team.Count() && place < petIconList.Count(); ++place) {
        // Not marked as forbidden, since barred pets were already kept out of this list above.
        petIconList[place]->Show(team[place], false);
    }
    teamPowerLabel->SetText(Format("{0}", teamPower));
}

void RuneTowerFightRightContainer::Clear() {
    autoFightButton->GetNode()->SetActive(false);
    lockAutoFightButton->GetNode()->SetActive(false);
    specialLayerNode->SetActive(false);
    runeTowerCfg = nullptr;
    msgTowerLayerInfo = nullptr;
    for (const Ref<RuneTowerFightRightNpcGridItem>& cell : npcGrid->GetValues()) {
        cell->Clear();
    }
}

void RuneTowerFightRightContainer::RefreshAutoFightCount() {
    const std::uint32_t limit = DailyAutoFights();
    // Capped so that the unsigned subtraction cannot wrap: with a limit of 5, a count of 7 shows
    // 0/5 and a count of 2 shows 3/5.
    const std::uint32_t used = std::min(RuneTowerMgr::Instance().GetTodayAutoFightCnt(), limit);
    autoFightCountLabel->SetText(Format("{0}/{1}", limit - used, limit));
}

void RuneTowerFightRightContainer::RefreshNpcs(const List<Ref<RuneTowerNpcConfig>>& npcs) {
    npcGrid->RemoveAll();
    for (int place = 0; place < npcs.Count(); ++place) {
        npcGrid->GetOrAdd(npcs[place]->ID)->Show(npcs[place], place + 1);
    }
    // Pads to four cells: two keepers get two empty places under keys 0xFFFFFF00 and 0xFFFFFF01,
    // five keepers get none. Each needs its own key, or GetOrAdd would hand back the same cell and
    // the count would never reach four.
    for (std::uint32_t spare = 0; npcGrid->GetCount() < kLeastNpcCells; ++spare) {
        npcGrid->GetOrAdd(kEmptyKeyBase + spare)->ShowEmpty();
    }
    npcGrid->RePositionNow();
    npcGrid->SpringBeginDefault(kNpcSpringStrength);
}

void RuneTowerFightRightContainer::RefreshSpecialLayer() {
    // Asks for the normal line-up of the same layer and names its last keeper, beside the
    // alternative ones in the grid. Needs runeTowerCfg, which Refresh sets before it calls this.
    const List<Ref<RuneTowerNpcConfig>> normal =
        RuneTowerConfigTool::GetRuneTowerNpcCfg(runeTowerCfg->Type, runeTowerCfg->Layer, false);
    normalNpcLabel->SetText(normal.empty() ? std::string() : normal.back()->NpcName);
    specialLayerNode->SetActive(true);
}

// Goes by the tower type of the window's layer, not of the row given to Refresh, so the two must
// agree. With no layer it is 0, and Refresh then accepts layer 1 at most.
std::uint32_t RuneTowerFightRightContainer::MaxLayer() {
    const Ref<RuneTowerConfig>& row = RuneTowerFightUI::Instance().GetRuneTowerConfig();
    return row ? RuneTowerMgr::Instance().GetTowerTypeMaxLayer(row->Type) : 0;
}

bool RuneTowerFightRightContainer::HasTeamAndFightsLeft() {
    // The team is checked first, so with no pets and no fights left just this hint appears.
    if (RuneTowerFightUI::Instance().GetPetAllContainerPos().empty()) {
        HintsUI::Instance().ShowByMsgId("RuneTowerFightUI_NoPet");
        return false;
    }
    if (RuneTowerMgr::Instance().GetTodayAutoFightCnt() >= DailyAutoFights()) {
        HintsUI::Instance().ShowByMsgId("RuneTowerFightUI_AutoFightNoNumber");
        return false;
    }
    return true;
}

void RuneTowerFightRightContainer::OnFight() {
    const Ref<RuneTowerConfig>& layer = RuneTowerFightUI::Instance().GetRuneTowerConfig();
    if (!layer || layer->Layer > MaxLayer() + 1 || !HasTeamAndFightsLeft()) {
        return;
    }
    RuneTowerFightMgr::Instance().EnterFightReq(layer->ID,
                                                RuneTowerFightUI::Instance().GetPetAllContainerPos());
    RuneTowerUI& towers = RuneTowerUI::Instance();
    // Read here and captured by value, because the stored action outlives this call.
    const std::uint32_t tab = towers.GetTabType();
    towers.SetVisible(false);
    RuneTowerFightUI::Instance().SetVisible(false);
    ReturnMainSceneMgr::Instance().SetReturnMainSceneAction([tab] { RuneTowerUI::Instance().ShowUI(tab); });
}

void RuneTowerFightRightContainer::OnAutoFight() {
    const Ref<RuneTowerConfig>& layer = RuneTowerFightUI::Instance().GetRuneTowerConfig();
    // Cleared layers only: with 7 cleared, layer 8 is turned away here, though OnFight lets it
    // pass.
    if (!layer || layer->Layer > MaxLayer() || !HasTeamAndFightsLeft()) {
        return;
    }
    MSG::MsgRuneTowerAutoFightReq request;
    request.runeTowerId = layer->ID;
    // The whole team is checked before anything is sent. One missing pet ends the request silently
    // and a barred one ends it with a hint that names the pet, whereas RefreshPet goes on with the
    // rest of the team.
    for (const auto& [pos, petId] : RuneTowerFightUI::Instance().GetPetAllContainerPos()) {
        const Ref<MSG::MsgPetInfo> pet = PetMgr::Instance().GetPetPosInfo(pos);
        if (!pet || !PetConfigMgr::Instance().GetConfig(pet->petCfgId)) {
            return;
        }
        if (!IsAdmitted(pet)) {
            return HintsUI::Instance().ShowByFormatMsgId("RuneTowerFightUI_PetAttrError",
                                                         PetTool::GetPetName(pet));
        }
        // A member is sent as container and index; its pet id is not put into the entry.
        const auto place = MakeRef<MSG::MsgPetPosInfo>();
        place->container = static_cast<std::uint32_t>(pos.ePCT);
        place->posIndex = pos.index;
        request.petPosInfo.push_back(place);
    }
    NetMgr::Instance().SendMsg(MSG_RUNTOWER_AUTOFIGHT_REQ, request);
}

}  // namespace wm
