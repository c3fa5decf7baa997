#pragma once

#include "engine/base/event.h"

namespace MSG {
struct MsgFightSendEmojiRes;
}

namespace wm {

class FightRoom;

/// A side duty of `FightMgr`, which outlasts the battles.
class IFightModule : public Tracked {
public:
    virtual void Init() {}
    virtual void Run() {}
    virtual void Release() {}

protected:
    static Ref<FightRoom> getFightRoom();
};

/// Tells that the battle waits for the other player.
class FightWaitingModule : public IFightModule {
public:
    void Init() override;
    void Release() override;

    Event<> OnWatingCommandAction;
    Event<> OnWatingPerformanceFinishedAction;
    Event<> OnWatingDeathChooseAction;
};

class FightPvpModule : public IFightModule {
public:
    void Init() override;
    void Release() override;

    /// The sender's player id, and the emoji.
    Event<std::uint64_t, std::uint32_t> OnSendEmojiResAction;

private:
    void OnSendEmojiRes(Ref<MSG::MsgFightSendEmojiRes> reply);
};

}  // namespace wm
