#pragma once

#include <cstdint>

#include "engine/base/ref.h"
#include "engine/base/task.h"
#include "engine/base/tracked.h"
#include "quests/store/quest_enums.h"

namespace wm {

struct GuideConfig;
struct QuestInfo;

/// Decides by itself when one guide step appears and when it is over: a tip held between two quest
/// events, or one shown in a given round of a battle.
class IGuideState : public Tracked {
public:
    explicit IGuideState(Ref<GuideConfig> row) : guideConfig(std::move(row)) {}
    virtual ~IGuideState() = default;

    /// Stops its tasks and drops its subscriptions; it shows nothing afterwards.
    virtual void Release();
    virtual void Run();

    bool IsGuiding() const { return isGuiding; }
    bool IsFinish() const { return isFinish; }
    const Ref<GuideConfig>& Config() const { return guideConfig; }

protected:
    virtual bool CheckCondition() { return false; }
    virtual bool CheckFinish() { return false; }
    virtual Task OnStartGuide();
    virtual void OnFinish() {}
    virtual void OnStartGuideSync() {}

    void StartGuide();
    void Finish();

    /// Waits for the row's window, then shows the step when asked to; ends without it when the window
    /// cannot be had.
    Task WaitForUI(bool showAfter);

    /// Shows the row in the guide window; completing it finishes the state.
    void ShowStep();

    Ref<GuideConfig> guideConfig;
    TaskHandle startTask;
    bool isGuiding = false;
    bool isFinish = false;

private:
    static bool IsWindowVisible(const std::string& name);
};

/// Trigger 13: a tip held from one quest event to another. Mode 1 holds it from accepting the begin quest
/// until the end quest is over, mode 2 from the begin quest being over until the end quest is accepted.
class KeepGuideState : public IGuideState {
public:
    explicit KeepGuideState(Ref<GuideConfig> row);
    void Release() override;

protected:
    bool CheckCondition() override { return beginToHold; }
    bool CheckFinish() override { return isFinish; }
    Task OnStartGuide() override;

private:
    void OnQuestAccept(Ref<QuestInfo> quest);
    void OnQuestFinished(Ref<QuestInfo> quest);
    static bool IsSceneFree();

    bool beginToHold = false;
};

/// Triggers 7 and 11: a tip shown in a given round of a battle once a quest has been accepted, or the main
/// quest finished.
class QuestWaitBattleState : public IGuideState {
public:
    explicit QuestWaitBattleState(Ref<GuideConfig> row) : IGuideState(std::move(row)) {}
    void Release() override;

protected:
    bool CheckCondition() override;
    bool CheckFinish() override { return isFinish; }
    Task OnStartGuide() override;

    virtual bool IsQuestReached() const = 0;
    void OnQuestEvent(const Ref<QuestInfo>& quest, eQuestStatus status);
    void Arm();

private:
    void OnBigRoundTurned(std::uint32_t round);
    bool IsBattleMatching() const;
    void Unsubscribe();

    bool isQuestAccepted = false;
    std::uint32_t currentRound = 0;
};

class AcceptQuestWaitBattleState : public QuestWaitBattleState {
public:
    explicit AcceptQuestWaitBattleState(Ref<GuideConfig> row);

protected:
    bool IsQuestReached() const override;
};

class FinishQuestWaitBattleState : public QuestWaitBattleState {
public:
    explicit FinishQuestWaitBattleState(Ref<GuideConfig> row);

protected:
    bool IsQuestReached() const override;
};

/// Trigger 9: its content is not settled, so it shows nothing and finishes at once.
class QuestBattleInBadStateState : public IGuideState {
public:
    using IGuideState::IGuideState;

protected:
    bool CheckCondition() override { return true; }
    bool CheckFinish() override { return true; }
    void OnFinish() override { isFinish = true; }
};

class GuideStateFactory {
public:
    /// Null for a row whose trigger has no state.
    static Ref<IGuideState> CreateGuideState(const Ref<GuideConfig>& row);
};

}  // namespace wm
