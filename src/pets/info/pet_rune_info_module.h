/*
 * Declares the rune page as an IPetInfoModule: the public overrides take a pet record and the
 * window's open, close and clear steps, while the private handlers take slot clicks, rune changes
 * and server replies. Both sides work on the same widgets and on the current rune type, which are
 * kept as members between calls. The widget classes are only forward declared, so code that calls
 * into them needs their own headers.
 */
#pragma once

#include <cstdint>
#include <string>

#include "engine/base/list.h"
#include "engine/base/ordered_map.h"
#include "pets/info/pet_info_module.h"
#include "runes/rune_enums.h"

namespace MSG {
struct MsgRuneDataInfo;
struct MsgRuneEquipRes;
struct MsgRuneLockRes;
}  // namespace MSG

namespace wm {

class BagRuneButtonWidget;
class BagRuneHandleContainer;
class EquipRuneHandleContainer;
class EquipRuneWidget;
class Label;
class RuneBagItemWidget;
class RuneSuitInfoContainer;
template <class TKey, class TValue>
class UIGridTemplate;

/// The rune page of the pet window: the pet's six slots and what its runes add, and beside them the rune bag,
/// first by type and then the runes of one type.
class PetRuneInfoModule : public IPetInfoModule {
public:
    explicit PetRuneInfoModule(Handle<Node> node);
    // Defined out of line, so that the Ref members are released in a source file where the
    // forward-declared widget types can be complete.
    ~PetRuneInfoModule() override;

    void Refresh(const Ref<MSG::MsgPetInfo>& pet) override;
    bool IsHaveRedPoint() const override;
    void OnSystemFunctionUpdateAction() override;
    void Clear() override;
    void OnPreOpen() override;
    void OnPreClose() override;

    // These two getters hand out references to the members themselves, so a result is valid only
    // as long as the module lives; copy the Ref to hold the container longer.
    const Ref<EquipRuneHandleContainer>& GetEquipRuneHandleContainer() const { return equipHandleContainer; }
    const Ref<BagRuneHandleContainer>& GetBagRuneHandleContainer() const { return bagHandleContainer; }

    /// The type buttons, or else the runes of the chosen type.
    void ShowBagContainer(bool isShowBag);

private:
    struct StatLine {
        Handle<Label> from;
        Handle<Label> to;
    };

    void showRuneContainer(eRuneTypeDef type, bool isReposition);
    void suitAddListHandle();
    void ListFillers(int runeCount, int cellCount);
    void OnSlotClicked(std::uint32_t slot, const Ref<MSG::MsgRuneDataInfo>& rune);
    void onRuneUpdateAction(std::uint32_t bagIndex);
    void onRuneRemoveAction(std::uint32_t bagIndex);
    // The two reply handlers take their Ref by value, so the message stays alive for the whole
    // handler even if the sender lets go of it.
    void onRuneLockResAction(Ref<MSG::MsgRuneLockRes> reply);
    void onRuneEquip(Ref<MSG::MsgRuneEquipRes> reply);
    void OpenChangeWindow();

    Handle<Node> bagContainerGO;
    Handle<Node> runeContainerGO;
    Handle<Node> equipContainerGO;
    Handle<Node> numericContainer;
    Handle<Node> topContainer;
    List<StatLine> attrLabels;
    OrderedMap<std::uint32_t, Ref<EquipRuneWidget>> runeWidgetDict;
    List<Handle<Label>> suitAddLabelList;
    Handle<Label> numberLabel;
    List<Ref<BagRuneButtonWidget>> bagRuneButtonList;
    Ref<UIGridTemplate<std::string, RuneBagItemWidget>> runeWidgetGrid;
    Handle<Label> suitNumberLabel;
    Handle<Label> suitAddLabel;
    Ref<EquipRuneHandleContainer> equipHandleContainer;
    Ref<BagRuneHandleContainer> bagHandleContainer;
    Ref<RuneSuitInfoContainer> runeSuitInfoContainer;
    Handle<Node> changeButton;
    // No type is chosen until one is assigned.
    eRuneTypeDef runeType = eRuneTypeDef::eRDT_None;
};

}  // namespace wm
