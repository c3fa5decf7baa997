/*
 * Runs queued states one after another. Execute polls the current state, and once that reports
 * true, Next takes the front of the queue and ChangeState enters it.
 */
#include "core/state_mechine.h"

namespace wm {

void IState::Enter(StateMechine& machine) {
    stateMechine = &machine;
    isFinish = false;
    OnEnter();
}

void StateMechine::RegisterState(Ref<IState> newState) {
    Enqueue(stateQueue.Count(), std::move(newState));
}

// Goes ahead of the waiting states but does not interrupt the running one.
void StateMechine::InsertState(Ref<IState> newState) {
    Enqueue(0, std::move(newState));
}

void StateMechine::Enqueue(int position, Ref<IState> newState) {
    if (!newState) {
        return;
    }
    stateQueue.Insert(position, std::move(newState));
    // An idle machine starts the new state right away instead of at the next Execute.
    if (!state) {
        Next();
    }
}

// Hooks are called through copies of the reference, since a hook may clear the machine.
void StateMechine::Execute() {
    if (const Ref<IState> current = state; current && current->Execute()) {
        Next();
    }
}

void StateMechine::Next() {
    if (stateQueue.empty()) {
        state = nullptr;
    } else {
        ChangeState(stateQueue.RemoveAt(0));
    }
}

void StateMechine::ChangeState(Ref<IState> newState) {
    if (!newState) {
        throw Error("could not change the state to nil");
    }
    if (const Ref<IState> current = state) {
        current->Exit();
    }
    // Set before Enter, so that a state registered from within OnEnter queues up instead of
    // starting at once.
    state = newState;
    newState->Enter(*this);
}

void StateMechine::Clear() {
    stateQueue.clear();
    state = nullptr;
}

}  // namespace wm
