#pragma once

#include <cstdint>

#include "engine/base/list.h"
#include "engine/base/ref.h"
#include "ui/framework/ui_view.h"

namespace MSG {
struct MsgPetInfo;
struct MsgRuneDataInfo;
}  // namespace MSG

namespace wm {

class Button;
class Label;
class RuneWidget;

/// The lock and discard switches of a rune. Both rest until the lock reply.
class RuneOperatorButtonGroup : public UIView {
public:
    explicit RuneOperatorButtonGroup(Handle<Node> node);

    void Refresh(std::uint64_t groupId, std::uint32_t index, const Ref<MSG::MsgRuneDataInfo>& rune);

private:
    void OnLock();
    void OnDiscard();

    Handle<Button> lockButton;
    Handle<Node> lockEnabledSprite;
    Handle<Button> discardButton;
    Handle<Node> discardEnabledSprite;
    std::uint64_t groupId = 0;
    std::uint32_t runIndex = 0;
    Ref<MSG::MsgRuneDataInfo> runeData;
};

/// What the two rune panels share: the rune and its stats. Touching around the panel hides it.
class BaseRuneHandleContainer : public UIView {
public:
    explicit BaseRuneHandleContainer(Handle<Node> node);
    virtual ~BaseRuneHandleContainer() = default;

    /// Tells the pet window on every call.
    void SetVisible(bool visible);
    bool IsVisible() const { return parentGO->ActiveSelf(); }
    virtual void Clear();
    virtual void RefreshUI(std::uint32_t index, const Ref<MSG::MsgRuneDataInfo>& rune);

protected:
    Ref<RuneWidget> runeWidget;
    Handle<Label> nameLabel;
    Handle<Label> mainStatsLabel;
    Handle<Node> prefixStatsLabel;
    List<Handle<Label>> subStatsLabelList;
    std::uint32_t runeIndex = 0;
    Ref<MSG::MsgRuneDataInfo> runeDataInfo;
};

/// A rune on the pet: power up, take off, lock.
class EquipRuneHandleContainer : public BaseRuneHandleContainer {
public:
    explicit EquipRuneHandleContainer(Handle<Node> node);

    /// The index is the slot less one.
    void ShowUI(const Ref<MSG::MsgPetInfo>& pet, std::uint32_t index, const Ref<MSG::MsgRuneDataInfo>& rune);
    /// After a lock reply: the rune as the pet now wears it.
    void Refresh();
    void OnSystemFunctionUpdateAction();

private:
    void OnReinforce();
    void OnUnEquip();
    void SendTakeOff();
    bool IsBagFull() const;

    Handle<Node> reinforceButton;
    Ref<RuneOperatorButtonGroup> operatorButtonGroup;
    Ref<MSG::MsgPetInfo> msgPetInfo;
};

/// A rune in the bag: equip, power up, exchange, turn to dust, lock.
class BagRuneHandleContainer : public BaseRuneHandleContainer {
public:
    explicit BagRuneHandleContainer(Handle<Node> node);

    void ShowUI(std::uint32_t index, const Ref<MSG::MsgRuneDataInfo>& rune);
    /// After a lock reply; hides the panel when the rune has left the bag.
    void Refresh();
    void OnSystemFunctionUpdateAction();

    /// The slot of the rune last sent to be equipped.
    std::uint32_t LastRunePos() const { return lastRunePos; }

private:
    void OnEquip();
    void OnSale();
    void OnReinforce();
    void OnExchange();

    Handle<Node> equipButton;
    Handle<Node> reinforceButton;
    Handle<Node> converButton;
    Ref<RuneOperatorButtonGroup> operatorButtonGroup;
    std::uint32_t lastRunePos = 0;
};

}  // namespace wm
