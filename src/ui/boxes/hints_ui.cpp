/*
 * Queues short texts and floats them one at a time, spaced by a minimum gap. ShowStrContentList
 * appends to the queue and tries at once; Run tries again on later calls while the window is
 * visible. A widget comes from the free list or is cloned from the template, and returns to that
 * list when its text has finished.
 */
#include "ui/boxes/hints_ui.h"

#include "core/game_tool.h"
#include "engine/base/clock.h"
#include "ui/boxes/hints_text_widget.h"
#include "ui/trvx_ui_tool.h"

namespace wm {
namespace {

constexpr double kGapSeconds = 0.35;
constexpr double kQuietSeconds = 2.5;
constexpr int kRowCount = 6;

}  // namespace

WM_WINDOW(HintsUI);

std::string HintsUI::ResourceName() {
    return TRVXUITool::GetResourceName(*this);
}

void HintsUI::OnInitUICtrl() {
    containerGO = BindNode("Container");
    textTemplateGO = BindNode("Container/FlyTextWidget");
    textTemplateGO->SetActive(false);
    // Both lists empty together, because the free list holds handles to widgets that the other one
    // owns.
    widgets.clear();
    flyWidgetList.clear();
}

void HintsUI::Run() {
    BaseUI::Run();
    if (IsVisible()) {
        ShowNextIfDue();
    }
}

void HintsUI::ShowStrContentList(const List<std::string>& texts) {
    if (texts.empty() || !CheckLoadResource()) {
        return;
    }
    strContentList.Append(texts);
    SetOffsetPos(0, 0, 0);
    SetVisible(true);
    ShowNextIfDue();
}

void HintsUI::SetOffsetPos(float x, float y, float z) {
    containerGO->SetLocalPosition({x, y, z});
}

void HintsUI::ShowNextIfDue() {
    const double sinceLast = Time::Now() - lastShowTime;
    if (strContentList.empty() || sinceLast <= kGapSeconds) {
        return;
    }
    // After a quiet spell the rows start again at the top. Otherwise they go on and wrap: after
    // row 5 comes (5 + 1) % 6 = 0.
    const int row = sinceLast > kQuietSeconds ? 0 : index;
    const std::string text = strContentList.front();
    strContentList.RemoveAt(0);
    const Handle<HintsTextWidget> widget = TakeWidget();
    widget->ShowText(text, row, {this, [this, widget] { flyWidgetList.push_back(widget); }});
    lastShowTime = Time::Now();
    index = (row + 1) % kRowCount;
}

// Clones only when no widget is free, so the pool grows to the largest number of texts in flight
// together.
Handle<HintsTextWidget> HintsUI::TakeWidget() {
    if (flyWidgetList.empty()) {
        widgets.push_back(MakeRef<HintsTextWidget>(GameTool::AddChild(containerGO, textTemplateGO)));
        return widgets.back();
    }
    const Handle<HintsTextWidget> widget = flyWidgetList.front();
    flyWidgetList.RemoveAt(0);
    return widget;
}

}  // namespace wm
