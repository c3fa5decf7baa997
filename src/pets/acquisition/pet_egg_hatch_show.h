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

    /// Ends a running show at once, without its tip; its finish is not called.
    void Stop();

private:
    Task PetTask();
    Task WatchEffect(float playingTime, std::string petName);
    void EndShow();
    void finished();

    Ref<MSG::MsgPetEggHatchSync> eggHatchMsg;
    Action<> onFinishAction;
    TaskHandle petTask;
    TaskHandle watchTask;
    Handle<Node> petGo;
    Handle<Node> effectGO;
    bool passHatchEggEffect = false;

    /// From the start to the end of the picture; the closing tip comes after.
    bool isShowing = false;
};

/// Keeps the hatchings that the server reports and plays them one at a time, when the show queue allows.
class PetEggHatchShowModule : public IGameShowModule {
public:
    /// More waiting than this are dropped: a flood of syncs does not grow the queue without end.
    static constexpr std::size_t kMaxWaiting = 20;

    void Init() override;
    void Release() override;
    void Run() override {}
    bool CheckHandle() override;

    std::size_t WaitingCount() const { return msgEggHatchList.size(); }

private:
    void OnEggHatchSync(Ref<MSG::MsgPetEggHatchSync> sync);
    void OnShowFinished();
    void OnDisConnecAction();

    Ref<PetEggHatchShowAction> petEggHatchAction;
    std::deque<Ref<MSG::MsgPetEggHatchSync>> msgEggHatchList;
};

}  // namespace wm
