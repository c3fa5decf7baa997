/*
 * Offers a pet's skills in up to four cells, hands the chosen skill's index to the caller's action
 * and closes. Both Show overloads store the action through Prepare, reset the cells, fill them
 * from the record and only then open. The cells are reused between showings, so the reset has to
 * come before the filling.
 */
#include "pets/items/skill_item_use_ui.h"

#include "battle/room/pet_info.h"
#include "engine/base/format.h"
#include "pets/items/skill_item_use_widget.h"
#include "protocol/battle/fight_pet.pb.h"
#include "protocol/pets/pet_info.pb.h"

namespace wm {

WM_WINDOW(SkillItemUseUI);

void SkillItemUseUI::Show(const Ref<MSG::MsgPetInfo>& pet, Action<std::uint32_t> onSelect) {
    // The pet is tested first, so a call without one leaves the stored action alone.
    if (!pet || !Prepare(std::move(onSelect))) {
        return;
    }
    for (const Ref<SkillItemUseWidget>& cell : skillItemList) {
        cell->SetVisible(false);
    }
    // A pet with two skills fills the first two cells and leaves the others hidden; a fifth skill
    // would be ignored.
    for (int index = 0; index < kSkillCount && pet->skillInfo.HasIndex(index); ++index) {
        skillItemList[index]->Refresh(pet->skillInfo[index]);
    }
    SetVisible(true);
}

void SkillItemUseUI::Show(const Ref<PetInfo>& fightPet, Action<std::uint32_t> onSelect) {
    if (!fightPet || !Prepare(std::move(onSelect))) {
        return;
    }
    // A battle shows the four places, filled or not.
    for (const Ref<SkillItemUseWidget>& cell : skillItemList) {
        cell->Clear();
    }
    const auto& skills = fightPet->GetFightPet()->skillInfo;
    for (int index = 0; index < kSkillCount && skills.HasIndex(index); ++index) {
        skillItemList[index]->Refresh(skills[index]);
    }
    SetVisible(true);
}

void SkillItemUseUI::OnInitUICtrl() {
    TBaseUI::OnInitUICtrl();
    for (int number = 1; number <= kSkillCount; ++number) {
        // Node names count from 1 and the list from 0, so SkillWidget1 is element 0.
        skillItemList.push_back(
            MakeRef<SkillItemUseWidget>(BindNode(Format("SkillWidget{0}", number)),
                                        [this](std::uint32_t index) { onSkillSelect(index); }));
    }
    CloseOnClick("BgContainer/CloseButton");
    CloseOnClick("BgContainer/BlurButton");
}

void SkillItemUseUI::OnPreClose() {
    TBaseUI::OnPreClose();
    skillSelectAction = nullptr;
    for (const Ref<SkillItemUseWidget>& cell : skillItemList) {
        cell->SetVisible(false);
    }
}

bool SkillItemUseUI::Prepare(Action<std::uint32_t> onSelect) {
    if (!onSelect || !CheckLoadResource()) {
        return false;
    }
    skillSelectAction = std::move(onSelect);
    return true;
}

void SkillItemUseUI::onSkillSelect(std::uint32_t skillIndex) {
    // The action is copied because it may close or reopen this window, which would clear or
    // replace the member while it runs.
    const Action<std::uint32_t> onSelect = skillSelectAction;
    if (onSelect) {
        onSelect(skillIndex);
    }
    SetVisible(false);
}

}  // namespace wm
