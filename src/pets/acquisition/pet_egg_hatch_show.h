#pragma once

#include <cstdint>
#include <deque>
#include <string>

#include "app/shows/game_show_module.h"
#include "engine/base/callback.h"
#include "engine/base/handle.h"
#include "engine/base/ref.h"
#include "engine/base/task.h"
#include "engine/scene/component.h"

namespace MSG {
struct MsgPetEggHatchSync;
}  // namespace MSG

namespace wm {

class Node;

/// One hatching on the whole screen: the egg glows, breaks, and the new pet appears and attacks. Any touch
/// cuts it short.
class PetEggHatchShowAction : public Tracked {
public:
    /// Passes the show whenever the screen is touched or a mouse button is held.
    class PassCheck : public Component {
    public:
        void Update() override;

        Action<> OnPass;
    };

    static constexpr float kEggBreakSeconds = 7;
    static constexpr float kPetShowSeconds = 1;

    /// False, with nothing done, while a show runs or for a species that the table lacks.
    bool Start(const Ref<MSG::MsgPetEggHatchSync>& hatch, Action<> onFinish);
    void Pass() { passHatchEggEffect = true; }
    bool IsRunning() const { return static_cast<bool>(eggHatchMsg); }

private:
    Task PetTask();
    Task WatchEffect(float playingTime, std::string petName);
    void EndShow();
    void finished();

    Ref<MSG::MsgPetEggHatchSync> eggHatchMsg;
    Action<> onFinishAction;
    TaskHandle petTask;
    Handle<Node> petGo;
    Handle<Node> effectGO;
    bool passHatchEggEffect = false;
};

/// Keeps the hatchings that the server reports and plays them one at a time, when the show queue allows.
class PetEggHatchShowModule : public IGameShowModule {
public:
    void Init() override;
    void Release() override;
    void Run() override {}
    bool CheckHandle() override;

    std::size_t WaitingCount() const { return msgEggHatchList.size(); }

private:
    void OnEggHatchSync(Ref<MSG::MsgPetEggHatchSync> sync);
    void OnShowFinished();

    Ref<PetEggHatchShowAction> petEggHatchAction;
    std::deque<Ref<MSG::MsgPetEggHatchSync>> msgEggHatchList;
};

}  // namespace wm
