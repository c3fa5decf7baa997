/*
 * Opens the waiting window on any of three waiting events and closes it when the room moves on or
 * a replacement pet is selected.
 */
#include "battle/ui/fight_waiting_ui.h"

#include "battle/fight_mgr.h"

namespace wm {
namespace {

// The pointers lead into the waiting module's own events, so they are fetched anew for each use
// and not kept. Without the module the list is empty.
List<Event<>*> WaitingEvents() {
    const Ref<FightWaitingModule> waiting = FightMgr::Instance().GetFightModule<FightWaitingModule>();
    if (!waiting) {
        return {};
    }
    return {&waiting->OnWatingCommandAction, &waiting->OnWatingPerformanceFinishedAction,
            &waiting->OnWatingDeathChooseAction};
}

}  // namespace

WM_WINDOW(FightWaitingUI);

FightWaitingUI::FightWaitingUI() {
    FightMgr::Instance().OnSwitchRoomStateAction.Add(this, &FightWaitingUI::OnSwitchRoomStateAction);
    FightMgr::Instance().OnSelectDeathPetAction.Add(this, &FightWaitingUI::Close);
    for (Event<>* event : WaitingEvents()) {
        event->Add(this, &FightWaitingUI::Open);
    }
}

void FightWaitingUI::Release() {
    FightMgr::Instance().OnSwitchRoomStateAction.RemoveAll(this);
    FightMgr::Instance().OnSelectDeathPetAction.RemoveAll(this);
    for (Event<>* event : WaitingEvents()) {
        event->RemoveAll(this);
    }
    BaseUI::Release();
}

void FightWaitingUI::Close() {
    if (IsVisible()) {
        SetVisible(false);
    }
}

void FightWaitingUI::OnSwitchRoomStateAction(eFightRoomState state) {
    // The start state is the one switch that leaves an open window up.
    if (state != eFightRoomState::eFRS_Start) {
        Close();
    }
}

}  // namespace wm
