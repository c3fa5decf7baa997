#pragma once

#include <cstdint>

#include "config/item_enums.h"
#include "core/game_module.h"
#include "core/singleton.h"
#include "engine/base/list.h"
#include "engine/base/ref.h"
#include "world/game_stage.h"

namespace MSG {
struct MsgPetInfo;
struct MsgUseItemRes;
}  // namespace MSG

namespace wm {

class IItem;
struct ItemConfig;

/// Leads the use of an item through all that it needs first (a walk, a choice, a pet, a skill), sends it and
/// shows its result. A new use replaces the one in progress.
class ItemUseMgr : public Singleton<ItemUseMgr>, public IGameModule {
public:
    void Init() override;
    void Release() override;

    void UseItem(std::uint32_t itemId);

    /// For windows that send the use themselves: the checks of the item's effect read the current item.
    void SetItem(const Ref<ItemConfig>& item);
    const Ref<ItemConfig>& GetItemCfg() const { return itemConfig; }

    /// The handler of that kind's effect, if it has one.
    Ref<IItem> GetItem(eItemType type) const;
    bool IsCanUsePetItem(const Ref<ItemConfig>& item, const Ref<MSG::MsgPetInfo>& pet) const;

    /// The pickers' answers. Both count from 1.
    void onPetSelect(std::uint32_t slot);
    void onSkillSelect(std::uint32_t index);

private:
    void clear();
    void useItem();
    void UseOnTarget();
    void AskForSkill();
    void SendUse();
    void onUseItemRes(Ref<MSG::MsgUseItemRes> reply);
    void onStartSwitchGameStage(eGameStage target, eGameStage current);

    /// A team slot, or in a battle the pet's index there. 0 until it is chosen, as is the skill.
    std::uint32_t petIndex = 0;
    std::uint32_t skillIndex = 0;
    Ref<ItemConfig> itemConfig;
    List<Ref<IItem>> itemList;
};

}  // namespace wm
