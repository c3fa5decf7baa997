#pragma once

#include <utility>

#include "ui/framework/base_ui.h"

namespace wm {

/// Opens the window now, or when its turn comes among the pop-ups of the world.
void OpenOrQueue(BaseUI& window, bool immediatelyOpen);

/// The base of the windows that present rewards, and tell their caller when they close.
template <class T>
class RewardPopup : public TBaseUI<T> {
public:
    static constexpr int kOpenPriority = 200;

    int GetOpenPrority() override { return kOpenPriority; }

protected:
    /// An earlier action that has not run yet is dropped.
    void onHandleOpen(bool immediatelyOpen, Action<> onFinished) {
        onFinishedAction = std::move(onFinished);
        OpenOrQueue(*this, immediatelyOpen);
    }

    void OnPreClose() override {
        BaseUI::OnPreClose();
        std::exchange(onFinishedAction, nullptr)();
    }

private:
    Action<> onFinishedAction;
};

}  // namespace wm
