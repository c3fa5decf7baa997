/*
 * Queues scripted talks and plays them one after another in the NPC talk window. The movie being
 * played stays at the head of the list until it ends, so an empty list means that nothing is
 * playing. Finishing a talk runs its end action, removes the head and starts the next one. A
 * switch to the battle stage empties the queue at once, still running the end actions.
 */
#include "quests/talk/movie_talk_mgr.h"

#include "engine/base/log.h"
#include "quests/talk/movie_talk_config.h"
#include "quests/talk/npc_talk_ui.h"
#include "world/npc/npc_object.h"
#include "world/objects/scene_object_mgr.h"
#include "world/stage/stage_mgr.h"

namespace wm {

WM_GAME_MODULE(MovieTalkMgr);

void MovieTalkMgr::Init() {
    StageMgr::Instance().OnStartSwitchGameStageAction.Add(this, &MovieTalkMgr::OnStartSwitchGameStageAction);
}

void MovieTalkMgr::Release() {
    StageMgr::Instance().OnStartSwitchGameStageAction.RemoveAll(this);
}

void MovieTalkMgr::Play(int movieId, Action<> onEndAction) {
    movieTalkList.push_back({movieId, std::move(onEndAction)});
    if (movieTalkList.size() > 1) {
        return;
    }
    // The begin event must come before PlayHead, which can end the movie at once, and with it the
    // whole queue, when there is no speaker.
    OnMovieBeginAction();
    PlayHead();
}

void MovieTalkMgr::PlayHead() {
    const List<Ref<MovieTalkConfig>>* rows =
        MovieTalkConfigMgr::Instance().GetMovieTalk(movieTalkList.front().moveiId);
    const Ref<NpcObject> speaker = rows && !rows->empty()
                                       ? SceneObjectMgr::Instance().GetNpcObjectByCfgId(rows->front()->NpcId)
                                       : nullptr;
    // A movie without rows, or whose speaker is not in the scene, counts as ended, so its end
    // action still runs and the queue moves on.
    if (!speaker) {
        OnMovieEnd();
        return;
    }
    List<std::string> lines;
    for (const Ref<MovieTalkConfig>& row : *rows) {
        lines.push_back(row->Content);
    }
    // A queue cleared meanwhile must not be ended by this movie's late finish.
    const unsigned serial = playSerial;
    NpcTalkUI::Instance().Talk(speaker, lines, {this, [this, serial] {
                                                    if (serial == playSerial) {
                                                        OnMovieEnd();
                                                    }
                                                }});
}

void MovieTalkMgr::OnMovieEnd() {
    if (movieTalkList.empty()) {
        Log::Info("OnMovieEnd");
        OnMovieEndAction();
        return;
    }
    const Action<> onEnd = movieTalkList.front().onEndAction;
    if (onEnd) {
        // The ended movie is still at the head here, so a Play called from the action finds a size
        // above 1 and only queues; the new movie starts below, without a second begin event.
        onEnd();
    }
    movieTalkList.RemoveAt(0);
    if (!movieTalkList.empty()) {
        PlayHead();
        return;
    }
    OnMovieEndAction();
}

void MovieTalkMgr::ClearQueue() {
    if (movieTalkList.empty()) {
        return;
    }
    // A talk started at serial 3 finds 4 when it finishes late, and does nothing.
    ++playSerial;
    // The queue is emptied before the actions run, so a Play from one of them starts a new queue
    // and leaves the list being walked unchanged.
    const List<MovieTalkInfo> waiting = std::exchange(movieTalkList, {});
    for (const MovieTalkInfo& movie : waiting) {
        if (movie.onEndAction) {
            movie.onEndAction();
        }
    }
    OnMovieEndAction();
}

// The talk window drops its talks, unfinished, when a battle begins; a movie among them would never end.
void MovieTalkMgr::OnStartSwitchGameStageAction(eGameStage targetStage, eGameStage /*curStage*/) {
    if (targetStage == eGameStage::eGS_Fight) {
        ClearQueue();
    }
}

}  // namespace wm
