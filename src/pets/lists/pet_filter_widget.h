#pragma once

#include <cstdint>
#include <utility>

#include "engine/base/list.h"
#include "engine/base/ordered_map.h"
#include "engine/base/ref.h"
#include "pets/pet_enums.h"
#include "ui/framework/ui_view.h"

namespace MSG {
struct MsgPetInfo;
}

namespace wm {

class Grid;
struct PetConfig;

enum class ePetFilterWidgetSortType : int {
    ePFWST_None = 0,
    ePFWST_Level = 1,
    ePFWST_Rank = 2,
    ePFWST_Star = 3,
    ePFWST_Degree = 4,
    ePFWST_FightPower = 5,
    ePFWST_Cnt = 5,
};

enum class ePetFilterWidgetSortOrder : int { ePFWSO_None = 0, ePFWSO_Asc = 1, ePFWSO_Desc = 2 };

struct PetFilterWidgetSortOrderTool {
    /// Descending from no order or ascending, ascending from descending.
    static ePetFilterWidgetSortOrder NextOrder(ePetFilterWidgetSortOrder order);
};

/// One key of the drop-down; its two sprites show the order it stands for. Binds nothing on a missing node.
class PetFilterWidgetSortButton : public UIView {
public:
    PetFilterWidgetSortButton(Handle<Node> node, ePetFilterWidgetSortType sortType,
                              Action<PetFilterWidgetSortButton*> onClick);

    ePetFilterWidgetSortType SortType() const { return sortType; }
    void SortType(ePetFilterWidgetSortType type) { sortType = type; }
    ePetFilterWidgetSortOrder SortOrder() const { return sortOrder; }
    void SortOrder(ePetFilterWidgetSortOrder order);

private:
    Handle<Node> descSprite;
    Handle<Node> ascSprite;
    ePetFilterWidgetSortType sortType;
    ePetFilterWidgetSortOrder sortOrder = ePetFilterWidgetSortOrder::ePFWSO_None;
    Action<PetFilterWidgetSortButton*> onClick;
};

/// The bar that sorts and filters a list of pets; its owner applies `Filter` and `Compare`. Layouts give the
/// list's node the style `pet_filter_bar`.
class PetFilterWidget : public UIView {
public:
    PetFilterWidget(Handle<Node> node, Action<> onSortChange, Action<> onFilterChange);

    /// Allows every type and rank again. The order stays.
    void Reset();

    ePetFilterWidgetSortType GetSortType() const { return sortType; }
    ePetFilterWidgetSortOrder GetSortOrder() const { return sortOrder; }
    void SetSortContainerVisible(bool visible) { ShowIfPresent("SortTitleLabel/Container", visible); }

    /// Where `Compare` puts a pet, smallest first: its key under the chosen sort, then its id, both turned
    /// round when descending; alike for every pet without an order. Long lists work it out once a pet.
    using SortKey = std::pair<std::uint32_t, std::uint64_t>;
    SortKey SortKeyOf(const Ref<MSG::MsgPetInfo>& pet) const;

    /// Negative when `lhs` comes first. Ids break ties.
    int Compare(const Ref<MSG::MsgPetInfo>& lhs, const Ref<MSG::MsgPetInfo>& rhs) const;
    bool Filter(const Ref<MSG::MsgPetInfo>& pet) const;
    bool Filter(const Ref<PetConfig>& species) const;

    /// The types and ranks that `Filter` lets through: under an equal choice a species filters alike. The
    /// classify window edits them in place, so a list that keeps results compares the choice each time.
    struct Choice {
        List<ePetAttributeType> types;
        List<ePetRank> ranks;

        bool operator==(const Choice&) const = default;
    };
    Choice GetChoice() const { return {*filterAttributeTypes, *filterPetRanks}; }
    bool HasChoice(const Choice& choice) const {
        return *filterAttributeTypes == choice.types && *filterPetRanks == choice.ranks;
    }

    /// Has the grid order its children by their pets in `TransformToPetInfoDict`; those without one first.
    /// Either value of `showSortAssert` gives the same order.
    void SetUIGridSortor(Handle<Grid> grid, bool showSortAssert);
    OrderedMap<Handle<Node>, Ref<MSG::MsgPetInfo>>& TransformToPetInfoDict() { return tfToPetInfoDict; }

private:
    /// With a button its key is chosen, a new key descending and the same key turned round; without one the
    /// key and order stay as set.
    void onSortButtonClick(PetFilterWidgetSortButton* button);
    void ChooseFilter();
    void RefreshSortControls();
    void RefreshFilterLabel();
    std::uint32_t KeyOf(const Ref<MSG::MsgPetInfo>& pet) const;

    ePetFilterWidgetSortType sortType = ePetFilterWidgetSortType::ePFWST_Level;
    ePetFilterWidgetSortOrder sortOrder = ePetFilterWidgetSortOrder::ePFWSO_Desc;
    List<Ref<PetFilterWidgetSortButton>> sortButtons;
    Ref<List<ePetAttributeType>> filterAttributeTypes;
    Ref<List<ePetRank>> filterPetRanks;
    OrderedMap<Handle<Node>, Ref<MSG::MsgPetInfo>> tfToPetInfoDict;
    Action<> onSortChange;
    Action<> onFilterChange;
};

}  // namespace wm
