#pragma once

#include <cstdint>
#include <string>

#include "engine/base/callback.h"
#include "engine/base/list.h"
#include "pets/pet_enums.h"
#include "ui/framework/list_cell.h"
#include "ui/widgets/sort_button_chooser.h"

namespace MSG {
struct MsgPetInfo;
}  // namespace MSG

namespace wm {

class Label;
class PetIconWidget;
template <class TKey, class TValue>
class UIGridTemplate;

/// What the storage list sorts by; 1 keeps the storage's own order.
enum class eHatchSelectPetSortType : int { eHSPST_None = 1, eHSPST_Level = 2, eHSPST_Star = 3 };

using HatchPetSelectAction = Action<ePetContainerType, std::uint32_t, Ref<MSG::MsgPetInfo>>;

/// One slot of the team row.
class HatchSelectPetTeamWidget : public UIView {
public:
    HatchSelectPetTeamWidget(Handle<Node> node, HatchPetSelectAction onSelect);

    void Refresh(std::uint32_t slot, const Ref<MSG::MsgPetInfo>& pet);
    void Clear();
    void SetSelected(bool selected);
    void Click();
    std::uint32_t GetIndex() const { return index; }

private:
    Ref<PetIconWidget> petIconWidget;
    Handle<Node> selectedSprite;
    Handle<Node> lockSprite;
    Ref<MSG::MsgPetInfo> msgPetInfo;
    std::uint32_t index = 0;
    HatchPetSelectAction onSelect;
};

/// One cell of the storage list, named by its sort key.
class HatchSelectPetComputerGridItem : public IGridItemValue {
public:
    /// A cell without a pet sorts after every pet.
    static constexpr const char* kEmptyName = "9999999999";

    void Init(Handle<Node> node) override;

    void Refresh(const Ref<MSG::MsgPetInfo>& pet, std::uint32_t slot, eHatchSelectPetSortType sortType,
                 HatchPetSelectAction onSelect);
    void Empty();
    void SetCheck(bool checked);
    std::uint32_t GetIndex() const { return index; }

    /// Ten digits, so that text order is the order of the key; levels and stars out of range are clamped.
    static std::string SortName(const MSG::MsgPetInfo& pet, eHatchSelectPetSortType sortType);

private:
    Ref<PetIconWidget> petIconWidget;
    Handle<Node> markSprite;
    Handle<Node> lockSprite;
    Ref<MSG::MsgPetInfo> msgPetInfo;
    std::uint32_t index = 0;
    HatchPetSelectAction onSelect;
};

/// The drop-down of the three sorts, at the level order to begin with.
class HatchSelectPetSortContainer : public SortDropDown<eHatchSelectPetSortType> {
public:
    HatchSelectPetSortContainer(Handle<Node> node, Action<eHatchSelectPetSortType> onSortAction)
        : SortButtonChooser(std::move(node), std::move(onSortAction), eHatchSelectPetSortType::eHSPST_Level) {
    }
};

/// The storage's pets, eggs left out, with at least twenty cells.
class HatchSelectPetComputerContainer : public UIView {
public:
    static constexpr int kLeastCells = 20;

    HatchSelectPetComputerContainer(Handle<Node> node, HatchPetSelectAction onSelect);

    void Refresh();
    void Clear();
    void MarkSelected(std::uint32_t slot, bool inStorage);
    int GetCellCount() const;

private:
    void AddFillers();

    Handle<Label> sortLabel;
    Ref<HatchSelectPetSortContainer> sortContainer;
    Ref<UIGridTemplate<std::uint64_t, HatchSelectPetComputerGridItem>> allPetItemGrid;
    HatchPetSelectAction onSelect;
};

}  // namespace wm
