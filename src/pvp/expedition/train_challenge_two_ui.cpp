/*
 * Prepares the next fight of a run: the left side edits the battle team, the right side shows the
 * opponent and starts the challenge. Team edits are round trips: a tap sends a request, and the
 * ExpeditionMgr event that answers it makes the left side reread the pet data, so the lists here
 * are never changed by the tap itself. The caller's confirm and cancel actions arrive with ShowUI;
 * the challenge button runs the first after its checks, and the close buttons run the second.
 */
#include "pvp/expedition/train_challenge_two_ui.h"

#include <algorithm>

#include "config/const_value_config.h"
#include "config/msg_cfg_tool.h"
#include "engine/base/format.h"
#include "engine/gui/controls/scroll_view.h"
#include "engine/gui/label.h"
#include "engine/gui/texture_widget.h"
#include "net/net_mgr.h"
#include "pets/pet_mgr.h"
#include "protocol/world/expedition.pb.h"
#include "pvp/expedition/expedition_config.h"
#include "pvp/expedition/expedition_mgr.h"
#include "pvp/expedition/train_challenge_main_container.h"
#include "pvp/expedition/train_challenge_widgets.h"
#include "ui/boxes/hints_ui.h"
#include "ui/framework/ui_grid_template.h"
#include "world/preview/model_preview_mgr.h"

namespace wm {
namespace {

constexpr int kTeamSize = 6;
constexpr std::uint32_t kPreviewEdge = 192;
constexpr float kBackupSpringStrength = 8;

/// Whether the run has left the pet no hit points.
bool IsDown(const MSG::MsgExpeditionPetDataSync& data, std::uint64_t petId) {
    // A pet without an entry in the run's data counts as not down.
    const Ref<MSG::MsgExpeditionPetData> pet =
        data.petData.Find([&](const Ref<MSG::MsgExpeditionPetData>& entry) { return entry->petId == petId; });
    return pet && pet->curHp == 0;
}

}  // namespace

WM_WINDOW(TrainChallengeTwoUI);

TrainChallengeTwoLeftContainer::TrainChallengeTwoLeftContainer(Handle<Node> node) : UIView(std::move(node)) {
    totalPetNumber = ConstValueTool::GetUInValue("ExpeditionPetTeam_TotalPetNumber");
    // Node names count from 1, places in the id lists from 0, hence slot - 1 in the tap handlers.
    for (int slot = 1; slot <= kTeamSize; ++slot) {
        teamPetIconWidgets.push_back(
            MakeRef<TrainChallengePetIconWidget>(BindNode(Format("PetContainer1/PetButton{0}", slot)), true,
                                                 [this, slot] { OnTeamTap(slot - 1); }));
    }
    for (int slot = 1; slot <= kBackupSlots; ++slot) {
        const Handle<Node> icon = BindNode(Format("PetContainer2/ScrollView/Grid/PetButton{0}", slot));
        // With a total of 12, slots 13 to 18 are hidden. Their widgets are still made, so an index
        // in the widget list always matches its slot.
        icon->SetActive(slot <= static_cast<int>(totalPetNumber));
        backupPetIconWidgets.push_back(
            MakeRef<TrainChallengePetIconWidget>(icon, false, [this, slot] { OnBackupTap(slot - 1); }));
    }
    backupScrollView = Bind<ScrollView>("PetContainer2/ScrollView");
    // The layout position is kept before any scrolling, as the place Refresh springs the list back
    // to.
    backupListTop = backupScrollView->GetNode()->LocalPosition();
    battlePetNumLabel = Bind<Label>("PetNumLabel1");
    backupPetNumLabel = Bind<Label>("PetNumLabel2");
}

// Pairs with OnPreClose: without the removal there, each opening would add the handlers once more
// and one event would refresh several times.
void TrainChallengeTwoLeftContainer::OnPreOpen() {
    ExpeditionMgr& expedition = ExpeditionMgr::Instance();
    expedition.OnExpeditionEnterTeamResAction.Add(this, [this](auto) { Refresh(); });
    expedition.OnExpeditionQuitTeamResAction.Add(this, [this](auto) { Refresh(); });
    expedition.OnExpeditionPetDataSync.Add(this, [this](auto) {
        if (parentGO->ActiveInHierarchy()) {
            Refresh();
        }
    });
}

void TrainChallengeTwoLeftContainer::OnPreClose() {
    ExpeditionMgr& expedition = ExpeditionMgr::Instance();
    expedition.OnExpeditionEnterTeamResAction.RemoveAll(this);
    expedition.OnExpeditionQuitTeamResAction.RemoveAll(this);
    expedition.OnExpeditionPetDataSync.RemoveAll(this);
}

void TrainChallengeTwoLeftContainer::Refresh() {
    // Each refresh ends the wait for all pets, not just for the one whose answer came, so every
    // pet can be tapped again afterwards.
    networkingIds.clear();
    teamPetIds.clear();
    backupPetIds.clear();
    if (const Ref<MSG::MsgExpeditionPetDataSync>& data = ExpeditionMgr::Instance().GetExpeditionPetData()) {
        // The team has to be known before the loop, because the backup is whatever the run's data
        // holds outside it. With 8 pets and 6 of them in the team, 2 go to the backup; without
        // data both lists stay empty.
        teamPetIds = data->petTeamId;
        for (const Ref<MSG::MsgExpeditionPetData>& pet : data->petData) {
            if (!teamPetIds.Contains(pet->petId)) {
                backupPetIds.push_back(pet->petId);
            }
        }
    }
    ShowPets(teamPetIconWidgets, teamPetIds);
    ShowPets(backupPetIconWidgets, backupPetIds);
    battlePetNumLabel->SetText(Format("{0}/{1}", teamPetIds.Count(), kTeamSize));
    backupPetNumLabel->SetText(Format("{0}/{1}", backupPetIds.Count(), totalPetNumber));
    backupScrollView->SpringTo(backupListTop, kBackupSpringStrength);
}

void TrainChallengeTwoLeftContainer::ShowPets(const List<Ref<TrainChallengePetIconWidget>>& icons,
                                              const List<std::uint64_t>& petIds) {
    const Ref<MSG::MsgExpeditionPetDataSync>& data = ExpeditionMgr::Instance().GetExpeditionPetData();
    // Walks the icons, not the ids, so that places past the end of the list are reset: with 4 ids
    // and 6 icons, the last two get no pet and lose their dying mark.
    for (int place = 0; place < icons.Count(); ++place) {
        const bool hasPet = petIds.HasIndex(place);
        icons[place]->Refresh(hasPet ? PetMgr::Instance().GetPetInfoByPetId(petIds[place]) : nullptr);
        icons[place]->SetDying(hasPet && data && IsDown(*data, petIds[place]));
    }
}

void TrainChallengeTwoLeftContainer::OnTeamTap(int place) {
    if (!teamPetIds.HasIndex(place)) {
        return;
    }
    const std::uint64_t petId = teamPetIds[place];
    // insert reports false when the id is already waiting for an answer, so a quick second tap
    // gives a hint and sends nothing.
    if (!networkingIds.insert(petId).second) {
        HintsUI::Instance().ShowByMsgId("TrainChallengeTwoLeftContainer_0");
        return;
    }
    MSG::MsgExpeditionQuitTeamReq request;
    request.petId = petId;
    NetMgr::Instance().SendMsg(MSG_EXPEDITION_QUIT_TEAM_REQ, request);
}

void TrainChallengeTwoLeftContainer::OnBackupTap(int place) {
    // The wait is not counted here: the team size is the one from the last refresh.
    if (teamPetIds.Count() >= kTeamSize) {
        HintsUI::Instance().ShowByMsgId("TrainChallengeTwoLeftContainer_1");
        return;
    }
    // Reading the widget before checking the place is fine, since a widget exists for each slot
    // and an empty one is not dying. An empty place then ends quietly at the index check below.
    if (backupPetIconWidgets[place]->IsDying()) {
        HintsUI::Instance().ShowByMsgId("TrainChallengeTwoLeftContainer_2");
        return;
    }
    if (!backupPetIds.HasIndex(place)) {
        return;
    }
    const std::uint64_t petId = backupPetIds[place];
    if (!networkingIds.insert(petId).second) {
        HintsUI::Instance().ShowByMsgId("TrainChallengeTwoLeftContainer_3");
        return;
    }
    MSG::MsgExpeditionEnterTeamReq request;
    request.petId = petId;
    NetMgr::Instance().SendMsg(MSG_EXPEDITION_ENTER_TEAM_REQ, request);
}

TrainChallengeTwoRightContainer::TrainChallengeTwoRightContainer(Handle<Node> node)
    : UIView(std::move(node)) {
    levelLabel = Bind<Label>("TopContainer/CustomsLabel");
    nameLabel = Bind<Label>("TopContainer/CustomsLabel/NpcNameLabel");
    headTexture = Bind<TextureWidget>("TopContainer/NpcHeadTexture");
    petSlots = MakeRef<TrainChallengeNpcPetSlots>(parentGO, "TopContainer/PetContainer/Pet{0}");
    const Handle<Node> cellTemplate = BindNode("CenterContainer/NewScrollView/RwdItemWidget");
    // The template is a node of the layout itself, so it is hidden to keep it from showing as a
    // reward.
    cellTemplate->SetActive(false);
    rewardGrid = MakeRef<UIGridTemplate<int, TrainChallengeRewardGridItem>>(
        Bind<Grid>("CenterContainer/NewScrollView/Grid"), cellTemplate);
    OnClick("DownContainer/ChallengeButton", [this] { OnChallenge(); });
}

// Needs a config, since npc is dereferenced at once; ShowUI hides this side when it finds none.
void TrainChallengeTwoRightContainer::Refresh(const Ref<ExpeditionNpcConfig>& npc) {
    SetActive(true);
    // The old preview is closed before its reference is overwritten, as afterwards nothing here
    // could close it.
    ModelPreviewMgr::Instance().Close(npcPreview);
    npcPreview = CreateExpeditionNpcPreview(*npc, headTexture, kPreviewEdge);
    levelLabel->SetText(MsgCfgTool::GetMsgCfgFormat("TrainChallengeTwoRightContainer_2", npc->NpcIndex));
    nameLabel->SetText(npc->NpcName);
    petSlots->Refresh(npc->ID);
    ShowExpeditionNpcRewards(*rewardGrid, *npc);
}

void TrainChallengeTwoRightContainer::OnChallenge() {
    const Ref<MSG::MsgExpeditionPetDataSync>& data = ExpeditionMgr::Instance().GetExpeditionPetData();
    if (!data || data->petTeamId.empty()) {
        HintsUI::Instance().ShowByMsgId("TrainChallengeTwoRightContainer_0");
        return;
    }
    // One pet without hit points is enough to refuse the fight; it has to be moved out of the team
    // first.
    if (data->petTeamId.Any([&](std::uint64_t petId) { return IsDown(*data, petId); })) {
        HintsUI::Instance().ShowByMsgId("TrainChallengeTwoRightContainer_1");
        return;
    }
    onConfirm();
}

// Closing the window comes through here too, so the preview does not outlast it.
void TrainChallengeTwoRightContainer::close() {
    ModelPreviewMgr::Instance().Close(npcPreview);
    SetActive(false);
}

void TrainChallengeTwoUI::OnInitUICtrl() {
    leftContainer = MakeRef<TrainChallengeTwoLeftContainer>(BindNode("LeftContainer"));
    rightContainer = MakeRef<TrainChallengeTwoRightContainer>(BindNode("RightContainer"));
    // The action is looked up at the tap, not now: this runs once at setup, while ShowUI may bring
    // a new confirm action at each opening.
    rightContainer->SetConfirmAction([this] {
        onConfirm();
        SetVisible(false);
    });
    OnClick("BgContainer/BlurButton", [this] { close(); });
    OnClick("BgContainer/CloseButton", [this] { close(); });
}

void TrainChallengeTwoUI::ShowUI(Action<> confirm, Action<> cancel) {
    const Ref<MSG::MsgExpeditionInfoSync>& info = ExpeditionMgr::Instance().GetExpeditionInfo();
    // Without a run the call ends here, and neither action is kept or run.
    if (!info) {
        return;
    }
    CheckLoadResource();
    SetVisible(true);
    onConfirm = std::move(confirm);
    onCancel = std::move(cancel);
    leftContainer->Refresh();
    // The opponent is the one after the last layer passed: 3 passed gives 4. After the last layer,
    // 15 + 1 is held at 15.
    const std::uint32_t layer = std::min(info->curLevel + 1, TrainChallengeMainContainer::kLayerCount);
    if (const Ref<ExpeditionNpcConfig> npc = ExpeditionNpcConfigMgr::Instance().GetExpeditionNpcCfg(
            info->timePeriod, static_cast<eExpeditionDiffcultyType>(info->diffculty), layer)) {
        rightContainer->Refresh(npc);
    } else {
        rightContainer->SetActive(false);
    }
}

void TrainChallengeTwoUI::OnPreOpen() {
    TBaseUI::OnPreOpen();
    leftContainer->OnPreOpen();
}

// Drops the left side's subscriptions and the right side's preview. onCancel is not called from
// here, so closing after a confirm does not count as a cancel.
void TrainChallengeTwoUI::OnPreClose() {
    TBaseUI::OnPreClose();
    leftContainer->OnPreClose();
    rightContainer->OnPreClose();
}

// Used by both close buttons; the cancel action runs before the window is hidden.
void TrainChallengeTwoUI::close() {
    onCancel();
    SetVisible(false);
}

}  // namespace wm
