/*
 * Runs the marquee as a chain: PlayNext takes a record and starts the tween, the tween's end
 * starts a pause, and AfterPause calls PlayNext again until BrocastMgr has nothing left and the
 * strip hides. A live sync starts the chain if the strip is hidden; otherwise the running chain
 * picks the new record up.
 */
#include "social/broadcast/brocast_ui.h"

#include <algorithm>
#include <cmath>

#include "core/co_delegator.h"
#include "engine/gui/label.h"
#include "engine/tween/transform_tweens.h"
#include "protocol/activity/broadcast.pb.h"
#include "social/broadcast/brocast_mgr.h"

namespace wm {

WM_WINDOW(BrocastUI);

void BrocastUI::Init() {
    TBaseUI::Init();
    BrocastMgr::Instance().OnBrocastAction.Add(this, &BrocastUI::OnBrocastAction);
}

void BrocastUI::Release() {
    TBaseUI::Release();
    BrocastMgr::Instance().OnBrocastAction.Remove(this, &BrocastUI::OnBrocastAction);
}

void BrocastUI::OnInitUICtrl() {
    TBaseUI::OnInitUICtrl();
    contentLabel = Bind<Label>("Container/Panel/ContentLabel");
    tweenPosition = Bind<TweenPosition>("Container/Panel/ContentLabel");
    if (tweenPosition) {
        tweenPosition->SetOnFinished({this, &BrocastUI::onfinishHandle});
    }
}

bool BrocastUI::IsPlay() {
    return IsVisible() || BrocastMgr::Instance().IsHaveBrocastInfo();
}

std::string BrocastUI::getBrocastInfo(const std::string& text) {
    std::string line = text;
    std::erase(line, '\n');
    return line;
}

void BrocastUI::OnBrocastAction() {
    if (!IsVisible()) {
        PlayNext();
    }
}

void BrocastUI::PlayNext() {
    // The flag stays set through the pause, so a call in that time cannot cut it short.
    if (isPlay) {
        return;
    }
    // A record leaves the queue only once there is a strip to show it on.
    if (!CheckLoadResource()) {
        return;
    }
    const Ref<MSG::MsgBrocastInfo> next = BrocastMgr::Instance().GetNextShowBrocastInfo();
    if (!next) {
        SetVisible(false);
        return;
    }
    contentLabel->SetText(getBrocastInfo(next->brocastInfo));
    const float width = std::round(contentLabel->Size().x);
    tweenPosition->to = Vec3(-kStripLead - width, 0, 0);
    // Distance over speed keeps the pace equal for all texts: a width of 400 runs to x = -700 in
    // 700 / 87.5 = 8 seconds.
    tweenPosition->duration = (kStripLead + width) / kScrollSpeed;
    tweenPosition->ResetToBeginning();
    tweenPosition->PlayForward();
    SetVisible(true);
    isPlay = true;
}

void BrocastUI::onfinishHandle() {
    CoDelegator::DelaySecondsAction(kPauseSeconds, afterPause);
}

void BrocastUI::AfterPause() {
    // Must come before PlayNext, which would otherwise return at once.
    isPlay = false;
    PlayNext();
}

}  // namespace wm
