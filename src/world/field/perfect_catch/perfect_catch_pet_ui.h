#pragma once

#include <array>
#include <cstdint>

#include "config/item_enums.h"
#include "config/status_config.h"
#include "ui/framework/base_ui.h"
#include "ui/framework/ui_view.h"

namespace wm {

class Label;
class MainUIBackWidget;
class RewardItemWidget;
struct ItemConfig;

/// What one slot of the perfect catch accepts.
struct PerfectCatchSlotKind {
    eItemType itemType{};
    eStatusType statusType{};

    /// 0 takes any, for the shiny and nature kinds.
    std::uint32_t expiredParam = 0;
};

/// One slot: an add button, the chosen item's icon and name, and a red dot while the bag has a fitting item.
class PerfectCatchPetItemSelectWidget : public UIView {
public:
    PerfectCatchPetItemSelectWidget(Handle<Node> container, std::string_view addButton, std::string_view icon,
                                    std::string_view nameLabel, std::string_view redDot,
                                    PerfectCatchSlotKind kind);

    bool IsExpectantItem(const Ref<ItemConfig>& item) const;
    void Clear();
    void SetItem(const Ref<ItemConfig>& item);
    bool HasItem() const;
    std::uint32_t GetItemConfigId() const { return configId; }
    bool IsRedDotShown() const;

private:
    void OnAdd();
    bool IsInert() const { return !redSprite; }

    Handle<Node> addButton;
    Ref<RewardItemWidget> rewardItemWidget;
    Handle<Label> nameLabel;
    Handle<Node> redSprite;
    std::string originName;
    PerfectCatchSlotKind kind;
    std::uint32_t configId = 0;
};

/// Three pictures that take turns every three seconds.
class PerfectCatchPetFlashContainer : public UIView {
public:
    static constexpr float FLASH_TIME = 3;
    static constexpr int kPictures = 3;

    explicit PerfectCatchPetFlashContainer(Handle<Node> node);

    void Reset();
    void Run(float deltaTime);
    int GetIndex() const { return cureentIndex; }

private:
    void Refresh();

    int cureentIndex = 0;
    float explasedTime = 0;
};

/// A honey and up to eight flutes, set out to lure a wild pet with the qualities the player chooses.
class PerfectCatchPetUI : public TBaseUI<PerfectCatchPetUI> {
public:
    static constexpr int kFlutes = 8;

    /// Opens the window with the item in the first slot that takes it.
    void ShowByItemConfig(const Ref<ItemConfig>& item);

    void Run() override;

    const Ref<PerfectCatchPetItemSelectWidget>& GetHoneySlot() const { return honeySelectWidget; }
    const Ref<PerfectCatchPetItemSelectWidget>& GetFluteSlot(int index) const {
        return fluteSelectWidgets[index];
    }

protected:
    void OnInitUICtrl() override;
    void OnPreOpen() override;
    void OnAfterOpen() override;
    void OnPreClose() override;

private:
    void Catch() const;
    void Place(const Ref<ItemConfig>& item);

    Ref<MainUIBackWidget> backWidget;
    Ref<PerfectCatchPetFlashContainer> flashContainer;
    Ref<PerfectCatchPetItemSelectWidget> honeySelectWidget;
    std::array<Ref<PerfectCatchPetItemSelectWidget>, kFlutes> fluteSelectWidgets;

    // Applied after the opening has cleared every slot.
    Ref<ItemConfig> pendingItem;
};

}  // namespace wm
