#pragma once

#include "ui/framework/ui_view.h"

namespace wm {

/// A page point, whose child "SelectedSprite" shows while it is the current one.
class UISwitcherPointWidget : public UIView {
public:
    using UIView::UIView;

    void SetSelected(bool selected) { ShowIfPresent("SelectedSprite", selected); }
    bool IsSelected() const;
    void SetVisible(bool visible) { parentGO->SetActive(visible); }
};

/// A carousel over the points "Point1Widget", "Point2Widget" and so on. It tells its owner which position to
/// show, the first time already while it is constructed.
class UISwitcherContainer : public UIView {
public:
    UISwitcherContainer(Handle<Node> node, int pointCount, float switchSeconds, Action<int> onSwitch);

    /// The owner calls this every frame while the carousel shows.
    void Run();
    void Reset();
    void SwitchToNext();

    /// How many positions there are; with more than points, the points repeat.
    void ResetMaxValue(int value) { maxValue = value > 0 ? value : maxValue; }
    int GetMaxValue() const { return maxValue; }

    /// The marked point.
    int GetCurIndex() const;
    void SetVisible(bool visible) { parentGO->SetActive(visible); }

    Action<int> OnSwitchAction;

private:
    List<Ref<UISwitcherPointWidget>> switerPointWidgetList;
    float switchSeconds;
    int maxValue;
    int curPoint = 0;
    double timeValue = 0;
};

}  // namespace wm
