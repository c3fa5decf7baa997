/*
 * Fills the evolution page from msgPetInfo: refreshInfo rebuilds the chain of widgets and then
 * picks the step to show. petEvoCfg holds that step; SelectEvolutionInfo sets it, Clear and a
 * species without a next step reset it, and OnEvolve sends nothing while it is null. The page has
 * two views, the chain with the model or the stat changes, and ShowEvolutionInfo switches between
 * them.
 */
#include "pets/growth/pet_evolved_info_module.h"

#include "config/msg_cfg_tool.h"
#include "engine/gui/controls/button.h"
#include "engine/gui/label.h"
#include "engine/gui/layout/grid.h"
#include "net/net_mgr.h"
#include "pets/growth/evolved_widgets.h"
#include "pets/rules/pet_logic_tool.h"
#include "pets/tables/pet_config.h"
#include "pets/tables/pet_evolution_config.h"
#include "protocol/pets/pet_info.pb.h"
#include "protocol/pets/pet_upgrade.pb.h"
#include "ui/framework/ui_table_template.h"
#include "ui/ui_logic_tool_mgr.h"

namespace wm {
namespace {

using enum eEvolvedWidgetType;

// True for a single step only: in a chain A to B to C, B is a direct evolution of A and C is not.
bool IsDirectEvolution(const PetEvolutionConfig& from, const PetEvolutionConfig& to) {
    return from.NextPetEvoCfgList.Any([&](const Ref<PetEvolutionConfig>& next) { return next->ID == to.ID; });
}

}  // namespace

PetEvolvedInfoModule::PetEvolvedInfoModule(Handle<Node> node) : IPetInfoModule(std::move(node)) {
    evolvedWidgetDict = MakeRef<UITableTemplate<std::uint32_t, EvolvedWidget>>(
        Bind<Table>("TopContainer/Scroll View/Table"), BindNode("TopContainer/Scroll View/EvolvedWidget"));
    chainNode = BindNode("TopContainer/Scroll View");
    evolvedBaseContainer = MakeRef<EvolvedBaseContainer>(BindNode("TopContainer/EvolvedContainer"));
    changeInfoContainer = MakeRef<EvolvedChangeInfoContainer>(BindNode("TopContainer/ChangeInfoContainer"));
    materialContainer = MakeRef<EvolvedMaterialContainer>(BindNode("MaterialContainer"));
    needLv = Bind<Label>("MaterialContainer/LvTitleLabel/LvLabel");
    noEvolvedContainer = BindNode("NoEvolvedContainer");
    switchLabel = Bind<Label>("MaterialContainer/DataPreviewButton/NewLabel");
    // The model's visibility also tells which view is on, so the button needs no flag of its own;
    // ShowEvolutionInfo has to keep setting it for the toggle to work.
    showChangeInfoButton = OnClick("MaterialContainer/DataPreviewButton",
                                   [this] { ShowEvolutionInfo(!evolvedBaseContainer->IsVisible()); });
    UILogicToolMgr::Instance().SetButtonEvent_MsgCallbackResumeNormal(
        parentGO, "MaterialContainer/EvolutionButton", {this, &PetEvolvedInfoModule::OnEvolve},
        MSG_PET_TEAM_EVOLUTION_RES);
}

bool PetEvolvedInfoModule::IsHaveRedPoint() const {
    return msgPetInfo && PetLogicTool::IsCanEvolved(msgPetInfo);
}

void PetEvolvedInfoModule::Clear() {
    IPetInfoModule::Clear();
    petEvoCfg = nullptr;
    evolvedBaseContainer->Clear();
    evolvedWidgetDict->RemoveAll();
    materialContainer->SetVisible(false);
}

void PetEvolvedInfoModule::OnPreOpen() {
    IPetInfoModule::OnPreOpen();
    evolvedBaseContainer->OnPreOpen();
    if (msgPetInfo) {
        refreshInfo();
    }
}

void PetEvolvedInfoModule::OnPreClose() {
    IPetInfoModule::OnPreClose();
    evolvedBaseContainer->OnPreClose();
}

// Needs msgPetInfo, which OnPreOpen checks first. An egg or an empty chain clears the page. A
// species with no next step shows its own model, and one with several starts on the first of them.
void PetEvolvedInfoModule::refreshInfo() {
    const Ref<MSG::MsgPetInfo> pet = msgPetInfo;
    if (pet->isEgg) {
        Clear();
        return;
    }
    const Ref<PetEvolutionConfig> row = PetEvolutionConfigMgr::Instance().GetConfig(pet->petCfgId, false);
    if (!row) {
        return;
    }
    if (PetEvolutionConfigMgr::Instance().GetChainPetEvoCfgList(row->EvolutionChain).empty()) {
        Clear();
        return;
    }
    evolvedWidgetDict->RemoveAll();
    evolvedWidgetHandle(row->ID);
    if (row->NextPetEvoCfgList.empty()) {
        petEvoCfg = nullptr;
        materialContainer->SetVisible(false);
        noEvolvedContainer->SetActive(true);
        evolvedBaseContainer->Refresh(pet->petCfgId, pet->sex, pet->isShiny);
        ShowEvolutionInfo(true);
    } else {
        SelectEvolutionInfo(row->NextPetEvoCfgList.front());
    }
    evolvedWidgetDict->ScrollToStart();
}

// Gives each group of steps with the same FromSpecies a column, with an arrow column between
// groups. For A to B to C, A gets column 0, an arrow 1, B 2, an arrow 3 and C 4; if A can become B
// or D, both stand in column 2. The species must have a row, as current is used unchecked.
void PetEvolvedInfoModule::evolvedWidgetHandle(std::uint32_t speciesId) {
    const Ref<PetEvolutionConfig> current = PetEvolutionConfigMgr::Instance().GetConfig(speciesId, false);
    // Steps grouped by the species they come from, in the order each group first appears.
    OrderedMap<std::uint32_t, List<Ref<PetEvolutionConfig>>> groups;
    for (const Ref<PetEvolutionConfig>& step :
         PetEvolutionConfigMgr::Instance().GetChainPetEvoCfgList(current->EvolutionChain)) {
        groups[step->FromSpecies].push_back(step);
    }
    std::uint32_t column = 0;
    int groupsLeft = static_cast<int>(groups.size());
    for (const auto& [from, steps] : groups) {
        --groupsLeft;
        bool isComplete = true;
        for (const Ref<PetEvolutionConfig>& step : steps) {
            if (!PetConfigMgr::Instance().GetConfig(static_cast<int>(step->ID), false)) {
                isComplete = false;
                break;
            }
            // Judged from the pet's own species: in a chain A to B to C with a pet of species B, B
            // is eEVT_CurPet, C is eEVT_CanEvolved, and A, though earlier in the chain, is
            // eEVT_NoEvolved.
            const eEvolvedWidgetType type = step->ID == speciesId                ? eEVT_CurPet
                                            : IsDirectEvolution(*current, *step) ? eEVT_CanEvolved
                                                                                 : eEVT_NoEvolved;
            evolvedWidgetDict->GetOrAdd(step->ID)->Refresh(step, type, column);
        }
        // A group with a species the pet table lacks does not advance the column, so the next
        // group uses the same one.
        if (!isComplete) {
            continue;
        }
        ++column;
        // groupsLeft was lowered at the top of the loop and counts the groups still to come: with
        // three groups it reads 2, 1, 0, so no arrow follows the last.
        if (groupsLeft > 0) {
            // Arrows take keys that no species reaches.
            evolvedWidgetDict->GetOrAdd(~column)->Arrow(column);
            ++column;
        }
    }
    evolvedWidgetDict->RePositionNow();
}

// row must not be null, but need not be a direct evolution of the pet. Any other step is still
// kept in petEvoCfg and has its model shown, only with the conditions hidden; OnEvolve asks
// IsCanEvolved before it sends.
void PetEvolvedInfoModule::SelectEvolutionInfo(const Ref<PetEvolutionConfig>& row) {
    materialContainer->Refresh(row);
    petEvoCfg = row;
    const Ref<PetEvolutionConfig> current =
        msgPetInfo ? PetEvolutionConfigMgr::Instance().GetConfig(msgPetInfo->petCfgId, false) : nullptr;
    if (current && IsDirectEvolution(*current, *row)) {
        changeInfoContainer->Refresh(msgPetInfo, *row);
        materialContainer->SetVisible(true);
        noEvolvedContainer->SetActive(false);
        needLv->SetText(std::to_string(row->NeedLv));
    } else {
        materialContainer->SetVisible(false);
        noEvolvedContainer->SetActive(true);
    }
    if (msgPetInfo) {
        evolvedBaseContainer->Refresh(row->ID, msgPetInfo->sex, msgPetInfo->isShiny);
    }
    // Returns to the chain view, so a step chosen while the stat changes are open shows its model
    // first.
    ShowEvolutionInfo(true);
}

void PetEvolvedInfoModule::ShowEvolutionInfo(bool isChain) {
    // The text offers the view that a click leads to, not the one now shown.
    switchLabel->SetText(
        MsgCfgTool::GetMessage(isChain ? "PetUI_Evolution_DataPreview" : "PetUI_Evolution_PetPreview"));
    chainNode->SetActive(isChain);
    evolvedBaseContainer->SetVisible(isChain);
    changeInfoContainer->SetVisible(!isChain);
}

void PetEvolvedInfoModule::OnEvolve() {
    // Checked at the click, as the pet may have changed since the page was drawn.
    if (!petEvoCfg || !msgPetInfo || !PetLogicTool::IsCanEvolved(msgPetInfo, petEvoCfg, true)) {
        return;
    }
    MSG::MsgPetTeamEvolutionReq request;
    request.petId = msgPetInfo->petObjId;
    request.evolvedPetCfgId = petEvoCfg->ID;
    NetMgr::Instance().SendMsg(MSG_PET_TEAM_EVOLUTION_REQ, request);
}

}  // namespace wm
