#pragma once

#include "engine/base/ordered_map.h"
#include "engine/gui/widget.h"
#include "items/currency/currency_info_widget.h"
#include "ui/framework/base_ui.h"
#include "ui/hud/currency_ui_type.h"

namespace wm {

class Anchor;
struct AnchorTarget;

/// The counters at the top of the screen: a part of the HUD, which full-screen windows borrow.
class CurrencyUI : public TBaseUI<CurrencyUI> {
public:
    std::string ResourceName() override;
    void Init() override;
    void Release() override;

    /// Gold, diamonds and the two counters of `kind`, which stay chosen when the bar is hidden.
    void ShowUIByOtherUI(bool show, eCurrencyUIType kind = eCurrencyUIType::eCUIT_Normal);

    /// The HUD leaves the bar alone meanwhile.
    bool IsOpenByOtherUI() const { return isOpenByOtherUI; }

    /// At the right of the screen's top edge; beside the HUD's mail button.
    void SetRightPosition();
    void SetMiddlePosition();

protected:
    void OnInitUICtrl() override;
    void OnPreOpen() override;
    void OnAfterOpen() override;

private:
    void Place(const AnchorTarget& target, Pivot side, Vec2 offset, float x);
    void ShowOnly(const List<eCurrencyUIContianerType>& counters);
    void Refresh(eCurrencyUIContianerType counter);
    void RefreshStamina();
    void OnCurrencyChange(eCurrencyType currency);

    OrderedMap<eCurrencyUIContianerType, Ref<CurrencyInfoWidget>> currencyInfoWidgetDict;
    Handle<Node> container;
    bool isOpenByOtherUI = false;
    Handle<Anchor> anchor;

    /// The HUD's mail button, which the bar keeps beside in the main scene.
    Handle<Node> mainIcon;
};

}  // namespace wm
