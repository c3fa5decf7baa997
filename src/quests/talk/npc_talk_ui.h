#pragma once

#include <cstdint>
#include <string>

#include "battle/check_can_fight.h"
#include "engine/base/list.h"
#include "quests/talk/npc_talk_content.h"
#include "ui/framework/base_ui.h"
#include "world/game_stage.h"
#include "world/movement/walk_checks.h"
#include "world/npc/check_delete_npc.h"

namespace MSG {
struct FightFinished;
}  // namespace MSG

namespace wm {

class Button;
class FightRoom;
class Label;
class NpcTalkButtonContainer;
class SpeakerPlate;
class Typewriter;

/// The dialogue window of the world: an NPC's lines one at a time, then its service buttons. Talks queue
/// behind the one on screen.
class NpcTalkUI : public TBaseUI<NpcTalkUI>,
                  public ICheckCanWalk,
                  public ICheckDeleteNpc,
                  public ICheckCanFight {
public:
    static constexpr int kOpenPriority = 300;

    int GetOpenPrority() override { return kOpenPriority; }
    void Init() override;
    void Release() override;
    void Run() override;

    /// Shows the lines, and runs `_finishedAction` once they are read. The single line "1" shows nothing.
    void Talk(const Ref<NpcObject>& npc, const List<std::string>& _content,
              Action<> _finishedAction = nullptr);

    bool IsCanWalk() override { return !IsVisible(); }
    bool IsCanDelete(std::uint32_t npcId) override;
    bool IsCanFight() override;

    /// Retires the talk on screen and shows the next one, or hides.
    void finishedHandler();

    /// Retires the read talks at the head, whose buttons a new talk has just dropped: nothing else would
    /// ever end them, and the new talk would wait behind them for good.
    void RetireReadTalks();

    /// The NPC of the talk on screen; empty when there is none.
    Ref<NpcObject> GetTalkingNpc() const;
    std::size_t QueuedTalks() const { return npcTalkContentList.size(); }

protected:
    void OnInitUICtrl() override;
    void OnPreOpen() override;
    void OnPreClose() override;

private:
    void ShowText();
    void ClearWindow();
    void OnFinishedCheck(bool isTypeFinished);
    void OnPreMsgAction();
    void OnFightFinishedAction(Ref<FightRoom> room, Ref<MSG::FightFinished> result);
    void OnStartSwitchGameStageAction(eGameStage targetStage, eGameStage curStage);
    void OnStartSwitchWhileOpen(eGameStage targetStage, eGameStage curStage);
    void DropAllTalks();
    static bool IsHeldBySpecificNpc();

    Handle<Typewriter> typeWriterEffect;
    Handle<Label> talkLabel;
    Ref<SpeakerPlate> speakerPlate;
    Handle<Button> nextButton;
    Ref<NpcTalkButtonContainer> talkBtnContainer;
    List<Ref<NpcTalkContent>> npcTalkContentList;
};

}  // namespace wm
