/*
 * Shows adverts one at a time, each on the page its index names. A push leads to ShowNextAd, which
 * starts a task that waits for the greetings and then queues the window with the world's pop-ups.
 * When the window's turn comes, OnPreOpen takes the next advert that has a page. Closing it queues
 * the following one, unless the player went to the feature, which isAdFollowed records.
 */
#include "activities/window/open_game_ad_ui.h"

#include <utility>

#include "activities/activity_type.h"
#include "activities/events/festival/activity2_ui.h"
#include "activities/store/store_category_type.h"
#include "activities/store/store_ui.h"
#include "activities/window/activity_ui.h"
#include "activities/window/open_game_ad_mgr.h"
#include "app/game_process_mgr.h"
#include "app/shows/enter_game_open_ui_mgr.h"
#include "core/co_delegator.h"
#include "engine/base/format.h"
#include "engine/gui/controls/button.h"
#include "protocol/activity/open_ad.pb.h"
#include "ui/hud/hud_actions.h"
#include "ui/hud/main_scene_open_ui_mgr.h"
#include "ui/ui_logic_tool_mgr.h"

namespace wm {
namespace {

constexpr std::uint32_t kPageCount = 5;

void OpenFeature(const MSG::MsgOpenGameADInfo& advert) {
    switch (advert.type) {
        case 1:
            StoreUI::Instance().ShowUIByCategoryType(static_cast<eStoreCategoryType>(advert.param1));
            break;
        case 2:
            Activity2UI::Show();
            break;
        case 3:
            ActivityUI::Instance().ShowUIByTabType(static_cast<eActivityType>(advert.param1));
            break;
        case 4:
            HudActions::OpenWindow("LotteryEggUI");
            break;
        default:
            break;
    }
}

// An advert followed to its feature would open it under the greeting that came next.
bool AreGreetingsOver() {
    return GameProcessMgr::Instance().IsEnterWorld() && EnterGameOpenUIMgr::Instance().IsHandleFinished();
}

}  // namespace

OpenGameADContainer::OpenGameADContainer(Handle<Node> node, std::uint32_t index, Action<> closeWindow)
    : UIView(std::move(node)), index(index), closeWindow(std::move(closeWindow)) {
    openFuncButton = Bind<Button>("OpenFuncButton");
    if (openFuncButton) {
        // Without the select sound: the feature's window has its own.
        openFuncButton->onClick.Clear();
        openFuncButton->onClick.Add(this, &OpenGameADContainer::onOpenFuncClicked);
    }
}

void OpenGameADContainer::Refresh(const Ref<MSG::MsgOpenGameADInfo>& advert) {
    if (!advert) {
        return;
    }
    msgADInfo = advert;
    openFuncButton->GetNode()->SetActive(advert->isShowButton);
    SetVisible(true);
}

void OpenGameADContainer::onOpenFuncClicked() {
    if (!msgADInfo) {
        return;
    }
    // Held in a local, so that the advert stays alive and unchanged whatever closing does to this
    // page.
    const Ref<MSG::MsgOpenGameADInfo> advert = msgADInfo;
    // Closed first, so that the feature opens after this window has been told to go; the callback
    // also marks the advert as followed.
    closeWindow();
    OpenFeature(*advert);
}

WM_WINDOW(OpenGameADUI);

void OpenGameADUI::OnInitUICtrl() {
    TBaseUI::OnInitUICtrl();
    openAdPageContainerList.clear();
    // Counted from 1, because both the node names, ADPage1 to ADPage5, and the index of an advert
    // are matched against this number.
    for (std::uint32_t index = 1; index <= kPageCount; ++index) {
        openAdPageContainerList.push_back(MakeRef<OpenGameADContainer>(BindNode(Format("ADPage{0}", index)),
                                                                       index, [this] { FollowAd(); }));
    }
    CloseOnClick("BlurContainer/BlurButton");
}

Ref<OpenGameADContainer> OpenGameADUI::getGameADContainer(std::uint32_t index) const {
    return openAdPageContainerList.Find(
        [&](const Ref<OpenGameADContainer>& page) { return page->GetIndex() == index; });
}

void OpenGameADUI::ShowUI(const Ref<MSG::MsgOpenGameADInfo>& advert) {
    if (ShowPage(advert)) {
        SetVisible(true);
    }
}

void OpenGameADUI::ShowNextAd() {
    if (!OpenGameADMgr::Instance().IsHaveAdHandle()) {
        return;
    }
    OpenGameADUI& window = Instance();
    // While a task is held, a further push starts no second one, which would queue the window
    // twice.
    if (!window.queueing) {
        window.queueing = CoDelegator::Coroutine(window.QueueAfterGreetings(), &window);
    }
}

Task OpenGameADUI::QueueAfterGreetings() {
    co_await Until(&AreGreetingsOver);
    // A disconnect meanwhile forgets the adverts.
    if (OpenGameADMgr::Instance().IsHaveAdHandle()) {
        // Tells OnPreOpen to draw from the manager; an opening through ShowUI has its page already
        // and leaves the flag false.
        isAdQueued = true;
        MainSceneOpenUIMgr::Instance().OpenUI(this);
    }
}

void OpenGameADUI::OnPreOpen() {
    TBaseUI::OnPreOpen();
    // The flag is cleared as it is read, so a later opening through ShowUI does not use up a
    // waiting advert.
    if (std::exchange(isAdQueued, false) && !ShowQueuedAd()) {
        // Every advert left named no page.
        CoDelegator::DelayFrameAction({this, [this] { SetVisible(false); }});
    }
}

// Taken only now, at the advert's turn, so that the queue stays whole until then.
bool OpenGameADUI::ShowQueuedAd() {
    OpenGameADMgr& adverts = OpenGameADMgr::Instance();
    // Adverts without a page are used up on the way: if the next two have index 7 and 2, the first
    // finds none of the five pages and the second is shown.
    while (adverts.IsHaveAdHandle()) {
        if (ShowPage(adverts.GetCurAdInfo())) {
            return true;
        }
    }
    return false;
}

bool OpenGameADUI::ShowPage(const Ref<MSG::MsgOpenGameADInfo>& advert) {
    if (!CheckLoadResource() || !advert) {
        return false;
    }
    // All pages are hidden before the lookup, so an advert that names no page leaves none showing.
    for (const Ref<OpenGameADContainer>& page : openAdPageContainerList) {
        page->SetVisible(false);
    }
    const Ref<OpenGameADContainer> page = getGameADContainer(advert->index);
    if (!page) {
        return false;
    }
    page->Refresh(advert);
    return true;
}

void OpenGameADUI::FollowAd() {
    // Set before closing, because OnAfterClose reads it to decide whether the series goes on.
    isAdFollowed = true;
    SetVisible(false);
}

void OpenGameADUI::OnAfterClose() {
    TBaseUI::OnAfterClose();
    // The queue lets go of this window only once its close has ended.
    if (!std::exchange(isAdFollowed, false)) {
        // The chain ends by itself, as ShowNextAd returns at once when no advert is left.
        CoDelegator::DelayFrameAction({this, [] { ShowNextAd(); }});
    }
}

}  // namespace wm
