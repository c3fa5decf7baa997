#pragma once

#include <cstdint>

#include <string>

#include "engine/base/callback.h"
#include "engine/base/list.h"
#include "engine/base/ref.h"

namespace wm {

class RuneTowerNpcObject;
struct RuneTowerNpcConfig;

/// One step of a keeper's visit. While one runs, the server's scene change waits.
class IRuneTowerSceneAction : public Tracked {
public:
    virtual ~IRuneTowerSceneAction() = default;

    bool IsActioning() const { return isActioning; }
    /// Ends the step under way, whose late callbacks then do nothing: after a lost connection its walk and
    /// talk never end, and would hold the scene change for good.
    void Stop();

protected:
    /// Marks the step as running; the number goes to its callbacks, which check it with `IsLive`.
    std::uint32_t Begin();
    void End() { isActioning = false; }
    bool IsLive(std::uint32_t stops) const { return stops == stopCount; }

    using Lines = List<std::string> RuneTowerNpcConfig::*;
    /// A keeper's lines after the fight; `onFinished` runs when they are done, and at once when there is no
    /// player or keeper.
    void TalkAfterTheFight(Lines lines, Action<> onFinished);

private:
    bool isActioning = false;
    std::uint32_t stopCount = 0;
};

/// To the keeper, its lines before the fight, then the fight is asked for.
class RuneTowerWalkToTalkNpcAction : public IRuneTowerSceneAction {
public:
    void WalkToNpcAndTalk();

private:
    void Talk(std::uint32_t stops, Ref<RuneTowerNpcObject> npc);
};

/// Away from a beaten keeper, then the next one is asked for.
class RuneTowerWalkLeaveNpcAction : public IRuneTowerSceneAction {
public:
    void LeaveNpc();
};

class RuneTowerWinNpcTalkAction : public IRuneTowerSceneAction {
public:
    void WinTalk(Action<> onFinished);
};

class RuneTowerLoseNpcTalkAction : public IRuneTowerSceneAction {
public:
    void LostTalk(Action<> onFinished);
};

}  // namespace wm
