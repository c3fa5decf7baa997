#pragma once

#include <cstdint>

#include "engine/base/list.h"
#include "engine/base/ordered_map.h"
#include "ui/framework/base_ui.h"
#include "ui/framework/list_cell.h"
#include "ui/framework/ui_multi_row_wrap_content_template.h"

namespace MSG {
struct MsgPetInfo;
struct MsgPetTrainPetExchangeItemRes;
}  // namespace MSG

namespace wm {

class IPetNewConvertContainer;
class Label;
class PetFilterWidget;
class PetIconWidget;
class PetNewConvertBatchContainer;
class PetNewConvertSingleContainer;

/// One pet of the conversion list, with its marked and forbidden signs. A forbidden pet stays tappable, so
/// that the player learns why.
class PetNewConvertPetWrapWidget : public IMRWContentValue {
public:
    explicit PetNewConvertPetWrapWidget(Action<Ref<MSG::MsgPetInfo>> onSelectAction)
        : onSelectAction(std::move(onSelectAction)) {}

    void Init(Handle<Node> node) override;
    void Clear() override;
    void Refresh(const Ref<MSG::MsgPetInfo>& pet, bool isSelected, bool forbid);

    bool IsForbid() const { return isForbid; }
    const Ref<MSG::MsgPetInfo>& GetPetInfo() const { return petInfo; }

private:
    Ref<PetIconWidget> petIconWidget;
    Handle<Node> selectedSprite;
    Handle<Node> forbidSprite;
    Ref<MSG::MsgPetInfo> petInfo;
    Action<Ref<MSG::MsgPetInfo>> onSelectAction;
    bool isForbid = true;
};

/// Gives up marked pets for training items. Opened for one item from its sources (only the pets that turn
/// into it), or from the storage for any pets, with a tally of what they yield. The server decides the yield.
class PetNewConvertUI : public TBaseUI<PetNewConvertUI> {
public:
    using PetIds = List<std::uint64_t>;

    static constexpr std::uint32_t kCellCount = 30;

    void Show(std::uint32_t itemId);
    void ShowBatch();

    const PetIds& SelectedPetObjIds() const { return selectedPetObjIds; }
    void ClearSelection() { selectedPetObjIds.clear(); }

    /// Repositioning reads the collection again and goes back to the top.
    void Refresh(bool isReposition);

    /// Every listed pet that may be marked, also those scrolled out of view.
    void SelectAll();

    /// The listed pets, by position.
    const OrderedMap<std::uint32_t, Ref<MSG::MsgPetInfo>>& GetPetDict() const { return petDict; }

protected:
    void OnInitUICtrl() override;
    void OnPreOpen() override;
    void OnPreClose() override;

private:
    using PetList = UIMultiRowWrapContentTemplate<std::uint32_t, PetNewConvertPetWrapWidget>;

    IPetNewConvertContainer& ActiveContainer() const;
    bool IsForbid(const Ref<MSG::MsgPetInfo>& pet) const;
    void wrapInitFunc(int key, int entry);
    void onSelectAction(Ref<MSG::MsgPetInfo> pet);
    void OnExchangeRes(Ref<MSG::MsgPetTrainPetExchangeItemRes> reply);
    void Clear();

    Ref<PetList> petWrapContent;
    Handle<Label> titleLabel;
    Handle<Label> emptyTipLabel;
    Ref<PetNewConvertSingleContainer> singleContainer;
    Ref<PetNewConvertBatchContainer> batchContainer;
    List<Ref<MSG::MsgPetInfo>> allPetInfos;
    PetIds selectedPetObjIds;
    OrderedMap<std::uint32_t, Ref<MSG::MsgPetInfo>> petDict;
    Ref<PetFilterWidget> petFilterWidget;
};

}  // namespace wm
