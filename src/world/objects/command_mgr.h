#pragma once

#include <string_view>

#include "engine/base/handle.h"
#include "engine/base/list.h"
#include "engine/base/text.h"

namespace wm {

/// Something that an object does over several frames.
template <class T>
class ICommandBase {
public:
    explicit ICommandBase(Handle<T> sceneObject) : sceneObject(std::move(sceneObject)) {}
    virtual ~ICommandBase() = default;

    virtual void Start() {}

    /// True once it has finished.
    virtual bool Run() { return true; }
    virtual void End() {}
    virtual void Cancel() {}

    bool started = false;

protected:
    Handle<T> sceneObject;
};

/// An object's commands, which run one after the other. Attacks and moves are known by their class names.
template <class T>
class ICommandMgr {
public:
    using Command = Ref<ICommandBase<T>>;

    explicit ICommandMgr(Handle<T> baseObject) : baseObject(std::move(baseObject)) {}

    Command Current() const { return HasCommand() ? cmdList.front() : nullptr; }
    bool HasCommand() const { return !cmdList.empty(); }
    void Push(Command command) { cmdList.push_back(std::move(command)); }
    void PushFront(Command command) { cmdList.Insert(0, std::move(command)); }

    void Run() {
        const Command command = Current();
        if (!command) {
            return;
        }
        if (!command->started) {
            command->Start();
            command->started = true;
        }
        if (command->Run()) {
            command->End();
            cmdList.Remove(command);
        }
    }

    /// Only a walk cuts off a running attack, and a walk that replaces a walk does not stop the model.
    void Clear(bool walk) {
        const Command head = Current();
        if (head && head->started) {
            if (!walk && Is(*head, "Attack")) {
                cmdList.resize(1);
                return;
            }
            if (!walk || !Is(*head, "Move")) {
                head->Cancel();
            }
        }
        cmdList.clear();
    }

    /// Cancels the attacks, but leaves them in the queue.
    void ClearAttack() {
        for (const Command command : cmdList) {
            if (Is(*command, "Attack")) {
                command->Cancel();
            }
        }
    }

    const Handle<T> baseObject;

private:
    static bool Is(const ICommandBase<T>& command, std::string_view kind) {
        return Contains(TypeName(typeid(command)), kind);
    }

    List<Command> cmdList;
};

}  // namespace wm
