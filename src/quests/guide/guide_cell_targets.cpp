/*
 * Turns a guide step that points into a list into the node of one cell. Find matches the step's
 * control path against known list paths, asks the window that owns the list for a fitting cell,
 * and in most branches looks that cell up again by name under the given root. The branches are
 * tried in order and overlap on the storage list, so their order decides which rule a step gets.
 */
#include "quests/guide/guide_cell_targets.h"

#include <string_view>

#include "battle/team/team_pet_container.h"
#include "battle/team/team_pet_widget.h"
#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/gui/widget.h"
#include "engine/scene/node.h"
#include "pets/info/pet_new_ui.h"
#include "pets/storage/pet_computer_container.h"
#include "pets/storage/pet_computer_grid_item.h"
#include "quests/guide/guide_config.h"
#include "social/friends/friend_pages.h"
#include "social/friends/friend_rows.h"
#include "social/friends/friend_ui.h"

namespace wm {
namespace {

constexpr std::string_view kStorageList = "ComputerPanel/PetContainer/PetScrollView/WrapContent";
constexpr std::string_view kTeamList = "PetTeamContainer/ScrollView/Grid";
constexpr std::string_view kFriendSearchList = "FriendContainer/FindContainer/ScrollView/Grid";
constexpr std::string_view kEggMachine = "MechineContainer/Mechine";
// The species that the pet-window guides single out, and the guide of the storage's totems.
constexpr int kGuidedSpecies = 198;
constexpr std::uint32_t kTotemGuide = 24;

// A substring test: the step's path may have more before or after the list path and still match.
bool Holds(const GuideConfig& step, std::string_view list) {
    return step.UICtrlPath.find(list) != std::string::npos;
}

/// The cell's own path under the list, looked up as any control is.
Handle<Node> ByName(const Node& root, std::string_view list, const Handle<Node>& cell,
                    std::string_view below = {}) {
    // No cell is an ordinary outcome and stays silent; a cell that exists but is not found under
    // the root is logged below.
    if (!cell) {
        return nullptr;
    }
    // For a list L and a cell named A this gives "L/A", and with below set to "B/C" it gives
    // "L/A/B/C".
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

/// The search page's row that stands highest in its grid.
Handle<Node> TopSearchResult() {
    // A missing page or an empty result gives a null handle, which ByName passes on.
    const Ref<FriendFindUIModule> page = FriendUI::Instance().GetFriendModule<FriendFindUIModule>();
    const Ref<FriendFindWidget> row = page ? page->GetTopestFindWidget() : nullptr;
    return row ? row->GetSceneNode() : nullptr;
}

/// The machine is pointed at as it stands, lit white.
Handle<Node> EggMachine(const Node& root, const GuideConfig& step) {
    const Handle<Node> machine = root.Find(step.UICtrlPath);
    if (machine) {
        // The sprite is optional: a machine without one is still returned.
        if (const Handle<Widget> sprite = machine->Get<Widget>("Sprite")) {
            sprite->SetColor(Color{});
        }
    }
    return machine;
}

}  // namespace

std::optional<Handle<Node>> GuideCellTargets::Find(const Node& root, const GuideConfig& step) {
    if (Holds(step, kEggMachine)) {
        // The lookup uses the step's full path; the constant serves just to recognise the step.
        return EggMachine(root, step);
    }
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
    // Must stand after the species case and before the totem case: it takes the storage steps of
    // the other guides, so the last storage branch is left with guide 24 and an ExtendParam1 other
    // than 198.
    if (Holds(step, kStorageList) && step.GuideType != kTotemGuide) {
        const Ref<PetComputerContainer> storage = Storage();
        return storage ? ByName(root, kStorageList, CellOf(storage->GetFirstGridItem())) : nullptr;
    }
    if (Holds(step, kFriendSearchList)) {
        // The target is the button inside the row, not the row itself.
        return ByName(root, kFriendSearchList, TopSearchResult(), "ButtonContainer/ApplyButton");
    }
    if (Holds(step, kStorageList)) {
        const Ref<PetComputerContainer> storage = Storage();
        // This node is returned as the container gives it, without a second lookup under the root.
        return storage ? storage->GetTotemsWidget(step.ExtendParam1) : nullptr;
    }
    return std::nullopt;
}

}  // namespace wm
