#pragma once

#include <cstdint>

#include "engine/base/list.h"
#include "engine/base/task.h"
#include "ui/framework/base_ui.h"

namespace MSG {
struct MsgOpenGameADInfo;
}

namespace wm {

class Button;

/// One page of the advert window, and its button to the feature it shows.
class OpenGameADContainer : public UIView {
public:
    OpenGameADContainer(Handle<Node> node, std::uint32_t index, Action<> closeWindow);

    void SetVisible(bool visible) { parentGO->SetActive(visible); }
    std::uint32_t GetIndex() const { return index; }
    void Refresh(const Ref<MSG::MsgOpenGameADInfo>& advert);

private:
    void onOpenFuncClicked();

    Handle<Button> openFuncButton;
    Ref<MSG::MsgOpenGameADInfo> msgADInfo;
    std::uint32_t index;
    Action<> closeWindow;
};

/// The adverts of the game, one page each.
class OpenGameADUI : public TBaseUI<OpenGameADUI> {
public:
    /// Opens on the advert's page; nothing when it names no page.
    void ShowUI(const Ref<MSG::MsgOpenGameADInfo>& advert);

    /// The adverts of the last push, one after another, each in its turn among the world's pop-ups and after
    /// the windows that greet an entry into the world. Following one to its feature ends the series.
    static void ShowNextAd();

protected:
    void OnInitUICtrl() override;
    void OnPreOpen() override;
    void OnAfterClose() override;

private:
    /// False when the advert names no page.
    bool ShowPage(const Ref<MSG::MsgOpenGameADInfo>& advert);
    void FollowAd();
    bool ShowQueuedAd();
    Task QueueAfterGreetings();

    Ref<OpenGameADContainer> getGameADContainer(std::uint32_t index) const;

    List<Ref<OpenGameADContainer>> openAdPageContainerList;
    bool isAdFollowed = false;
    bool isAdQueued = false;
    TaskHandle queueing;
};

}  // namespace wm
