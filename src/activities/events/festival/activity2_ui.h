#pragma once

#include <cstdint>

#include "ui/framework/base_ui.h"

namespace MSG {
struct MsgFestivalPayGetRwdRes;
}

namespace wm {

enum class eActivityType : int;
class IActivityUIModule;
class Label;
class MainUIBackWidget;

/// One tab of the festival window: a reward type of a festival.
class Activity2TabWidet : public UIView {
public:
    Activity2TabWidet(Handle<Node> node, eActivityType type, std::uint32_t index,
                      Action<eActivityType, std::uint32_t> onTab);

    void SetTabName(const std::string& text);
    void SetSelected(bool selected);
    void SetRedSprite(bool shown);
    void SetVisable(bool visible) { parentGO->SetActive(visible); }

private:
    Handle<Node> selectedWidget;
    Handle<Node> unSelectedWidget;
    Handle<Label> selectLabel;
    Handle<Label> unselectLabel;
    Handle<Node> redSprite;
};

/// The festival's own window: a tab and a page for each reward type of each running festival, made from the
/// activity list. The main screen opens the script library's festival window instead.
class Activity2UI : public TBaseUI<Activity2UI> {
public:
    /// The festival types that the window serves.
    static const List<eActivityType>& Activity2ShowList();

    /// Opens the script library's festival window, or says that there is none.
    static void Show();

    void Init() override;
    void Release() override;

    void ShowUIByTabType(eActivityType type, std::uint32_t index);
    bool IsHaveRedPoint() const;
    List<Ref<IActivityUIModule>> GetActivityModule(eActivityType type) const;

protected:
    void OnInitUICtrl() override;
    void OnPreOpen() override;
    void OnAfterOpen() override;
    void OnPreClose() override;

private:
    /// The highest reward type of the festival's entries, or none when it shows nothing.
    static std::optional<std::uint32_t> PageCount(eActivityType type);

    void Refresh();
    void RefreshBody(eActivityType type, std::uint32_t last);
    void RefreshTabs(eActivityType type, std::uint32_t last);
    void ShowTabInfo(eActivityType type, std::uint32_t index);
    void updateRedSprite();
    void OnFestivalInfoUpdateAction();
    void OnGetFestivalRwdAction(Ref<MSG::MsgFestivalPayGetRwdRes> reply);

    Ref<MainUIBackWidget> backWidget;
    Handle<Node> tabTemplate;
    Handle<Node> tabGrid;
    Handle<Node> bodyParent;
    Handle<Node> exchangeTemplate;
    Handle<Node> festivalTemplate;
    OrderedMap<int, List<Ref<Activity2TabWidet>>> chatTabDict;
    OrderedMap<int, List<Ref<IActivityUIModule>>> activityUIModuleDict;

    int eTabType = 0;
    std::uint32_t tabIndex = 0;
};

}  // namespace wm
