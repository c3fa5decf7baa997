#pragma once

#include "ui/framework/base_ui.h"

namespace MSG {
struct MsgItemInfo;
}  // namespace MSG

namespace wm {

/// Explains a skill while its slot is held. `position` is the slot's local one.
class FightSkillPressUI : public TBaseUI<FightSkillPressUI> {
public:
    void ShowUI(Vec3 position, std::uint32_t skillId);
};

/// Explains an item while its cell is held. `position` is the cell's local one.
class FightItemPressUI : public TBaseUI<FightItemPressUI> {
public:
    void ShowUI(Vec3 position, const Ref<MSG::MsgItemInfo>& item);
};

}  // namespace wm
