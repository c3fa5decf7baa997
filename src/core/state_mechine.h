#pragma once

#include "engine/base/handle.h"
#include "engine/base/list.h"
#include "engine/base/ref.h"

namespace wm {

class StateMechine;

/// One step of a `StateMechine`.
class IState : public Tracked {
public:
    void Enter(StateMechine& machine);
    void Exit() { OnExit(); }
    bool Execute() { return OnExecute(); }
    void Finish() { OnFinish(); }

protected:
    virtual void OnEnter() = 0;
    virtual void OnExit() {}

    /// Asked once a poll whether the state is done.
    virtual bool OnExecute() { return isFinish; }
    virtual void OnFinish() { isFinish = true; }

    Handle<StateMechine> stateMechine;
    bool isFinish = false;
};

/// Runs a queue of states one after another. The state that finishes last is not exited.
class StateMechine : public Tracked {
public:
    /// Both enter the state at once when the machine is idle; `InsertState` puts it first in the queue.
    void RegisterState(Ref<IState> newState);
    void InsertState(Ref<IState> newState);

    /// Polls the current state, and moves on when that is done.
    void Execute();
    void Next();
    void ChangeState(Ref<IState> newState);

    /// Drops the queue and the current state, without exiting it.
    void Clear();

private:
    void Enqueue(int position, Ref<IState> newState);

    Ref<IState> state;
    List<Ref<IState>> stateQueue;
};

}  // namespace wm
