#pragma once

#include "ui/framework/base_ui.h"

namespace wm {

class Label;

/// The player's place in the login queue, and a guess at the wait.
class LineUpUI : public TBaseUI<LineUpUI> {
public:
    void Init() override;
    void Release() override;
    void Run() override;

protected:
    void OnInitUICtrl() override;

private:
    void OnWait(std::uint32_t position);

    Handle<Label> lineUpNumnerLabel;
    Handle<Label> timeNumberLabel;

    /// The seconds that were left at `signTime`.
    double estimatedTime = 0;
    double signTime = 0;
};

}  // namespace wm
