#pragma once

#include <cstdint>

#include "engine/base/list.h"
#include "ui/framework/base_ui.h"

namespace MSG {
struct MsgPetInfo;
}

namespace wm {

class PetInfo;
class SkillItemUseWidget;

/// Picks the skill that an item acts on. A skill that the item's effect refuses cannot be picked.
class SkillItemUseUI : public TBaseUI<SkillItemUseUI> {
public:
    static constexpr int kSkillCount = 4;

    /// The action gets the skill's slot, from 1. Out of battle.
    void Show(const Ref<MSG::MsgPetInfo>& pet, Action<std::uint32_t> onSelect);
    /// In a battle.
    void Show(const Ref<PetInfo>& fightPet, Action<std::uint32_t> onSelect);

protected:
    void OnInitUICtrl() override;
    void OnPreClose() override;

private:
    bool Prepare(Action<std::uint32_t> onSelect);
    void onSkillSelect(std::uint32_t skillIndex);

    List<Ref<SkillItemUseWidget>> skillItemList;
    Action<std::uint32_t> skillSelectAction;
};

}  // namespace wm
