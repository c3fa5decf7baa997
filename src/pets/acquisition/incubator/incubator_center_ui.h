#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "core/time_mgr.h"
#include "engine/base/callback.h"
#include "ui/framework/base_ui.h"

namespace wm {

class Label;
class Sprite;

enum class IncubatorStateType : int { eIST_None = 0, eIST_Lock = 1, eIST_Free = 2, eIST_Incubation = 3 };

/// Seconds left until a server time, and their text as hours, minutes and seconds.
class IncubatorTime {
public:
    static std::uint32_t LeftSeconds(std::uint32_t endTime);
    static std::string Text(std::uint32_t seconds);
};

/// One of the six incubator slots.
class IncubatorItemWidget : public UIView, public ITimeModule {
public:
    using SlotAction = Action<int>;

    IncubatorItemWidget(Handle<Node> node, int index, SlotAction onEgg, SlotAction onAdd, SlotAction onLock);

    /// 3 incubates until `endTime`, 2 is free, any other value locked.
    void Refresh(int stateType, std::uint32_t endTime);
    void Clear();
    int GetIncubatorIndex() const { return incubatorIndex; }
    IncubatorStateType GetState() const { return curStateType; }
    void SetVisable(bool visible) { parentGO->SetActive(visible); }
    void OnTimeEvent(eTimeEventType eTET) override;

private:
    void Enter(IncubatorStateType state);

    int incubatorIndex;
    IncubatorStateType curStateType = IncubatorStateType::eIST_None;
    std::uint32_t incubatorLeftTime = 0;
    Handle<Sprite> stateSprite;
    Handle<Node> eggButton;
    Handle<Node> addButton;
    Handle<Node> lockButton;
    Handle<Label> timeLabel;
};

/// The centre page: six slots, and the banner of the boost that runs.
class IncubatorCenterContainer : public UIView, public ITimeModule {
public:
    static constexpr int kSlots = 6;
    static constexpr std::uint32_t kTemperateSeconds = 20;
    static constexpr std::uint32_t kIntelligenceSeconds = 5;

    explicit IncubatorCenterContainer(Handle<Node> node);

    void Refresh();
    void SetVisable(bool visible) { parentGO->SetActive(visible); }
    void OnTimeEvent(eTimeEventType eTET) override;

private:
    void UpdateBanners();

    std::array<Ref<IncubatorItemWidget>, kSlots> slots;
    Handle<Node> temperateBanner;
    Handle<Label> temperateLabel;
    Handle<Node> intelligenceBanner;
    Handle<Label> intelligenceLabel;
    std::uint32_t temperateLeftTime = 0;
    std::uint32_t intelligenceLeftTime = 0;
};

/// The page that sells the two boosts.
class SpeedIcubatorContainer : public UIView, public ITimeModule {
public:
    static constexpr std::uint32_t kItem1Seconds = 20;
    static constexpr std::uint32_t kItem2Seconds = 5;

    explicit SpeedIcubatorContainer(Handle<Node> node);

    void Refresh();
    void SetVisable(bool visible) { parentGO->SetActive(visible); }
    void OnTimeEvent(eTimeEventType eTET) override;

private:
    struct Item {
        Handle<Label> priceLabel;
        Handle<Node> boughtMark;
        Handle<Label> timeLabel;
    };

    void UpdateItems();

    std::array<Item, 2> items;
    std::uint32_t item1LeftTime = 0;
    std::uint32_t item2LeftTime = 0;
};

/// The incubator centre. No server feeds it: each opening shows free slots and two boosts that run out.
class PetIncubatorCenterUI : public TBaseUI<PetIncubatorCenterUI> {
public:
    void EnterIncubatorCenterUI();
    void EnterSpeedIncubatorUI();

protected:
    void OnInitUICtrl() override;
    void OnPreOpen() override;
    void OnPreClose() override;

private:
    Ref<IncubatorCenterContainer> centerContainer;
    Ref<SpeedIcubatorContainer> speedContainer;
};

}  // namespace wm
