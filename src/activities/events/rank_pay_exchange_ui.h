#pragma once

#include <cstdint>
#include <memory>

#include "engine/base/list.h"
#include "engine/base/ref.h"
#include "pets/pet_container_pos.h"
#include "ui/framework/base_ui.h"

namespace wm {

class CommonBgWidget;
class Label;
class PayPetExchangeCurrencyConfig;
class PetGridItem;
class PvpLeagueSortContainer;
template <class TKey, class TValue>
class UIGridTemplate;

/// One pet chosen for the exchange.
struct RankPayExchangePetInfo {
    std::uint64_t PetObjId = 0;
    PetContainerPos PetPos;
    Ref<PayPetExchangeCurrencyConfig> Config;
};

/// The storage's pets that the exchange takes: not eggs, and of a species with an exchange row.
class RankPayExchangeAllPetContainer : public UIView {
public:
    RankPayExchangeAllPetContainer(Handle<Node> node, Action<PetGridItem&> onClickCell);
    ~RankPayExchangeAllPetContainer() override;

    void Refresh();
    /// Whether the window's choice holds the pet.
    static bool isSelectPet(std::uint64_t petId);

private:
    Handle<Label> sortLabel;
    std::unique_ptr<PvpLeagueSortContainer> sortContainer;
    Ref<UIGridTemplate<std::uint64_t, PetGridItem>> petGrid;
    Action<PetGridItem&> onClickCell;
};

/// Up to ten pets of the storage handed in for the pay rank's two currencies.
class RankPayExchangeUI : public TBaseUI<RankPayExchangeUI> {
public:
    static constexpr int kSlots = 10;

    RankPayExchangeUI();
    ~RankPayExchangeUI() override;

    bool IsSelect(std::uint64_t petId) const;
    const List<RankPayExchangePetInfo>& GetSelection() const { return selectPetInfoList; }

protected:
    void OnInitUICtrl() override;
    void OnPreOpen() override;
    void OnPreClose() override;

private:
    void OnClickListPet(PetGridItem& cell);
    void OnClickSlot(PetGridItem& cell);
    void RefreshSlots();
    void OnStorageSync();
    void OnExchange();

    List<RankPayExchangePetInfo> selectPetInfoList;
    List<Ref<PetGridItem>> exchangePetList;
    std::unique_ptr<CommonBgWidget> bgWidget;
    std::unique_ptr<RankPayExchangeAllPetContainer> allPetContainer;
    Handle<Label> silverLabel;
    Handle<Label> goldLabel;
};

}  // namespace wm
