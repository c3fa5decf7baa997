/*
 * Declares the kinds of top icon and the container that owns one icon object per kind. The objects
 * last as long as the container: updates change their visibility and place but do not make them
 * anew.
 */
#pragma once

#include <span>

#include "engine/base/ordered_map.h"
#include "items/currency/currency_type.h"
#include "ui/hud/folding_rows.h"
#include "ui/hud/icons/hud_icon.h"

namespace wm {

// The numbers follow the rows: mail stands alone, the hundreds are the middle row and the two
// hundreds the lower one. The tables decide where an icon goes, not the number.
enum class eMainTopIconItemType : int {
    eMTIIT_Mail = 1,
    eMTIIT_Charge = 100,
    eMTIIT_FirstCharge,
    eMTIIT_AtyGiftBag,
    eMTIIT_Welfare,
    eMTIIT_Activity,
    eMTIIT_ShinyPetCome,
    eMTIIT_Festival,
    eMTIIT_LuckyCat,
    eMTIIT_NewerRecruit,
    eMTIIT_Share,
    eMTIIT_Store = 200,
    eMTIIT_OpenRankAty,
    eMTIIT_OpenServ,
    eMTIIT_WarToken,
    eMTIIT_Rank,
    eMTIIT_LotteryEgg,
    eMTIIT_LuckWheel,
    eMTIIT_LeaguePwd,
    eMTIIT_LeagueLotto,
    eMTIIT_Stylish,
    eMTITI_PerfectCatch,
    eMTIIT_Strengthen,
    eMTIIT_Bike,
};

using MainTopIconItem = HudIcon;

/// The mail icon, and two rows of offers and events that one button folds away.
class MainTopIconContainer : public HudPart {
public:
    explicit MainTopIconContainer(Handle<Node> node);

    bool IsExpand() const { return rows.IsExpand(); }
    // Each kind above has a table entry, so hidden icons can be fetched too.
    Ref<MainTopIconItem> GetIconItem(eMainTopIconItemType kind) const { return iconItemDict.Get(kind); }

    /// While the rows are folded, their button shows their red points.
    void UpdateRedPoint();
    void OnSystemFunctionUpdateAction();

private:
    using Row = std::span<const HudIconRule<eMainTopIconItemType>>;

    void AddIcons(const std::string& folder, Row row);
    // Returns the result of lining the row up, which decides whether the fold button is needed.
    bool ShowRow(Row row, float firstX);
    void OnHideShowClick();
    void ShowFoldState();
    void OnCurrencyChangeAction(eCurrencyType currency);
    void UpdateLotteryEggRedPoint();

    OrderedMap<eMainTopIconItemType, Ref<MainTopIconItem>> iconItemDict;
    FoldingRows rows;
    Handle<Node> hideShowButton;
    Handle<Node> hideShowSprite;
    Handle<Node> redPointSprite;
};

}  // namespace wm
