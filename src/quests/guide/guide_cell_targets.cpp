#include "quests/guide/guide_cell_targets.h"

#include <string_view>

#include "battle/team/team_pet_container.h"
#include "battle/team/team_pet_widget.h"
#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/scene/node.h"
#include "pets/info/pet_new_ui.h"
#include "pets/storage/pet_computer_container.h"
#include "pets/storage/pet_computer_grid_item.h"
#include "quests/guide/guide_config.h"

namespace wm {
namespace {

constexpr std::string_view kStorageList = "ComputerPanel/PetContainer/PetScrollView/WrapContent";
constexpr std::string_view kTeamList = "PetTeamContainer/ScrollView/Grid";
constexpr std::string_view kFriendSearchList = "FriendContainer/FindContainer/ScrollView/Grid";
// The species that the pet-window guides single out, and the guide of the storage's totems.
constexpr int kGuidedSpecies = 198;
constexpr std::uint32_t kTotemGuide = 24;

bool Holds(const GuideConfig& step, std::string_view list) {
    return step.UICtrlPath.find(list) != std::string::npos;
}

/// The cell's own path under the list, looked up as any control is.
Handle<Node> ByName(const Node& root, std::string_view list, const Handle<Node>& cell,
                    std::string_view below = {}) {
    if (!cell) {
        return nullptr;
    }
    const std::string path = below.empty() ? Format("{0}/{1}", list, cell->Name())
                                           : Format("{0}/{1}/{2}", list, cell->Name(), below);
    const Handle<Node> found = root.Find(path);
    if (!found) {
        Log::Error("The guide finds no control at {0}", path);
    }
    return found;
}

Handle<Node> CellOf(const Ref<PetComputerGridItem>& cell) {
    return cell ? cell->GetSceneNode() : nullptr;
}

/// Empty until the pet window's layout is loaded.
Ref<PetComputerContainer> Storage() {
    return PetNewUI::Instance().GetComputerContainer();
}

/// The result that stands highest on the screen.
Handle<Node> TopSearchResult(const Node& root) {
    const Handle<Node> grid = root.Find(kFriendSearchList);
    Handle<Node> top;
    for (int index = 0; grid && index < grid->ChildCount(); ++index) {
        const Handle<Node> cell = grid->Child(index);
        if (cell->ActiveSelf() && (!top || cell->Position().y > top->Position().y)) {
            top = cell;
        }
    }
    return top;
}

}  // namespace

std::optional<Handle<Node>> GuideCellTargets::Find(const Node& root, const GuideConfig& step) {
    if (Holds(step, kStorageList) && step.ExtendParam1 == kGuidedSpecies) {
        const Ref<PetComputerContainer> storage = Storage();
        return storage ? ByName(root, kStorageList, CellOf(storage->GetPetItemByCfgId(kGuidedSpecies)))
                       : nullptr;
    }
    if (Holds(step, kTeamList) && step.ExtendParam1 == kGuidedSpecies) {
        const Ref<TeamPetContainer> team = PetNewUI::Instance().GetTeamPetContainer();
        const Ref<TeamPetWidget> slot = team ? team->GetByPetCfgId(kGuidedSpecies) : nullptr;
        return ByName(root, kTeamList, slot ? slot->GetSceneNode() : nullptr);
    }
    if (Holds(step, kStorageList) && step.GuideType != kTotemGuide) {
        const Ref<PetComputerContainer> storage = Storage();
        return storage ? ByName(root, kStorageList, CellOf(storage->GetFirstGridItem())) : nullptr;
    }
    if (Holds(step, kFriendSearchList)) {
        return ByName(root, kFriendSearchList, TopSearchResult(root), "ApplyButton");
    }
    if (Holds(step, kStorageList)) {
        const Ref<PetComputerContainer> storage = Storage();
        return storage ? storage->GetTotemsWidget(step.ExtendParam1) : nullptr;
    }
    return std::nullopt;
}

}  // namespace wm
