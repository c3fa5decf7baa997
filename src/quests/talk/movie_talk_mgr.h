#pragma once

#include "core/game_module.h"
#include "core/singleton.h"
#include "engine/base/callback.h"
#include "engine/base/event.h"
#include "engine/base/list.h"
#include "world/game_stage.h"
#include "world/movement/walk_checks.h"

namespace wm {

/// Plays scripted talks one at a time through the talk window, and runs each caller's end action.
class MovieTalkMgr : public Singleton<MovieTalkMgr>, public IGameModule, public ICheckCanWalk {
public:
    struct MovieTalkInfo {
        int moveiId = 0;
        Action<> onEndAction;
    };

    void Init() override;
    void Release() override;
    bool IsCanWalk() override { return movieTalkList.empty(); }

    /// Plays the movie, or queues it behind the one playing.
    void Play(int movieId, Action<> onEndAction = nullptr);

    std::size_t QueuedMovies() const { return movieTalkList.size(); }

    /// When a movie starts and none was queued.
    Event<> OnMovieBeginAction;

    /// When the queue has run empty.
    Event<> OnMovieEndAction;

private:
    void PlayHead();
    void OnMovieEnd();

    /// Runs every waiting end action, so that no caller stays stuck.
    void ClearQueue();
    void OnStartSwitchGameStageAction(eGameStage targetStage, eGameStage curStage);

    List<MovieTalkInfo> movieTalkList;

    /// Tells a finish action of an older queue from the current one's.
    unsigned playSerial = 0;
};

}  // namespace wm
