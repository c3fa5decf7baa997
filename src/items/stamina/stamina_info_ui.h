#pragma once

#include <cstdint>

#include "core/time_mgr.h"
#include "ui/framework/base_ui.h"

namespace wm {

class Label;
struct CharacterConfig;

/// A stamina pool at one moment.
struct StaminaState {
    std::uint32_t value = 0;
    std::uint32_t most = 0;
    std::uint32_t secondsToNext = 0;
    std::uint32_t boughtToday = 0;
};

/// The labels of the pop-ups that tell how a pool regenerates.
class StaminaInfoWidget : public UIView {
public:
    /// `interval` is the level table's column of seconds for a point, and `fullKey` the text of a full pool.
    StaminaInfoWidget(Handle<Node> container, std::uint32_t CharacterConfig::* interval, std::string fullKey);

    void Refresh(const StaminaState& pool);

private:
    void ShowTimes(std::string toNext, std::string toFull, Color color);

    std::uint32_t CharacterConfig::* interval;
    std::string fullKey;
    Handle<Label> buyCntLabel;
    Handle<Label> nextPointLabel;
    Handle<Label> recoverLabel;
    Handle<Label> recoverIntervalLabel;
};

/// Such a pop-up. While it is open it follows the clock.
template <class Window>
class TStaminaInfoUI : public TBaseUI<Window>, public ITimeModule {
public:
    void Show() { this->SetVisible(true); }

    void OnTimeEvent(eTimeEventType eTET) override {
        if (eTET == eTimeEventType::eTET_Second) {
            Refresh();
        }
    }

protected:
    virtual void Refresh() = 0;

    void OnPreOpen() override {
        BaseUI::OnPreOpen();
        TimeMgr::Instance().RegisterTimeModule(this);
        Refresh();
    }

    void OnPreClose() override { TimeMgr::Instance().UnRegisterTimeModule(this); }

    Ref<StaminaInfoWidget> info;
};

}  // namespace wm
