#pragma once

#include "engine/base/list.h"
#include "social/social_tabs.h"
#include "ui/framework/base_ui.h"
#include "ui/framework/ui_view.h"

namespace wm {

class MainUIBackWidget;

using FriendTabWidget = SocialTab;

enum class eFriendTabType : int {
    eFTT_Main = 1,
    eFTT_Find = 2,
    eFTT_Apply = 3,
    eFTT_BlackList = 4,
};

/// The friend window's four tabs, "TabButton1" to "TabButton4".
class FriendTabContainer : public SocialTabStrip {
public:
    static constexpr int kTabCount = 4;

    FriendTabContainer(Handle<Node> node, Action<int> onShow)
        : SocialTabStrip(std::move(node), kTabCount, std::move(onShow)) {}

    Ref<FriendTabWidget> GetFriendTabWidget(eFriendTabType tab) const {
        return GetTab(static_cast<int>(tab));
    }
    eFriendTabType GetChatTabType() const { return static_cast<eFriendTabType>(GetTabType()); }
};

/// One page of the friend window. Its open hook runs before its node shows.
class IFriendUIModule : public UIView {
public:
    /// The strength with which a page's list springs back to its start.
    static constexpr float kSpringStrength = 50;

    explicit IFriendUIModule(Handle<Node> node) : UIView(std::move(node)) {}

    virtual void Refresh(bool /*reposition*/) {}
    virtual bool IsHaveRedPoint() const { return false; }
    virtual void OnPreOpen() {}
    virtual void OnPreClose() {}

    void SetVisible(bool visible);
    bool IsVisible() const { return parentGO->ActiveSelf(); }
};

/// Friends, the search, the applications and the blacklist, in four tabs. Preloaded, so that the tabs' and
/// the HUD's red points follow the server while it is closed.
class FriendUI : public TBaseUI<FriendUI> {
public:
    std::string ResourceName() override;
    void Init() override;
    void Release() override;

    /// Opens on that tab, or switches to it when open.
    void ShowUIByTabType(eFriendTabType tab);

    /// Loads the layout first if need be, since the pages decide.
    bool IsHaveRedPoint();

    /// Empty before the layout is loaded.
    template <class T>
    Ref<T> GetFriendModule() const {
        for (const Ref<IFriendUIModule>& page : friendUIModuleDict) {
            if (const Ref<T> typed = page.As<T>()) {
                return typed;
            }
        }
        return nullptr;
    }

protected:
    void OnInitUICtrl() override;
    void OnPreOpen() override;
    void OnAfterOpen() override;
    void OnPreClose() override;

private:
    void ShowTab(int tab);

    /// Closes every page, then opens that one.
    template <class T>
    void ShowFriendModule() {
        ShowFriendModule(GetFriendModule<T>());
    }
    void ShowFriendModule(const Ref<IFriendUIModule>& shown);
    void updateRedSprite();
    void SubscribeRedPoints(bool subscribe);
    void prepareFriendRows();

    Ref<MainUIBackWidget> backWidget;
    Ref<FriendTabContainer> tabContainer;

    /// By tab.
    List<Ref<IFriendUIModule>> friendUIModuleDict;
    eFriendTabType tabType = eFriendTabType::eFTT_Main;
};

}  // namespace wm
