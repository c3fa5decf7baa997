#pragma once

#include <cstdint>

#include "engine/base/list.h"
#include "pets/pet_enums.h"
#include "ui/framework/base_ui.h"

namespace MSG {
struct MsgPetTrainItemChangeRes;
}

namespace wm {

class Label;
class RewardItemWidget;
class SandbagItemWidget;
struct ItemConfig;

/// Swaps training items of another elemental type for one the pet needs, one for one, for diamonds.
class SandbagConvertUI : public TBaseUI<SandbagConvertUI> {
public:
    static constexpr int kTargetCount = 5;

    /// The targets are the trained pet's items; the action runs after every close.
    void Show(ePetRank rank, const List<std::uint32_t>& itemIds, Action<> onClose);

protected:
    void OnInitUICtrl() override;
    void OnPreOpen() override;
    void OnPreClose() override;
    void OnAfterClose() override;

private:
    void selectSandbag(std::uint32_t id);
    void OpenPicker();
    void ChangeCount(int step);
    void SetMaxCount();
    void refreshFromToItem();
    void refreshCountContainer();
    void OnConvert();
    void onItemChange();
    std::uint32_t Held() const;

    Ref<RewardItemWidget> fromItemWidget;
    Handle<Label> fromItemNameLabel;
    Ref<RewardItemWidget> toItemWidget;
    Handle<Label> toItemNameLabel;
    List<Ref<SandbagItemWidget>> sandbagItemWidgets;
    Handle<Label> countLabel;
    Handle<Label> diamondLabel;
    Action<> onCloseAction;
    ePetRank petRank{};
    std::uint32_t fromItemId = 0;
    Ref<ItemConfig> fromCfg;
    std::uint32_t toItemId = 0;
    Ref<ItemConfig> toCfg;
    int count = 0;
    std::uint32_t costDiamond = 0;
};

}  // namespace wm
