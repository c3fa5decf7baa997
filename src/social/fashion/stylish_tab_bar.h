#pragma once

#include <functional>

#include "engine/base/ordered_map.h"
#include "social/fashion/stylish_type_widget.h"
#include "ui/framework/ui_view.h"

namespace wm {

class Grid;

/// The kind tabs of the fashion store and the wardrobe, in their grid on the window's root.
class StylishTabBar : public UIView {
public:
    StylishTabBar(Handle<Node> windowRoot, StylishTypeWidget::ClickAction onClick);

    /// A kind with nothing to list leaves the grid, so that the others close up; accessories never show.
    void Arrange(const std::function<bool(eStylishTypeWidgetType)>& hasRows);

    void Select(eStylishTypeWidgetType type);

    /// The first chosen tab, or the hats.
    eStylishTypeWidgetType GetCurrent() const;

private:
    OrderedMap<eStylishTypeWidgetType, Ref<StylishTypeWidget>> typeWidgetDict;
    Handle<Grid> typeGrid;
};

}  // namespace wm
