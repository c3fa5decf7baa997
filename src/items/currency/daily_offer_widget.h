#pragma once

#include <cstdint>

#include "ui/framework/ui_view.h"

namespace wm {

class Label;
struct VipConfig;

/// The numbers in a window that sells something for diamonds a few times a day.
class DailyOfferWidget : public UIView {
public:
    DailyOfferWidget(Handle<Node> window, std::string_view yieldLabelPath);

    void SetCount(std::uint32_t count, std::uint32_t allowed);

    /// A price that the player cannot pay is red.
    void SetOffer(std::uint32_t price, std::uint32_t yield);

private:
    Handle<Label> leftCntLabel;
    Handle<Label> costDiamondLabel;
    Handle<Label> yieldLabel;
};

/// The rules that those windows share.
namespace DailyOffer {

/// A column of the VIP table.
using Allowance = std::uint32_t VipConfig::*;

/// At the player's VIP level; 0 without a row.
std::uint32_t Allowed(Allowance allowance);

std::uint32_t Left(std::uint32_t allowed, std::uint32_t made);

/// Says so when there are too few.
bool CheckDiamonds(std::uint32_t price);

/// Offers a higher VIP level, or else shows the hint.
void ReportUsedUp(Allowance allowance, std::string_view hintKey, Action<> onUpgrade);

}  // namespace DailyOffer

}  // namespace wm
