#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <string_view>

#include "app/shows/game_show_module.h"
#include "engine/base/callback.h"
#include "engine/base/handle.h"
#include "engine/base/ref.h"

namespace MSG {
struct MsgPetEvolutionInfo;
struct MsgPetEvolutionSync;
struct MsgPetTeamEvolutionRes;
}  // namespace MSG

namespace wm {

class Node;

/// One evolution on the whole screen: the old model turns and vanishes in the effect, the new one appears and
/// attacks, and a tip names both.
class PetEvolutionShowAction : public Tracked {
public:
    /// One timed step of the show, fired once.
    class EvotulitonTimeAction {
    public:
        EvotulitonTimeAction(float seconds, Action<> action)
            : timeValue(seconds), handleAction(std::move(action)) {}

        void CheckAction(float elapsed);
        void Reset() { isHandle = false; }

    private:
        float timeValue;
        bool isHandle = false;
        Action<> handleAction;
    };

    static constexpr float kTurnSeconds = 1.65F;

    PetEvolutionShowAction();

    /// Nothing while a show runs.
    void Start(const Ref<MSG::MsgPetEvolutionInfo>& info, Action<> onFinish);
    void Run();
    bool IsRunning() const { return static_cast<bool>(evolutionMsg); }

    /// Sets the trigger on the model's animation root and calls back once its clip has played.
    void playPetObjectAnimation(const Handle<Node>& model, std::string_view animationName, Action<> onFinish);

private:
    void HideOldModel();
    void ShowNewModel();
    void ShowTip();
    void finished();

    std::array<EvotulitonTimeAction, 3> timeActionList;
    double startTime = 0;
    Ref<MSG::MsgPetEvolutionInfo> evolutionMsg;
    Action<> onFinishAction;
    Handle<Node> evlutionEfxGO;
    Handle<Node> fromPetGO;
    Handle<Node> toPetGO;
    Handle<Node> mainCamera;
};

/// Keeps the evolutions that the server reports and plays them one at a time, when the show queue allows.
class PetEvolutionShowModule : public IGameShowModule {
public:
    void Init() override;
    void Release() override;
    void Run() override;
    bool CheckHandle() override;

private:
    void Enqueue(const Ref<MSG::MsgPetEvolutionInfo>& info);
    void OnShowFinished();

    Ref<PetEvolutionShowAction> evolutionShowAction;
    std::deque<Ref<MSG::MsgPetEvolutionInfo>> msgEvolutionList;
};

}  // namespace wm
