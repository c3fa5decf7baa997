/*
 * Keeps the sort key, sort order and filter choice of a pet list and shows them on its bar. Clicks
 * change this state, redraw the controls and then call the owner, who reorders or filters its list
 * by asking back through Compare, SortKeyOf and Filter. The filter lists are shared with the
 * classify window, which edits them in place. The constructor ends with Reset, since the lists do
 * not exist before it.
 */
#include "pets/lists/pet_filter_widget.h"

#include <array>

#include "config/msg_cfg_tool.h"
#include "engine/base/format.h"
#include "engine/gui/label.h"
#include "engine/gui/layout/grid.h"
#include "pets/lists/pet_attr_classify_ui.h"
#include "pets/stats/pet_math.h"
#include "pets/tables/pet_config.h"
#include "pets/tables/pet_myth_config.h"
#include "protocol/pets/pet_info.pb.h"

namespace wm {
namespace {

using enum ePetFilterWidgetSortType;
using enum ePetFilterWidgetSortOrder;

/// By sort type, from 1.
constexpr std::array kSortNames = {"PetFilterWidget_2", "PetRarity3", "PetFilterWidget_4",
                                   "PetFilterWidget_5", "Achievement_Tab_35"};

std::string SortButtonPath(int number) {
    return Format("SortTitleLabel/Container/SortButton{0}", number);
}

std::string SortLabelText(ePetFilterWidgetSortType type, ePetFilterWidgetSortOrder order) {
    // Types count from 1 and names from 0, so type 5 reads index 4. For type 0 the unsigned
    // subtraction wraps to the largest value, which fails the size test and gives an empty name.
    const auto index = static_cast<std::size_t>(type) - 1;
    const std::string name = index < kSortNames.size() ? MsgCfgTool::GetMessage(kSortNames.at(index)) : "";
    const char* arrow = "";
    if (order == ePFWSO_Desc) {
        arrow = "↓";
    } else if (order == ePFWSO_Asc) {
        arrow = "↑";
    }
    return name + arrow;
}

Ref<PetConfig> SpeciesOf(const Ref<MSG::MsgPetInfo>& pet) {
    return PetConfigMgr::Instance().GetConfig(static_cast<int>(pet->petCfgId));
}

// A myth stands above the other species of the top rank.
std::uint32_t RankKey(const Ref<PetConfig>& species) {
    // A pet whose species has no row gets 0, the lowest key.
    if (!species) {
        return 0;
    }
    const bool isMyth = species->Rank == ePetRank::ePR_Orange && PetMythTool::IsMyth(species);
    // The extra 1 goes only to the top rank, so a raised key cannot collide with that of a higher
    // rank.
    return static_cast<std::uint32_t>(species->Rank) + (isMyth ? 1 : 0);
}

}  // namespace

ePetFilterWidgetSortOrder PetFilterWidgetSortOrderTool::NextOrder(ePetFilterWidgetSortOrder order) {
    return order == ePFWSO_Desc ? ePFWSO_Asc : ePFWSO_Desc;
}

PetFilterWidgetSortButton::PetFilterWidgetSortButton(Handle<Node> node, ePetFilterWidgetSortType sortType,
                                                     Action<PetFilterWidgetSortButton*> onClick)
    : UIView(std::move(node)), sortType(sortType), onClick(std::move(onClick)) {
    if (!parentGO) {
        return;
    }
    descSprite = BindNode("ButtonSprite1");
    ascSprite = BindNode("ButtonSprite2");
    OnClick({}, [this] { this->onClick(this); });
}

// The order is stored even where the sprites are missing, as the next click derives its order from
// it. With no order both sprites are off.
void PetFilterWidgetSortButton::SortOrder(ePetFilterWidgetSortOrder order) {
    sortOrder = order;
    if (descSprite) {
        descSprite->SetActive(order == ePFWSO_Desc);
    }
    if (ascSprite) {
        ascSprite->SetActive(order == ePFWSO_Asc);
    }
}

PetFilterWidget::PetFilterWidget(Handle<Node> node, Action<> onSortChange, Action<> onFilterChange)
    : UIView(node), onSortChange(std::move(onSortChange)), onFilterChange(std::move(onFilterChange)) {
    for (int number = 1; number <= static_cast<int>(ePFWST_Cnt); ++number) {
        sortButtons.push_back(MakeRef<PetFilterWidgetSortButton>(
            parentGO->Find(SortButtonPath(number)), static_cast<ePetFilterWidgetSortType>(number),
            Action<PetFilterWidgetSortButton*>{this, &PetFilterWidget::onSortButtonClick}));
    }
    OnClick("SortButton", [this] {
        // The order is turned here because a call without a button keeps key and order as they
        // stand.
        sortOrder = PetFilterWidgetSortOrderTool::NextOrder(sortOrder);
        onSortButtonClick(nullptr);
    });
    OnClick("SortTitleLabel/Container/TitleButton1", [this] { SetSortContainerVisible(false); });
    OnClick("SortTitleLabel/SortButton", [this] { SetSortContainerVisible(true); });
    // Without a filter callback the classify button stays unbound and RefreshFilterLabel does
    // nothing. The member is tested, since the parameter has been moved from.
    if (this->onFilterChange) {
        OnClick("ClassifyLabel/SortButton", [this] { ChooseFilter(); });
    }
    Reset();
}

// Makes new lists instead of refilling the old ones, and calls neither of the owner's callbacks.
void PetFilterWidget::Reset() {
    filterAttributeTypes = MakeRef<List<ePetAttributeType>>(PetAttrClassifyUI::GetAllPetAttributeTypes());
    filterPetRanks = MakeRef<List<ePetRank>>(PetAttrClassifyUI::GetAllPetRanks());
    RefreshSortControls();
    RefreshFilterLabel();
}

void PetFilterWidget::onSortButtonClick(PetFilterWidgetSortButton* button) {
    if (button) {
        sortType = button->SortType();
        // Buttons other than the chosen one hold no order, so a new key starts descending.
        // Clicking the chosen key again turns descending into ascending and back.
        sortOrder = PetFilterWidgetSortOrderTool::NextOrder(button->SortOrder());
    }
    RefreshSortControls();
    onSortChange();
}

void PetFilterWidget::ChooseFilter() {
    // Ticks reach Filter at once through the shared lists, but the label and the owner follow only
    // on confirmation.
    const auto onConfirmed = [this] {
        RefreshFilterLabel();
        onFilterChange();
    };
    PetAttrClassifyUI::Instance().Show(filterAttributeTypes, filterPetRanks, {this, onConfirmed});
}

void PetFilterWidget::RefreshSortControls() {
    for (const Ref<PetFilterWidgetSortButton>& button : sortButtons) {
        // Clearing the order of the other buttons is what makes their next click start descending.
        button->SortOrder(button->SortType() == sortType ? sortOrder : ePFWSO_None);
    }
    Bind<Label>("SortTitleLabel/SortButton/SortLabel")->SetText(SortLabelText(sortType, sortOrder));
    SetSortContainerVisible(false);
}

void PetFilterWidget::RefreshFilterLabel() {
    if (!onFilterChange) {
        return;
    }
    // Comparing counts is enough as long as the lists hold no value twice, which they keep to by
    // starting complete and changing with the marks.
    const bool allowsAll =
        filterAttributeTypes->Count() == PetAttrClassifyUI::GetAllPetAttributeTypes().Count() &&
        filterPetRanks->Count() == PetAttrClassifyUI::GetAllPetRanks().Count();
    Bind<Label>("ClassifyLabel/SortButton/SortLabel")
        ->SetText(MsgCfgTool::GetMessage(allowsAll ? "PetFilterWidget_7" : "PetFilterWidget_8"));
}

std::uint32_t PetFilterWidget::KeyOf(const Ref<MSG::MsgPetInfo>& pet) const {
    switch (sortType) {
        case ePFWST_Rank:
            return RankKey(SpeciesOf(pet));
        case ePFWST_Star:
            return pet->star;
        case ePFWST_Degree:
            return pet->degree;
        case ePFWST_FightPower:
            return PetMath::GetPetFightPower(pet);
        // Level serves both as its own key and as the fallback for a type without a case.
        default:
            return pet->level;
    }
}

PetFilterWidget::SortKey PetFilterWidget::SortKeyOf(const Ref<MSG::MsgPetInfo>& pet) const {
    switch (sortOrder) {
        case ePFWSO_None:
            return {};
        case ePFWSO_Asc:
            return {KeyOf(pet), pet->petObjId};
        default:
            // Flipping all bits of an unsigned number reverses its order: levels 5 and 3 become
            // 4294967290 and 4294967292, so 5 comes first. It also holds for 0, which becomes the
            // largest key, whereas negation would leave it the smallest.
            return {~KeyOf(pet), ~pet->petObjId};
    }
}

int PetFilterWidget::Compare(const Ref<MSG::MsgPetInfo>& lhs, const Ref<MSG::MsgPetInfo>& rhs) const {
    // Pairs compare by key first and by id only on a tie. Two pets of level 10 with ids 7 and 9
    // stand as 7, 9 ascending and 9, 7 descending.
    const auto order = SortKeyOf(lhs) <=> SortKeyOf(rhs);
    return order < 0 ? -1 : (order > 0 ? 1 : 0);
}

void PetFilterWidget::SetUIGridSortor(Handle<Grid> grid, bool /*showSortAssert*/) {
    // The key, order and pets are read at each comparison, so a later sort change needs no new
    // sorter, only another reposition of the grid.
    const auto compare = [this](Handle<Node> first, Handle<Node> second) {
        const Ref<MSG::MsgPetInfo> lhs = tfToPetInfoDict.Get(first);
        const Ref<MSG::MsgPetInfo> rhs = tfToPetInfoDict.Get(second);
        // A node without a pet against one with a pet gives 0 - 1 = -1 and goes first; two without
        // give 0.
        return lhs && rhs ? Compare(lhs, rhs) : (lhs ? 1 : 0) - (rhs ? 1 : 0);
    };
    grid->sorting = Grid::Sorting::Custom;
    grid->onCustomSort = {this, compare};
    grid->RequestReposition();
}

bool PetFilterWidget::Filter(const Ref<MSG::MsgPetInfo>& pet) const {
    return Filter(SpeciesOf(pet));
}

bool PetFilterWidget::Filter(const Ref<PetConfig>& species) const {
    // Rank and type must both pass, but one ticked type is enough for a species with several. A
    // missing species or an empty list lets nothing through.
    return species && filterPetRanks->Contains(species->Rank) &&
           species->Type.Any([this](ePetAttributeType type) { return filterAttributeTypes->Contains(type); });
}

}  // namespace wm
