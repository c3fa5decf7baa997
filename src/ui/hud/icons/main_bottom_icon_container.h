#pragma once

#include <span>

#include "engine/base/ordered_map.h"
#include "ui/hud/icons/hud_icon.h"
#include "ui/redpoint_type.h"

namespace wm {

enum class eMainBottomIconItemType : int {
    eMBIIT_Computer = 1,
    eMBIIT_Bag,
    eMBIIT_Research,
    eMBIIT_Team,
    eMBIIT_Consortia,
    eMBIIT_Friend,
    eMBIIT_Stylish,
    eMBIIT_Quest = 100,
    eMBIIT_Fight,
    eMBIIT_League,
};

using MainBottomIconItem = HudIcon;

/// The main menu: a row along the bottom of the screen and a column up its right side.
class MainBottomIconContainer : public HudPart {
public:
    explicit MainBottomIconContainer(Handle<Node> node);

    Ref<MainBottomIconItem> GetIconItem(eMainBottomIconItemType kind) const { return iconItemDict.Get(kind); }
    bool IsHaveRedPoint() const;
    void OnSystemFunctionUpdateAction();
    void OnChangeStateAction(eRedpointType type, bool value);

    /// Takes the red points from their manager.
    void Refresh();

private:
    using Row = std::span<const HudIconRule<eMainBottomIconItemType>>;

    void AddIcons(const std::string& folder, Row row);
    bool ShowRow(Row row, Vec2 first, Vec2 step);

    Handle<Node> rightPanel;
    Handle<Node> bottomPanel;
    OrderedMap<eMainBottomIconItemType, Ref<MainBottomIconItem>> iconItemDict;
};

}  // namespace wm
