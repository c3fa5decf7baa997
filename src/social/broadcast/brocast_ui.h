#pragma once

#include <string>

#include "ui/framework/base_ui.h"

namespace wm {

class Label;
class TweenPosition;

/// The marquee over the HUD: scrolls the broadcasts one at a time, with a short pause after each, and hides
/// when none is left.
class BrocastUI : public TBaseUI<BrocastUI> {
public:
    /// Scrolling units a second.
    static constexpr float kScrollSpeed = 87.5F;

    /// Where a text starts left of the strip's end, and how long the pause after it lasts.
    static constexpr float kStripLead = 300;
    static constexpr float kPauseSeconds = 0.5F;

    void Init() override;
    void Release() override;

    /// The HUD shows the marquee only while this holds.
    bool IsPlay();
    void PlayNext();

    /// The text on one line.
    static std::string getBrocastInfo(const std::string& text);

protected:
    void OnInitUICtrl() override;

private:
    void OnBrocastAction();
    void onfinishHandle();
    void AfterPause();

    // Made once, since a text ends at any time, also in a game at rest.
    const Action<> afterPause{this, &BrocastUI::AfterPause};
    Handle<Label> contentLabel;
    Handle<TweenPosition> tweenPosition;
    bool isPlay = false;
};

}  // namespace wm
