#pragma once

#include <cstdint>

#include <string>

#include "engine/base/callback.h"
#include "engine/base/list.h"
#include "engine/base/ref.h"
#include "engine/base/task.h"

namespace wm {

class RuneTowerNpcObject;
struct RuneTowerNpcConfig;

/// One step of a keeper's visit. While one runs, the server's scene change waits; a run that never hears
/// back from a walk or a talk ends by itself, so that the player is never kept in the tower.
class IRuneTowerSceneAction : public Tracked {
public:
    virtual ~IRuneTowerSceneAction() = default;

    bool IsActioning() const { return isActioning; }
    /// Ends the run under way; its late callbacks then do nothing.
    void Stop();

protected:
    /// The run's number, which its callbacks check with `IsRun`.
    std::uint32_t Begin();
    void End(std::uint32_t run);
    bool IsRun(std::uint32_t run) const { return isActioning && run == runNumber; }
    using Lines = List<std::string> RuneTowerNpcConfig::*;

    /// A keeper's lines after the fight, once the player is back from the battle; `onFinished` runs once,
    /// however the talk ends, and at once when there is no player or keeper.
    void TalkAfterTheFight(Lines lines, Action<> onFinished);

    TaskHandle wait;

private:
    void SayAfterTheFight(std::uint32_t run, Lines lines, Action<> onFinished);

    bool isActioning = false;
    std::uint32_t runNumber = 0;
    TaskHandle timeout;
};

/// To the keeper, its lines before the fight, then the fight is asked for.
class RuneTowerWalkToTalkNpcAction : public IRuneTowerSceneAction {
public:
    void WalkToNpcAndTalk();

private:
    void Talk(std::uint32_t run, Ref<RuneTowerNpcObject> npc);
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
