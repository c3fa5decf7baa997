/*
 * Lists the pets that fit a quest's open delivery and sends the one clicked, unless a rule forbids
 * parting with it. ShowWithQuestId holds the delivery and rebuilds the table, and each cell keeps
 * its candidate for the click. OnChoose then checks the cell, the delivery and RefusalOf before it
 * sends and hides the window.
 */
#include "quests/delivery/quest_select_pet_ui.h"

#include "app/values/misc_mgr.h"
#include "engine/gui/controls/progress_bar.h"
#include "engine/gui/label.h"
#include "engine/gui/sprite.h"
#include "pets/pet_mgr.h"
#include "pets/pet_tool.h"
#include "pets/stats/pet_math.h"
#include "pets/tables/pet_config.h"
#include "pets/widgets/pet_icon_widget.h"
#include "protocol/pets/pet_info.pb.h"
#include "quests/store/quest_config.h"
#include "quests/store/quest_mgr.h"
#include "ui/boxes/hints_ui.h"
#include "ui/common_ui_tool.h"

namespace wm {

WM_WINDOW(QuestSelectPetUI);

namespace {

// The list's top, where the layout puts it.
constexpr Vec3 kListTop{0, 0, 0};
constexpr Vec2 kListTopClip{0, 0};

bool HasSpeciesRow(const MSG::MsgPetInfo& pet) {
    return PetConfigMgr::Instance().GetConfig(static_cast<int>(pet.petCfgId), false) != nullptr;
}

/// The key of a refusal's hint, or empty when the pet may go.
std::string RefusalOf(const QuestSelectPetInfo& candidate) {
    const PetMgr& pets = PetMgr::Instance();
    const std::uint64_t petId = candidate.petInfo->petObjId;
    // The team check runs ahead of the first pet's exemption below, so a first pet that cannot
    // leave the team is still refused.
    const bool inTeam = candidate.container == ePetContainerType::ePCT_TeamContainer;
    if (inTeam && !pets.IsCanDeleteTeamPet(petId)) {
        return "CantDeletePet1";
    }
    // The player's first pet may always be handed over.
    if (petId == MiscMgr::Instance().GetFirstVedava()) {
        return {};
    }
    const ePetCanDeleteType refusal = pets.IsCanDeletePet(petId);
    // The enum's number picks the message, so a refusal of value 3 gives CantDeletePet3.
    // Renumbering the enum would change which hint shows, and value 1 shares its key with the team
    // refusal above.
    return refusal == ePetCanDeleteType::ePCDT_None ? std::string()
                                                    : Format("CantDeletePet{0}", static_cast<int>(refusal));
}

}  // namespace

void QuestSelectPetTableItem::Init(Handle<Node> node) {
    ListCell::Init(std::move(node));
    petIconWidget = MakeRef<PetIconWidget>(BindNode("PetButton"), false);
    lockSprite = BindNode("PetButton/LockSprite");
    lockSprite->SetActive(false);
    titleLabel = Bind<Label>("TitleLabel");
    lvLabel = Bind<Label>("LvLabel/NumberLabel");
    statusSprite = Bind<Sprite>("StatusSprite");
    hpProgressBar = Bind<ProgressBar>("HpProgressBar");
    hpLabel = Bind<Label>("HpProgressBar/HpLabel");
    OnClick({}, [this] { OnChoose(); });
}

void QuestSelectPetTableItem::RefreshUI(const QuestSelectPetInfo& candidate) {
    const Ref<MSG::MsgPetInfo>& pet = candidate.petInfo;
    // Leaves before anything is stored or shown, so a cleared cell stays empty and its click does
    // nothing.
    if (!HasSpeciesRow(*pet)) {
        return;
    }
    selectPetInfo = candidate;
    petIconWidget->Refresh(pet);
    lockSprite->SetActive(pet->isLock);
    titleLabel->SetText(PetTool::GetPetName(pet, false));
    lvLabel->SetText(std::to_string(pet->level));
    CommonUITool::SetPetHpStatusSprite(statusSprite, pet->hp, static_cast<ePetStatus>(pet->status));
    const std::uint32_t maxHp = PetMath::GetAttrValue(ePetValueType::ePVT_Hp, pet);
    // A maximum of 0 gives an empty bar in place of a division by zero. The casts keep the
    // fraction: 45 of 60 gives 0.75, where whole numbers would give 0.
    hpProgressBar->SetValue(maxHp == 0 ? 0.0F : static_cast<float>(pet->hp) / static_cast<float>(maxHp));
    hpLabel->SetText(Format("{0}/{1}", pet->hp, maxHp));
    // Clear switches the bar off, so a reused cell needs it switched on again.
    hpProgressBar->GetNode()->SetActive(true);
    SetVisible(true);
}

void QuestSelectPetTableItem::Clear() {
    titleLabel->SetText({});
    lvLabel->SetText({});
    hpLabel->SetText({});
    petIconWidget->Clear();
    // With no candidate left, OnChoose ignores clicks on the cell until RefreshUI stores a new
    // one.
    selectPetInfo.reset();
    hpProgressBar->GetNode()->SetActive(false);
    statusSprite->GetNode()->SetActive(false);
    lockSprite->SetActive(false);
}

void QuestSelectPetTableItem::OnChoose() {
    QuestSelectPetUI& window = QuestSelectPetUI::Instance();
    // These cases end without a hint, a locked pet among them. The empty check comes first because
    // the later ones read through selectPetInfo.
    if (!selectPetInfo || selectPetInfo->petInfo->isLock || !window.GetDelivery().IsHeld() ||
        !HasSpeciesRow(*selectPetInfo->petInfo)) {
        return;
    }
    if (const std::string refusal = RefusalOf(*selectPetInfo); !refusal.empty()) {
        // The hint names the pet, and the window stays open so that the player can choose another.
        HintsUI::Instance().ShowByFormatMsgId(refusal, PetTool::GetPetName(selectPetInfo->petInfo));
        return;
    }
    window.GetDelivery().Send(*selectPetInfo);
    window.SetVisible(false);
}

void QuestSelectPetUI::OnInitUICtrl() {
    TBaseUI::OnInitUICtrl();
    petTable = MakeRef<UITableTemplate<std::uint64_t, QuestSelectPetTableItem>>(
        Bind<Table>("PetContainer/PetScrollView/Table"), BindNode("PetContainer/PetScrollView/PetWidget"));
    CloseOnClick("BgContainer/CloseButton");
    CloseOnClick("BgContainer/BlurButton");
}

void QuestSelectPetUI::ShowWithQuestId(std::uint32_t questId, std::uint32_t talkingNpcId) {
    // The delivery is taken before loading, so a quest without an open pet target leaves the table
    // untouched.
    if (!delivery.Hold(questId, talkingNpcId, QuestPetTool::IsGiveNpcPetQuestTargetType)) {
        return;
    }
    CheckLoadResource();
    // Drops the previous quest's candidates, which may not fit this target.
    petTable->RemoveAll();
    for (const QuestSelectPetInfo& candidate :
         QuestPetTool::GetAllQuestGiveNpcPet(*delivery.GetQuestTargetInfo())) {
        petTable->GetOrAdd(candidate.petInfo->petObjId)->RefreshUI(candidate);
    }
    // Rows are laid out before the scroll, so the jump to the top works on the new list's
    // positions.
    petTable->RePositionNow();
    petTable->ScrollToPos(kListTop, kListTopClip);
    SetVisible(true);
}

}  // namespace wm
