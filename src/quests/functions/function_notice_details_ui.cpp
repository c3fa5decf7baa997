/*
 * Pages through the closed functions that the notice manager lists, one at a time. Opening
 * subscribes to list changes, refreshes the count and shows the first entry; the arrows move the
 * index round the ends within that count. A change that empties the list closes the window.
 */
#include "quests/functions/function_notice_details_ui.h"

#include "engine/gui/label.h"
#include "engine/gui/sprite.h"
#include "quests/functions/function_notice_mgr.h"
#include "ui/ui_logic_tool_mgr.h"

namespace wm {

WM_WINDOW(FunctionNoticeDetailsUI);

void FunctionNoticeDetailsUI::OnInitUICtrl() {
    functionIconSprite = Bind<Sprite>("ContentContainer/FunctionIconSprite");
    functionConditionLabel = Bind<Label>("ContentContainer/FunctionConditionLabel");
    leftButton = BindNode("ContentContainer/LeftButton");
    rightButton = BindNode("ContentContainer/RightButton");
    OnClick("ContentContainer/LeftButton", [this] { OnLeftClicked(); });
    OnClick("ContentContainer/RightButton", [this] { OnRightClicked(); });
    CloseOnClick("BgContainer/BlurButton");
}

void FunctionNoticeDetailsUI::OnPreOpen() {
    BaseUI::OnPreOpen();
    FunctionNoticeMgr::Instance().onFunctionNoticeChangeAction.Add(this, &FunctionNoticeDetailsUI::Refresh);
    // The arrows wrap by total, so it is brought up to date before a click can use it.
    Refresh();
    index = 0;
    ShowEntry(index);
}

void FunctionNoticeDetailsUI::OnPreClose() {
    FunctionNoticeMgr::Instance().onFunctionNoticeChangeAction.RemoveAll(this);
    BaseUI::OnPreClose();
}

void FunctionNoticeDetailsUI::Refresh() {
    const auto& list = FunctionNoticeMgr::Instance().FunctionNoticeList();
    if (list.empty() && IsVisible()) {
        SetVisible(false);
    }
    total = list.Count();
    // Once there is only one, the arrows stay hidden for good: the list never grows.
    if (total == 1) {
        leftButton->SetActive(false);
        rightButton->SetActive(false);
    }
}

void FunctionNoticeDetailsUI::ShowEntry(int entry) {
    const auto& list = FunctionNoticeMgr::Instance().FunctionNoticeList();
    // An empty list ends here even for entry 0, so the row access below stays in range.
    if (entry < 0 || entry >= list.Count()) {
        return;
    }
    const Ref<FunctionNoticeConfig>& row = list[entry];
    UILogicToolMgr::Instance().SetSpriteWithAtlasName(functionIconSprite, row->AtlasName, row->SpriteName);
    functionIconSprite->SetNaturalSize();
    functionConditionLabel->SetText(row->PromptText);
}

void FunctionNoticeDetailsUI::OnLeftClicked() {
    --index;
    // From 0 of 3 entries the index becomes -1 and wraps to 2. The upper test covers a list that
    // shrank while open: at index 4 with 3 left, 3 is out of range and also becomes 2.
    if (index < 0 || index >= total) {
        index = total - 1;
    }
    ShowEntry(index);
}

void FunctionNoticeDetailsUI::OnRightClicked() {
    ++index;
    // With 3 entries, 2 becomes 3 and wraps to 0.
    if (index >= total) {
        index = 0;
    }
    ShowEntry(index);
}

}  // namespace wm
