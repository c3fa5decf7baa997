/*
 * Builds the list of steps that a guide will show, leaving the shared table rows untouched. The
 * general pass copies the guide's step references into the caller's list and puts an unfolding
 * step before each HUD step whose icon bar is folded. The adapter registered for the guide type,
 * if there is one, then edits that finished list. Adapters find their steps by row id, while steps
 * made here keep id 0.
 */
#include "quests/guide/guide_config_handle.h"

#include "engine/base/format.h"
#include "pets/pet_mgr.h"
#include "protocol/pets/pet_info.pb.h"
#include "protocol/pets/rune_info.pb.h"
#include "ui/hud/context/main_item_button_mgr.h"
#include "ui/hud/icons/main_icon_ui.h"

namespace wm {
namespace {

constexpr std::string_view kHudWindow = "MainIconUI";
constexpr std::string_view kTopBar = "TopContainer";
constexpr std::string_view kBottomBar = "RightBottomContainer";
constexpr std::string_view kTopExpandPath = "TopContainer/HideShowButton";
// This HUD folds its bottom-right icons with the button beside the action buttons.
constexpr std::string_view kBottomExpandPath = "MainItemBtnContainer/HideShowButton";

// Row ids in the guide table that the rune adapter looks for; if a row's id changes there, the
// matching edit is silently skipped.
constexpr std::uint32_t kPetStepId = 64;
constexpr std::uint32_t kRuneStepId = 65;
constexpr std::string_view kPetWindow = "PetNewUI";
constexpr std::string_view kPetButtonPath = "PetTeamContainer/ScrollView/Grid/PetButton{0}";
constexpr std::string_view kRuneButtonPath = "PetContainer/RuneContainer/EquipContainer/RuneButton{0}";

bool HasPart(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

}  // namespace

int IGuideCfgHandle::getGuideIndexById(const GuideSteps& steps, std::uint32_t id) {
    return steps.FindIndex([&](const Ref<GuideConfig>& step) { return step->ID == id; });
}

void IGuideCfgHandle::addGuideConfig(GuideSteps& steps, int index, const std::string& window,
                                     const std::string& path) {
    if (index >= 0) {
        // Inserting at the index puts the new step before the one found there, which moves back by
        // one.
        steps.Insert(index, GuideConfigHandle::MakeStep(window, path));
    }
}

void IGuideCfgHandle::changeGuideConfigBtnPath(GuideSteps& steps, std::uint32_t id, const std::string& path) {
    const int index = getGuideIndexById(steps, id);
    if (index >= 0) {
        // Rows are shared for the process: the rewritten step is a copy.
        auto changed = MakeRef<GuideConfig>(*steps[index]);
        changed->UICtrlPath = path;
        // Replaces the reference in this list alone; the table and later starts of the guide keep
        // the old path.
        steps[index] = changed;
    }
}

void IGuideCfgHandle::removeGuideCfgById(GuideSteps& steps, std::uint32_t id) {
    steps.RemoveAll([&](const Ref<GuideConfig>& step) { return step->ID == id; });
}

void GuideRuneReinforceCfgHandle::HandleGuideConfig(GuideSteps& steps, const GuideProcessConfig&) {
    std::uint32_t slot = 0;
    std::uint32_t runePos = 0;
    // Stops at the first team slot whose pet has runes and takes that pet's first rune.
    for (const auto& [teamSlot, pet] : PetMgr::Instance().GetTeamAllPetInfo()) {
        if (pet && !pet->runeData.empty()) {
            slot = teamSlot;
            runePos = pet->runeData.front()->pos;
            break;
        }
    }
    // Zero stands for nothing found, so the guide is emptied and not left pointing at a button
    // that does not exist. A slot or rune position that is itself 0 ends here too.
    if (slot == 0 || runePos == 0) {
        steps.clear();
        return;
    }
    const std::string window(kPetWindow);
    // With slot 2 and rune position 3, a step for "PetButton2" goes in before step 64 and step 65
    // is pointed at "RuneButton3". Each edit looks its step up by id, so the shift caused by the
    // insertion does no harm to the second.
    addGuideConfig(steps, getGuideIndexById(steps, kPetStepId), window, Format(kPetButtonPath, slot));
    changeGuideConfigBtnPath(steps, kRuneStepId, Format(kRuneButtonPath, runePos));
}

// A new adapter takes effect only once it is added to this list; its GetGuideType value is the
// key.
GuideConfigHandle::GuideConfigHandle() {
    guideCfgHandleList.push_back(MakeRef<GuideRuneReinforceCfgHandle>());
    guideCfgHandleList.push_back(MakeRef<GuidePetEvolveCfgHandle>());
}

// Everything else keeps the defaults of GuideConfig, such as a black background and no hand.
Ref<GuideConfig> GuideConfigHandle::MakeStep(const std::string& window, const std::string& path) {
    auto step = MakeRef<GuideConfig>();
    step->WaitingUIName = window;
    step->UIName = window;
    step->UICtrlPath = path;
    return step;
}

// Gives null when the step needs no unfolding. For a path that names both bars while both are
// folded, the bottom button wins, since it is assigned last.
Ref<GuideConfig> GuideConfigHandle::ExpandStep(const GuideConfig& step, bool topExpanded,
                                               bool bottomExpanded) {
    std::string path;
    if (HasPart(step.UICtrlPath, kTopBar) && !topExpanded) {
        path = kTopExpandPath;
    }
    if (HasPart(step.UICtrlPath, kBottomBar) && !bottomExpanded) {
        path = kBottomExpandPath;
    }
    return path.empty() ? nullptr : MakeStep(std::string(kHudWindow), path);
}

void GuideConfigHandle::HandleGuideConfig(GuideSteps& steps, const Ref<GuideProcessConfig>& guide) const {
    // A null guide leaves the caller's list as it was; it is not cleared.
    if (!guide) {
        return;
    }
    steps.clear();
    MainIconUI& hud = MainIconUI::Instance();
    // Read once: the guide's own expand steps change it.
    const bool topExpanded = hud.GetTopIconContainer()->IsExpand();
    const bool bottomExpanded = hud.GetMainItemBtnMgr()->IsExpand();
    for (const Ref<GuideConfig>& step : guide->guideConfigList) {
        // Steps in other windows do not depend on the HUD's bars and are taken over as they are.
        if (step->UIName == kHudWindow) {
            if (Ref<GuideConfig> expand = ExpandStep(*step, topExpanded, bottomExpanded)) {
                steps.push_back(std::move(expand));
            }
        }
        steps.push_back(step);
    }
    // Runs last, so that the adapter sees the unfolding steps as well and can clear or move them
    // with the rest.
    if (const Ref<IGuideCfgHandle> adapter = getGuideCfgHandleByGuideType(guide->GuideType)) {
        adapter->HandleGuideConfig(steps, *guide);
    }
}

Ref<IGuideCfgHandle> GuideConfigHandle::getGuideCfgHandleByGuideType(std::uint32_t guideType) const {
    return guideCfgHandleList.Find(
        [&](const Ref<IGuideCfgHandle>& adapter) { return adapter->GetGuideType() == guideType; });
}

}  // namespace wm
