/*
 * Lets the player put pets into a battle team and a backup group and confirm them for an
 * expedition battle. TrainChallengeEmbattleContainer owns the shared state, petIdList; taps in
 * either half call back into it, and it changes a list and refreshes both halves. The selected tab
 * is also the number of the group being edited, so switching tabs changes where the next pet goes.
 * OnPreOpen empties the groups for editing, so SyncExpeditionPetData, which locks the page on the
 * server's team, has to come after it.
 */
#include "pvp/expedition/train_challenge_embattle_container.h"

#include "config/const_value_config.h"
#include "engine/base/format.h"
#include "engine/gui/controls/button.h"
#include "engine/gui/label.h"
#include "net/net_mgr.h"
#include "pets/pet_mgr.h"
#include "protocol/pets/pet_info.pb.h"
#include "protocol/world/expedition.pb.h"
#include "pvp/expedition/expedition_mgr.h"
#include "pvp/expedition/train_challenge_embattle_left_container.h"
#include "pvp/expedition/train_challenge_ui.h"
#include "pvp/expedition/train_challenge_widgets.h"
#include "ui/boxes/hints_ui.h"

namespace wm {
namespace {

constexpr int kBackupSlots = 12;

// Gives null for a place past the group's end, which is how ShowGroup hands empty slots to their
// icons.
Ref<MSG::MsgPetInfo> PetAt(const List<std::uint64_t>& group, int place) {
    return group.HasIndex(place) ? PetMgr::Instance().GetPetInfoByPetId(group[place]) : nullptr;
}

}  // namespace

TrainChallengeEmbattleTabContainer::TrainChallengeEmbattleTabContainer(Handle<Node> node,
                                                                       Action<> onTabSwitch)
    : UIView(std::move(node)), OnTabSwitch(std::move(onTabSwitch)) {
    for (int child = 0; child < parentGO->ChildCount(); ++child) {
        const Handle<Node> tab = parentGO->Child(child);
        const Handle<Button> button = tab->Get<Button>();
        if (!button) {
            continue;
        }
        // Counts the buttons found so far, not the children: for the children button, plain node,
        // button, the tabs get indices 0 and 1. The page uses these as group numbers, so the first
        // button must be the team's and the second the backup's.
        const auto index = static_cast<std::uint32_t>(yesSprites.Count());
        SetClickHandler(*button, this, [this, index] { SetTabIndex(index); });
        yesSprites.push_back(tab->Find("YesSprite"));
        noSprites.push_back(tab->Find("NoSprite"));
    }
}

void TrainChallengeEmbattleTabContainer::SetTabIndex(std::uint32_t index) {
    if (index >= static_cast<std::uint32_t>(yesSprites.Count())) {
        return;
    }
    for (int tab = 0; tab < yesSprites.Count(); ++tab) {
        const bool selected = static_cast<std::uint32_t>(tab) == index;
        if (yesSprites[tab]) {
            yesSprites[tab]->SetActive(selected);
        }
        if (noSprites[tab]) {
            noSprites[tab]->SetActive(!selected);
        }
    }
    // Stored before the callback because onTabSwitch reads it back through PetGroupIndex to choose
    // the visible container.
    tabIndex = index;
    OnTabSwitch();
}

TrainChallengeEmbattleRightContainer::TrainChallengeEmbattleRightContainer(
    Handle<Node> node, TrainChallengeEmbattleContainer& page, std::uint32_t totalPetNumber)
    : UIView(std::move(node)), embattleContainer(page), totalPetNumber(totalPetNumber) {
    tabContainer =
        MakeRef<TrainChallengeEmbattleTabContainer>(BindNode("TabContainer"), [this] { onTabSwitch(); });
    petNumLabel = Bind<Label>("PetNumLabel");
    teamPetContainer = BindNode("PetContainer1");
    backupPetContainer = BindNode("PetContainer2");
    explainLabel = BindNode("ExplainLabel");
    affirmButton = OnClick("AffirmButton", [this] { OnAffirm(); })->GetNode();
    for (int slot = 1; slot <= static_cast<int>(TrainChallengeEmbattleContainer::kTeamSize); ++slot) {
        teamPetIconWidgets.push_back(MakeRef<TrainChallengePetIconWidget>(
            BindNode(Format("PetContainer1/PetButton{0}", slot)), true, [this, slot] {
                embattleContainer.RemoveGroupPet(TrainChallengeEmbattleContainer::kTeamGroup, slot - 1);
            }));
    }
    const auto backupCapacity = static_cast<int>(page.GetBackupCapacity());
    for (int slot = 1; slot <= kBackupSlots; ++slot) {
        const Handle<Node> icon = BindNode(Format("PetContainer2/Grid/PetButton{0}", slot));
        // Slots past the capacity are hidden and get no widget. With a capacity of 8, PetButton1
        // to PetButton8 show and 9 to 12 do not, so ShowGroup never reaches a hidden one.
        icon->SetActive(slot <= backupCapacity);
        if (slot <= backupCapacity) {
            backupPetIconWidgets.push_back(MakeRef<TrainChallengePetIconWidget>(icon, false, [this, slot] {
                embattleContainer.RemoveGroupPet(TrainChallengeEmbattleContainer::kBackupGroup, slot - 1);
            }));
        }
    }
}

void TrainChallengeEmbattleRightContainer::Refresh(bool resetTab) {
    if (resetTab) {
        // Leads through onTabSwitch to a nested Refresh(false) of the whole page, which redraws
        // the left half with the masks for the team tab. The nested call passes false, so it does
        // not come back to this branch.
        SetTabIndex(TrainChallengeEmbattleContainer::kTeamGroup);
    }
    ShowGroup(teamPetIconWidgets, TrainChallengeEmbattleContainer::kTeamGroup);
    ShowGroup(backupPetIconWidgets, TrainChallengeEmbattleContainer::kBackupGroup);
    const std::uint32_t group = PetGroupIndex();
    if (group == TrainChallengeEmbattleContainer::kBackupGroup) {
        petNumLabel->SetText(Format("{0}/{1}", embattleContainer.GetGroup(group).Count(),
                                    embattleContainer.GetBackupCapacity()));
    } else {
        petNumLabel->SetText(Format("{0}/{1}", embattleContainer.GetGroup(group).Count(),
                                    TrainChallengeEmbattleContainer::kTeamSize));
    }
}

void TrainChallengeEmbattleRightContainer::ShowGroup(const List<Ref<TrainChallengePetIconWidget>>& icons,
                                                     std::uint32_t group) {
    for (int place = 0; place < icons.Count(); ++place) {
        icons[place]->Refresh(PetAt(embattleContainer.GetGroup(group), place));
    }
}

std::uint32_t TrainChallengeEmbattleRightContainer::PetGroupIndex() const {
    return tabContainer->TabIndex();
}

void TrainChallengeEmbattleRightContainer::SetTabIndex(std::uint32_t index) {
    tabContainer->SetTabIndex(index);
}

void TrainChallengeEmbattleRightContainer::onTabSwitch() {
    teamPetContainer->SetActive(PetGroupIndex() == TrainChallengeEmbattleContainer::kTeamGroup);
    backupPetContainer->SetActive(PetGroupIndex() == TrainChallengeEmbattleContainer::kBackupGroup);
    embattleContainer.Refresh(false);
}

void TrainChallengeEmbattleRightContainer::SetSyncMode(bool sync) {
    affirmButton->SetActive(!sync);
    explainLabel->SetActive(sync);
}

void TrainChallengeEmbattleRightContainer::OnAffirm() {
    TrainChallengeUI& window = TrainChallengeUI::Instance();
    if (window.GetPetContainerPosesByPetGroupIndex(TrainChallengeEmbattleContainer::kTeamGroup).empty()) {
        HintsUI::Instance().ShowByMsgId("TrainChallengeEmbattleRightContainer_0");
        return;
    }
    // Read while this page still holds the groups.
    const MSG::MsgExpeditionBattleReq request = window.GetBattlePackage();
    window.ShowUI(TrainChallengeUI::kMainTab);
    TrainChallengeUI::RegisterReturnToMainScene();
    const Ref<MSG::MsgExpeditionInfoSync>& info = ExpeditionMgr::Instance().GetExpeditionInfo();
    // With a nonzero difficulty in the synced info, the continue request goes out with no fields
    // filled in. The groups chosen here are sent only when there is no info yet or its difficulty
    // is 0.
    if (info && info->diffculty != 0) {
        NetMgr::Instance().SendMsg(MSG_EXPEDITION_CONTINUE_BATTLE_REQ, MSG::MsgExpeditionContinueBattleReq());
    } else {
        NetMgr::Instance().SendMsg(MSG_EXPEDITION_BATTLE_REQ, request);
    }
}

TrainChallengeEmbattleContainer::TrainChallengeEmbattleContainer(Handle<Node> node)
    : UIView(std::move(node)) {
    // Read before the right container is made: its constructor calls GetBackupCapacity on this
    // half-built page, and a total still at 0 would hide all backup slots.
    totalPetNumber = ConstValueTool::GetUInValue("ExpeditionPetTeam_TotalPetNumber");
    leftContainer = MakeRef<TrainChallengeEmbattleLeftContainer>(BindNode("LeftContainer"), *this);
    rightContainer =
        MakeRef<TrainChallengeEmbattleRightContainer>(BindNode("RightContainer"), *this, totalPetNumber);
}

std::uint32_t TrainChallengeEmbattleContainer::GetBackupCapacity() const {
    // The comparison keeps the unsigned subtraction from wrapping: a total of 18 leaves 12, and a
    // total of 4 leaves 0 instead of a number in the billions.
    return totalPetNumber > kTeamSize ? totalPetNumber - kTeamSize : 0;
}

void TrainChallengeEmbattleContainer::OnPreOpen() {
    reInitPetIds();
    syncMode = false;
    rightContainer->SetSyncMode(false);
}

void TrainChallengeEmbattleContainer::Refresh(bool reposition) {
    leftContainer->Refresh(reposition);
    rightContainer->Refresh(reposition);
}

// Copies the server's team, then takes the remaining pets of the run as backup: team {1, 2, 3} and
// run pets {1, 2, 3, 4, 5} give backup {4, 5}. Before the first sync it changes neither the groups
// nor the mode. It does not redraw the icons, so a Refresh has to follow.
void TrainChallengeEmbattleContainer::SyncExpeditionPetData() {
    const Ref<MSG::MsgExpeditionPetDataSync>& data = ExpeditionMgr::Instance().GetExpeditionPetData();
    if (!data) {
        return;
    }
    petIdList[kTeamGroup] = data->petTeamId;
    petIdList[kBackupGroup].clear();
    for (const Ref<MSG::MsgExpeditionPetData>& pet : data->petData) {
        if (!data->petTeamId.Contains(pet->petId)) {
            petIdList[kBackupGroup].push_back(pet->petId);
        }
    }
    syncMode = true;
    rightContainer->SetSyncMode(true);
}

List<PetContainerPos> TrainChallengeEmbattleContainer::GetPetContainerPosesByPetGroupIndex(
    std::uint32_t group) const {
    List<PetContainerPos> places;
    if (group > kBackupGroup) {
        return places;
    }
    // A pet for which no place is found is skipped, so the result can be shorter than GetGroup and
    // its indices need not line up with the group's.
    for (const std::uint64_t petId : petIdList[group]) {
        if (const Ref<PetContainerPos> place = PetMgr::Instance().GetPetContainerPosByPetId(petId)) {
            places.push_back(*place);
        }
    }
    return places;
}

List<PetContainerPos> TrainChallengeEmbattleContainer::GetPetAllContainerPos() const {
    List<PetContainerPos> places = GetPetContainerPosesByPetGroupIndex(kTeamGroup);
    places.Append(GetPetContainerPosesByPetGroupIndex(kBackupGroup));
    return places;
}

bool TrainChallengeEmbattleContainer::IsPetPosInAnotherPetGroup(const PetContainerPos& place) const {
    const std::uint32_t other = CurrentGroup() == kTeamGroup ? kBackupGroup : kTeamGroup;
    return GetPetContainerPosesByPetGroupIndex(other).Contains(place);
}

std::uint32_t TrainChallengeEmbattleContainer::CurrentGroup() const {
    return rightContainer->PetGroupIndex();
}

// Looks through both groups, so a species in the backup is barred from the team too. A chosen pet
// also matches itself, which stops it from being added twice.
bool TrainChallengeEmbattleContainer::HasSpeciesOf(std::uint32_t petCfgId) const {
    for (const List<std::uint64_t>& group : petIdList) {
        for (const std::uint64_t petId : group) {
            const Ref<MSG::MsgPetInfo> chosen = PetMgr::Instance().GetPetInfoByPetId(petId);
            if (chosen && chosen->petCfgId == petCfgId) {
                return true;
            }
        }
    }
    return false;
}

void TrainChallengeEmbattleContainer::AddPetPos(const PetContainerPos& place) {
    if (syncMode) {
        return;
    }
    // A full team moves the player on to the backup tab. CurrentGroup is asked again below and
    // then names the backup, so a seventh pet tapped on the team tab lands there, or is refused if
    // the backup is full too.
    if (CurrentGroup() == kTeamGroup && petIdList[kTeamGroup].Count() >= static_cast<int>(kTeamSize)) {
        rightContainer->SetTabIndex(kBackupGroup);
    }
    if (CurrentGroup() == kBackupGroup &&
        petIdList[kBackupGroup].Count() >= static_cast<int>(GetBackupCapacity())) {
        HintsUI::Instance().ShowByMsgId("TrainChallengeEmbattleContainer_0");
        return;
    }
    const Ref<MSG::MsgPetInfo> pet = PetMgr::Instance().GetPetPosInfo(place);
    if (!pet || pet->isEgg) {
        return;
    }
    if (HasSpeciesOf(pet->petCfgId)) {
        HintsUI::Instance().ShowByMsgId("TrainChallengeEmbattleContainer_1");
        return;
    }
    petIdList[CurrentGroup()].push_back(pet->petObjId);
    Refresh(false);
}

void TrainChallengeEmbattleContainer::RemovePetPos(const PetContainerPos& place) {
    if (syncMode) {
        return;
    }
    const Ref<MSG::MsgPetInfo> pet = PetMgr::Instance().GetPetPosInfo(place);
    // Only the selected tab's group is searched; a pet of the other group stays until its own tab
    // is selected.
    if (pet && petIdList[CurrentGroup()].Remove(pet->petObjId)) {
        Refresh(false);
    }
}

void TrainChallengeEmbattleContainer::RemoveGroupPet(std::uint32_t group, int place) {
    // An empty slot has no place in the list, so a tap on it ends here. After a removal the later
    // pets move up by one place.
    if (syncMode || !petIdList.at(group).HasIndex(place)) {
        return;
    }
    petIdList[group].RemoveAt(place);
    Refresh(false);
}

void TrainChallengeEmbattleContainer::reInitPetIds() {
    for (List<std::uint64_t>& group : petIdList) {
        group.clear();
    }
}

}  // namespace wm
