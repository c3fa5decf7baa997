/*
 * Lists the eggs that fit a quest's open delivery and sends the one clicked. ShowWithQuestId holds
 * the delivery and fills the grid, and a clicked cell reaches back through the window's instance
 * to send itself and hide the window.
 */
#include "quests/delivery/quest_select_egg_ui.h"

#include "pets/tables/pet_config.h"
#include "protocol/pets/pet_info.pb.h"
#include "quests/store/quest_config.h"
#include "quests/store/quest_mgr.h"
#include "ui/widgets/common_bg_widget.h"

namespace wm {

WM_WINDOW(QuestSelectEggUI);

namespace {

// The list's top, where the layout puts it.
constexpr Vec3 kListTop{0, 0, 0};
constexpr float kSpringStrength = 50;

bool HasSpeciesRow(const MSG::MsgPetInfo& pet) {
    return PetConfigMgr::Instance().GetConfig(static_cast<int>(pet.petCfgId), false) != nullptr;
}

}  // namespace

void QuestSelectEggGridItem::Init(Handle<Node> node) {
    ListCell::Init(std::move(node));
    OnClick({}, [this] { OnChoose(); });
}

void QuestSelectEggGridItem::RefreshUI(const QuestSelectPetInfo& candidate) {
    selectPetInfo = candidate;
    // The candidate is stored even when its species has no config row. The cell is just not shown,
    // and OnChoose tests the species again.
    if (HasSpeciesRow(*candidate.petInfo)) {
        SetVisible(true);
    }
}

void QuestSelectEggGridItem::OnChoose() {
    QuestSelectEggUI& window = QuestSelectEggUI::Instance();
    // The delivery belongs to the window, not the cell, so it is checked again at the click, along
    // with the candidate still being an egg.
    if (!selectPetInfo || !window.GetDelivery().IsHeld() || !HasSpeciesRow(*selectPetInfo->petInfo) ||
        !selectPetInfo->petInfo->isEgg) {
        return;
    }
    window.GetDelivery().Send(*selectPetInfo);
    window.SetVisible(false);
}

void QuestSelectEggUI::OnInitUICtrl() {
    TBaseUI::OnInitUICtrl();
    bgWidget = MakeRef<CommonBgWidget>(BindNode("BgContainer"), this);
    eggGrid = MakeRef<UIGridTemplate<std::uint64_t, QuestSelectEggGridItem>>(
        Bind<Grid>("TopContainer/Scroll View/Grid"), BindNode("TopContainer/Scroll View/EggButton"));
}

void QuestSelectEggUI::ShowWithQuestId(std::uint32_t questId, std::uint32_t talkingNpcId) {
    // Without an open target nothing is loaded or redrawn.
    if (!delivery.Hold(questId, talkingNpcId, QuestEggTool::IsGiveNpcEggQuestTargetType)) {
        return;
    }
    // The grid is made in OnInitUICtrl, so the window has to be loaded before the list is touched.
    CheckLoadResource();
    eggGrid->RemoveAll();
    for (const QuestSelectPetInfo& candidate :
         QuestEggTool::GetAllQuestGiveNpcEgg(*delivery.GetQuestTargetInfo())) {
        // Cells are keyed by the pet's object id, not its species, so two eggs of one species get
        // separate cells.
        eggGrid->GetOrAdd(candidate.petInfo->petObjId)->RefreshUI(candidate);
    }
    eggGrid->RePositionNow();
    eggGrid->SpringBegin(kListTop, kSpringStrength);
    SetVisible(true);
}

}  // namespace wm
