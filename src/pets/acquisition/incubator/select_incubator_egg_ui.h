#pragma once

#include <cstdint>
#include <string>

#include "engine/base/callback.h"
#include "engine/base/list.h"
#include "pets/pet_container_pos.h"
#include "ui/framework/base_ui.h"
#include "ui/framework/list_cell.h"
#include "ui/framework/ui_view.h"
#include "ui/widgets/sort_button_chooser.h"

namespace MSG {
struct MsgPetInfo;
}  // namespace MSG

namespace wm {

class Label;
class PetIconWidget;
template <class TKey, class TValue>
class UIGridTemplate;

enum class eSelectIncubatorEggSortType : int { eSIEST_None = 1, eSIEST_Level = 2, eSIEST_Star = 3 };

/// One egg of the choice.
class IncubatorEggGridItem : public IGridItemValue {
public:
    void Init(Handle<Node> node) override;
    void Clear() override;

    void Refresh(const Ref<MSG::MsgPetInfo>& egg, PetContainerPos position,
                 eSelectIncubatorEggSortType sortType, Action<IncubatorEggGridItem&> onSelect);
    void SetCheck(bool checked);
    bool IsCheck() const;
    const Ref<MSG::MsgPetInfo>& GetMsgPetInfo() const { return msgPetInfo; }

    /// Ten digits, so that text order is the order of the key; levels and stars out of range are clamped.
    static std::string SortName(const MSG::MsgPetInfo& egg, eSelectIncubatorEggSortType sortType);

private:
    Ref<PetIconWidget> petIconWidget;
    Handle<Node> checkSprite;
    Ref<MSG::MsgPetInfo> msgPetInfo;
    PetContainerPos position;
    Action<IncubatorEggGridItem&> onSelect;
};

/// The bar of sort buttons under the sort label.
class SelectIncubatorEggSortContainer : public SortButtonChooser<eSelectIncubatorEggSortType> {
public:
    SelectIncubatorEggSortContainer(Handle<Node> node, Action<eSelectIncubatorEggSortType> onSort)
        : SortButtonChooser(std::move(node), std::move(onSort), eSelectIncubatorEggSortType::eSIEST_Level) {}
};

/// Choosing eggs of the team and the storage for the incubators. Confirming writes the choice to the log.
class SelectIncubatorEggUI : public TBaseUI<SelectIncubatorEggUI> {
public:
    static constexpr int kLeastCells = 20;

    void Refresh();
    int GetCellCount() const;
    const List<Ref<IncubatorEggGridItem>>& GetChoice() const { return selectEggList; }

protected:
    void OnInitUICtrl() override;
    void OnPreOpen() override;
    void OnPreClose() override;

private:
    void OnCellClick(IncubatorEggGridItem& cell);
    void Confirm();

    Handle<Label> sortLabel;
    Ref<SelectIncubatorEggSortContainer> sortBar;
    Ref<UIGridTemplate<std::uint64_t, IncubatorEggGridItem>> eggGrid;
    List<Ref<IncubatorEggGridItem>> selectEggList;
};

}  // namespace wm
