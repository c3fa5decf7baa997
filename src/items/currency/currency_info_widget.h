#pragma once

#include <string>

#include "items/currency/currency_type.h"
#include "ui/framework/ui_view.h"

namespace wm {

class Label;

/// The counters of the currency bar.
enum class eCurrencyUIContianerType : int {
    eUICT_None,
    eUICT_Fatigue,
    eUICT_Power,
    eUICT_Gold,
    eUICT_Diamond,
    eUICT_ArenaStorePoint,
    eUICT_PvpStorePoint,
    eUICT_PvpTicket,
    eUICT_FestivalPointRMB,
    eUICT_FestivalPointFree,
    eUICT_CrossLeaguePoint,
    eUICT_ConsortiaCoin,
    eUICT_ConsortiaTechPoint,
    eUICT_LotteryStorePoint,
    eUICT_WarToken,
    eUICT_Stylish,
};

/// One counter: a number, and buttons that lead to where it is explained or bought.
class CurrencyInfoWidget : public UIView {
public:
    /// `currency` is the balance that it shows, if it shows one.
    CurrencyInfoWidget(Handle<Node> node, eCurrencyUIContianerType containerType, eCurrencyType currency);

    eCurrencyType Currency() const { return currency; }
    void SetVisible(bool visible);
    void SetAddButtonVisible(bool visible);
    void Refresh();

private:
    std::string NumberText() const;
    void onContainerButtonClicked();
    void ShowTicketInfo() const;
    void onAddButtonClicked();
    void OpenPurchase();

    eCurrencyUIContianerType containerType;
    eCurrencyType currency;
    Handle<Label> numberLabel;
    Handle<Button> addButton;
};

}  // namespace wm
