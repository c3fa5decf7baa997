/*
 * Lists the player's pets for the tower team and lets a tap add or remove one. Refresh builds the
 * filtered, sorted petDict and a copy of the window's team, and FillCell joins the two for each
 * cell. A tap goes only to RuneTowerFightUI; the cell's own isChosen stays as it was until the
 * cell is filled again. The first Refresh has to reposition, because only that reads the pets.
 */
#include "runes/tower/fight/rune_tower_fight_left_container.h"

#include "engine/base/format.h"
#include "engine/scene/node.h"
#include "pets/lists/pet_filter_widget.h"
#include "pets/pet_mgr.h"
#include "pets/tables/pet_config.h"
#include "pets/widgets/pet_icon_widget.h"
#include "protocol/pets/pet_info.pb.h"
#include "runes/tower/fight/rune_tower_fight_ui.h"
#include "runes/tower/rune_tower_config.h"

namespace wm {
namespace {

using Pet = Ref<MSG::MsgPetInfo>;

// Cells are made once and reused, so a list of 200 pets still runs on keys 0 to 29.
constexpr int kCellCount = 30;
constexpr float kSpringStrength = 50;

// Matches by place; the pet id in the second half of the pair is not compared.
bool IsChosen(const RuneTowerFightMgr::PetTeam& team, const PetContainerPos& pos) {
    return team.Any([&pos](const auto& member) { return member.first == pos; });
}

}  // namespace

void RuneTowerFightPetWrapItem::Init(Handle<Node> node) {
    ListCell::Init(node);
    petIconWidget = MakeRef<PetIconWidget>(node, false);
    forbidNode = BindNode("ForbidSprite");
    // Qualified because this class's own OnClick() hides the overloads of UIView.
    UIView::OnClick("", {this, &RuneTowerFightPetWrapItem::OnClick});
}

void RuneTowerFightPetWrapItem::Clear() {
    petIconWidget->Clear();
    petIconWidget->SetMark(false);
    forbidNode->SetActive(false);
    msgPetInfo = nullptr;
    petContainerPos = nullptr;
    isChosen = false;
}

void RuneTowerFightPetWrapItem::Show(const Pet& pet, const Ref<PetContainerPos>& pos, bool chosen) {
    const Ref<RuneTowerConfig>& layer = RuneTowerFightUI::Instance().GetRuneTowerConfig();
    const Ref<PetConfig> species = pet ? PetConfigMgr::Instance().GetConfig(pet->petCfgId) : nullptr;
    // Leaves before touching the cell, so after the Clear in FillCell it stays blank and, with no
    // msgPetInfo, ignores taps.
    if (!pos || !layer || !species) {
        return;
    }
    msgPetInfo = pet;
    petContainerPos = pos;
    isChosen = chosen;
    forbidNode->SetActive(!RuneTowerConfigTool::IsCanUsePetInfoCode(species));
    petIconWidget->Refresh(pet);
    petIconWidget->SetMark(chosen);
    SetName(Format("ID_{0}", pet->petObjId));
}

void RuneTowerFightPetWrapItem::OnClick() {
    RuneTowerFightUI& window = RuneTowerFightUI::Instance();
    // The active forbid sprite is itself the record that the pet is barred; there is no separate
    // flag.
    if (!msgPetInfo || !petContainerPos || petContainerPos->ePCT == ePetContainerType::ePCT_NoneContainer ||
        forbidNode->ActiveSelf() || !window.GetRuneTowerConfig()) {
        return;
    }
    if (isChosen) {
        window.RemovePetPos(*petContainerPos);
    } else {
        window.AddPetPos(*petContainerPos);
    }
}

RuneTowerFightLeftContainer::RuneTowerFightLeftContainer(Handle<Node> node) : UIView(node) {
    petWrapContent = MakeRef<UIMultiRowWrapContentTemplate<int, RuneTowerFightPetWrapItem>>(
        Bind<MultiRowWrapContent>("PetScrollView/WrapContent"), BindNode("PetScrollView/PetButton"),
        [this](Handle<Node>, int key, int entry) { FillCell(key, entry); });
    for (int key = 0; key < kCellCount; ++key) {
        petWrapContent->Add(key, MakeRef<RuneTowerFightPetWrapItem>())->Clear();
    }
    petFilterWidget = MakeRef<PetFilterWidget>(node, [this] { Refresh(false); }, [this] { Refresh(true); });
}

void RuneTowerFightLeftContainer::OnPreOpen() {
    petFilterWidget->Reset();
}

void RuneTowerFightLeftContainer::Refresh(bool reposition) {
    if (reposition) {
        petFilterWidget->SetSortContainerVisible(false);
        // Without repositioning, the pets read last time are filtered again, so a pet gained since
        // then waits for the next Refresh(true).
        allPetInfos = PetMgr::Instance().GetAllPetInfo(true);
    }
    // Taken before the cells are refilled, because FillCell marks the chosen pets from this copy.
    allPetPosDict = RuneTowerFightUI::Instance().GetPetAllContainerPos();
    petDict =
        allPetInfos.FindAll([this](const Pet& pet) { return !pet->isEgg && petFilterWidget->Filter(pet); });
    petDict.Sort([this](const Pet& lhs, const Pet& rhs) { return petFilterWidget->Compare(lhs, rhs) < 0; });
    petWrapContent->GetMRWContent()->SetEntryCount(petDict.Count());
    if (reposition) {
        petWrapContent->RePositionNow();
        petWrapContent->SpringBeginDefault(kSpringStrength);
    }
    petWrapContent->GetMRWContent()->Refresh();
}

void RuneTowerFightLeftContainer::FillCell(int key, int entry) {
    const Ref<RuneTowerFightPetWrapItem> cell = petWrapContent->GetValue(key);
    cell->Clear();
    // Entries past the end stay blank: with 12 pets, entry 12 stops here.
    if (!petDict.HasIndex(entry)) {
        return;
    }
    const Pet& pet = petDict[entry];
    const Ref<PetContainerPos> pos = PetMgr::Instance().GetPetContainerPosByPetId(pet->petObjId);
    cell->Show(pet, pos, pos && IsChosen(allPetPosDict, *pos));
}

}  // namespace wm
