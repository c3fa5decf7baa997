/*
 * Listens for changes to the pets, the items and the runes, and compares the new count with a
 * limit. At or above the limit, a message box is requested with an action that takes the player to
 * the window where room can be made. Init subscribes to the three managers, and Release undoes it
 * under the same owner pointer. No record of earlier warnings is kept; the counts are read afresh
 * at each event.
 */
#include "items/res_full_warn_mgr.h"

#include "config/msg_cfg_tool.h"
#include "items/bag/bag_ui.h"
#include "items/item_mgr.h"
#include "pets/info/pet_new_ui.h"
#include "pets/pet_mgr.h"
#include "pets/storage/pet_computer_container.h"
#include "runes/rune_mgr.h"
#include "ui/boxes/message_box_ui.h"

namespace wm {
namespace {

// This one is the room left, while the two below are counts already held.
constexpr int kFewFreePetSlots = 20;
constexpr int kManyItemKinds = 1480;
constexpr int kManyRunes = 580;

/// The box waits its turn among the main scene's pop-ups.
void Warn(std::string_view key, Action<> makeRoom) {
    MessageBoxUI::Instance().ShowMsgBoxUI(eMessageBoxType::eMBT_Ok, MsgCfgTool::GetMsgByMsgId(key),
                                          std::move(makeRoom), nullptr, false);
}

int RuneCount() {
    return static_cast<int>(RuneMgr::Instance().GetTotalNumber());
}

}  // namespace

WM_GAME_MODULE(ResFullWarnMgr);

void ResFullWarnMgr::Init() {
    PetMgr::Instance().OnBagPetInfoSyncAction.Add(this, &ResFullWarnMgr::OnBagPetInfoSyncAction);
    ItemMgr::Instance().OnItemSyncAction.Add(this, &ResFullWarnMgr::OnItemSyncAction);
    // The event passes a number that the check has no use for, so the lambda drops it; giving
    // `this` as the owner lets RemoveAll find the lambda again.
    RuneMgr::Instance().OnRuneUpdateAction.Add(this, [this](std::uint32_t) { OnRuneUpdateAction(); });
}

void ResFullWarnMgr::Release() {
    PetMgr::Instance().OnBagPetInfoSyncAction.RemoveAll(this);
    ItemMgr::Instance().OnItemSyncAction.RemoveAll(this);
    RuneMgr::Instance().OnRuneUpdateAction.RemoveAll(this);
}

void ResFullWarnMgr::OnBagPetInfoSyncAction() {
    const PetMgr& pets = PetMgr::Instance();
    // Widened to 64 bits so that a capacity under 20 gives a negative limit instead of wrapping
    // round. With 300 slots the warning starts at 280 pets.
    if (pets.GetBagAllPetInfo().Count() >= std::int64_t{pets.GetBagCapacity()} - kFewFreePetSlots) {
        Warn("PetContainerIsNearFull", [] {
            PetNewUI::Instance().ShowUIByTabType(ePetUITabType::ePUITT_BaseInfo);
            // The storage is opened only if the pet window has its container by now.
            if (const Ref<PetComputerContainer> storage = PetNewUI::Instance().GetComputerContainer()) {
                storage->SetVisible(true, false);
            }
        });
    }
}

void ResFullWarnMgr::OnItemSyncAction() {
    // Entries are counted, not pieces: a stack of 500 of one item adds 1.
    if (ItemMgr::Instance().GetAllItemInfo().Count() >= kManyItemKinds) {
        Warn("ItemContainerIsNearFull",
             [] { BagUI::Instance().ShowUIByTabType(eBagUITabType::eBUITT_Item); });
    }
}

void ResFullWarnMgr::OnRuneUpdateAction() {
    if (RuneCount() >= kManyRunes) {
        // Only when that window is not open already: the pet window keeps whatever page the player is on.
        Warn("RuneContainerIsNearFull", [] {
            if (!PetNewUI::Instance().IsVisible()) {
                PetNewUI::Instance().ShowUIByTabType(ePetUITabType::ePUITT_Rune);
            }
        });
    }
}

}  // namespace wm
