/*
 * Shows a team in a fixed set of slots and turns a drag from one slot to another into a switch
 * through PetMgr. Positions count from 1 and list indices from 0, so the methods convert between
 * them; a position of 0 stands for none. Both refreshes go through Fill, which sets or empties a
 * slot.
 */
#include "battle/team/team_pet_container.h"

#include "core/time_mgr.h"
#include "engine/base/format.h"
#include "pets/pet_mgr.h"
#include "protocol/pets/pet_info.pb.h"

namespace wm {

TeamPetContainer::TeamPetContainer(Handle<Node> node, bool isProxyPlayer)
    : UIView(node), isProxyPlayer(isProxyPlayer) {
    for (int index = 0; index < PetMgr::kTeamSize; ++index) {
        const Handle<Node> slotNode = BindNode(Format("ScrollView/Grid/PetButton{0}", index + 1));
        slots.push_back(MakeRef<TeamPetWidget>(slotNode, isProxyPlayer));
        // The index is captured by value, as the loop variable is gone when a drag ends.
        slots[index]->GetDragItem()->requestSwap = {
            this, [this, index](Handle<Node> surface) { return RequestSwap(*slots[index], surface); }};
    }
}

void TeamPetContainer::Refresh() {
    for (int position = 1; position <= slots.Count(); ++position) {
        Fill(position, PetMgr::Instance().GetTeamAllPetInfo().Get(position));
    }
}

void TeamPetContainer::Refresh(const List<Ref<MSG::MsgPetInfo>>& pets) {
    for (int index = 0; index < slots.Count(); ++index) {
        // Slots past the end of the list are emptied, and pets beyond the last slot are not shown.
        Fill(index + 1, pets.HasIndex(index) ? pets[index] : nullptr);
    }
}

void TeamPetContainer::Fill(int position, const Ref<MSG::MsgPetInfo>& pet) {
    // Position 3 is slots[2]; without a pet the slot is given position 0 as well.
    slots[position - 1]->Refresh(pet ? position : 0, pet);
}

// Selects one slot and clears the others; a position of 0 clears them all.
void TeamPetContainer::SetSelect(int position) {
    for (int index = 0; index < slots.Count(); ++index) {
        slots[index]->SetSelected(index + 1 == position);
    }
}

int TeamPetContainer::GetSelectIndex() const {
    for (int index = 0; index < slots.Count(); ++index) {
        if (slots[index]->IsSelected()) {
            return index + 1;
        }
    }
    return 0;
}

Ref<TeamPetWidget> TeamPetContainer::GetByPetObjId(std::uint64_t petId) const {
    // An empty slot has no pet to compare, hence the test before the id is read.
    return slots.Find(
        [&](const auto& slot) { return slot->GetPetInfo() && slot->GetPetInfo()->petObjId == petId; });
}

Ref<TeamPetWidget> TeamPetContainer::GetByPetCfgId(std::uint32_t petCfgId) const {
    return slots.Find(
        [&](const auto& slot) { return slot->GetPetInfo() && slot->GetPetInfo()->petCfgId == petCfgId; });
}

Ref<TeamPetWidget> TeamPetContainer::GetTeamPetWidgetBySceneNode(Handle<Node> node) const {
    return slots.Find([&](const auto& slot) { return slot->GetSceneNode() == node; });
}

void TeamPetContainer::OnTimeEvent(eTimeEventType kind) {
    if (kind == eTimeEventType::eTET_Second && !isProxyPlayer) {
        for (const Ref<TeamPetWidget>& slot : slots) {
            slot->RefreshHatchTime();
        }
    }
}

bool TeamPetContainer::RequestSwap(const TeamPetWidget& dragged, Handle<Node> surface) const {
    const Ref<TeamPetWidget> target = GetTeamPetWidgetBySceneNode(surface);
    const std::uint32_t from = dragged.GetTeamPosIndex();
    // A node outside the slots counts as position 0 and is refused, as is a drop on the slot the
    // drag came from.
    const std::uint32_t to = target ? target->GetTeamPosIndex() : 0;
    if (from == 0 || to == 0 || from == to) {
        return false;
    }
    constexpr auto kTeam = ePetContainerType::ePCT_TeamContainer;
    // The slots are not redrawn here; true says only that the switch was passed on.
    PetMgr::Instance().SwitchPet(kTeam, from, kTeam, to);
    return true;
}

}  // namespace wm
