#pragma once

#include <cstdint>
#include <limits>
#include <string>

#include "engine/base/list.h"
#include "engine/base/task.h"
#include "quests/guide/guide_config_handle.h"
#include "quests/guide/guide_module.h"

namespace MSG {
struct MsgSetRoleNameRes;
struct MsgPlayerChangeLvSync;
}  // namespace MSG

namespace wm {

class IGuideState;
struct QuestInfo;
enum class eFunctionTokenType : int;

/// Turns game events into guides and leads the player through one guide at a time; guides that trigger
/// meanwhile wait their turn.
class NormalGuideModule : public IGuideModule {
public:
    static constexpr std::uint32_t kNoGuideType = std::numeric_limits<std::uint32_t>::max();

    void Init() override;
    void Release() override;

    /// False while the guide has a step in the battle window, so that the battle goes on.
    bool IsGuiding() const override;
    bool IsGuiding(std::uint32_t guideType) const;
    bool IsPreGuiding() const { return isPreGuide; }

    /// The window of the step after the one shown, or empty.
    std::string GetCurWaitingUIName() const;

    /// When a window has finished opening.
    void CheckUIGuideTriggerEvent(const std::string& windowName);
    void CheckGuideTriggerEvent(eGuideTriggerType trigger, std::uint32_t param);

    /// Starts a guide by type, without telling the server.
    void GuideHandle(std::uint32_t guideType);

    /// Runs the guide now, or after the running one.
    void GuideHandle(const Ref<GuideProcessConfig>& guide);

    /// Ends the running guide and drops the waiting ones.
    void ForceGuideFinish();
    bool ContainsFightGuide() const;

    // What tests and the pass button look at.
    const List<Ref<GuideConfig>>& Steps() const { return guideConfigList; }
    int CurProcess() const { return curProcess; }
    int WaitingCount() const { return waitingGuideProcessCfgList.Count(); }

private:
    void clear();
    void next();
    void OnGuideEnded();
    void StartGuide(Ref<GuideProcessConfig> guide);
    Task GuideStartTask(Ref<GuideProcessConfig> guide);
    Task StepTask(Ref<GuideConfig> step);
    void ShowStep(const Ref<GuideConfig>& step);
    Action<> StepAction(Action<> action);
    void PlayThenNext(int movieId);

    void OnSetRoleNameRes(Ref<MSG::MsgSetRoleNameRes> reply);
    void OnPlayerChangeLv(Ref<MSG::MsgPlayerChangeLvSync> sync);
    void OnSystemFuncOpen(eFunctionTokenType function);
    void OnQuestAccept(Ref<QuestInfo> quest);
    void OnQuestComplete(Ref<QuestInfo> quest);
    void OnQuestFinished(Ref<QuestInfo> quest);
    void OnReachPosition(Ref<QuestInfo> quest);
    void OnDisconnect();

    List<Ref<GuideConfig>> guideConfigList;
    int curProcess = 0;
    bool isStarted = false;
    int playMovieId = -1;
    int singleMovieId = -1;
    bool isPreGuide = false;
    GuideConfigHandle guideCfgHandle;
    List<Ref<GuideProcessConfig>> waitingGuideProcessCfgList;
    Ref<IGuideState> SpecialGuideState;
    std::uint32_t lastGuideType = kNoGuideType;

    // Counts the clears, so that an action left from an earlier guide does nothing.
    int guideSerial = 0;

    // Held so that clearing the module stops a task that waits.
    TaskHandle startTask;
    TaskHandle stepTask;
};

}  // namespace wm
