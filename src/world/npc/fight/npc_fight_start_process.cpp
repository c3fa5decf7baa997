#include "world/npc/fight/npc_fight_start_process.h"

#include "core/co_delegator.h"
#include "core/singleton.h"
#include "quests/talk/npc_talk_content_tool.h"
#include "quests/talk/npc_talk_ui.h"
#include "world/effects/sound_mgr.h"
#include "world/movement/auto_walk_mgr.h"
#include "world/npc/fight/npc_exclamation_mark_widget.h"
#include "world/npc/npc_config.h"
#include "world/npc/npc_object.h"
#include "world/npc/npc_walk_around.h"
#include "world/players/player_mgr.h"
#include "world/players/player_object.h"

namespace wm {
namespace {

constexpr char kHoldName[] = "NpcFightStartProcess";
constexpr char kBattleMusicPrefix[] = "BG_TEM";
constexpr float kPauseSeconds = 0.5F;

// One mark for every eye-meet, so that a new show cuts short the one before. A singleton, so that it ends
// with the game: a show that the game's end cut short would otherwise finish into the next one's.
struct EyeMeetMark : Singleton<EyeMeetMark> {
    NpcExclamationMarkWidget widget;
};

void Hold(const Ref<NpcObject>& npc, bool hold) {
    if (const wm::Handle<NpcWalkAround>& walker = npc->GetNpcWalkAround()) {
        if (hold) {
            walker->AddTalkIntegeterValue(kHoldName);
        } else {
            walker->SubTalkIntegeterValue(kHoldName);
        }
    }
}

}  // namespace

void FaceEachOther(const Ref<NpcObject>& npcObject) {
    const Ref<PlayerObject>& player = PlayerMgr::Instance().GetPlayerObject();
    if (!player) {
        return;
    }
    // A walk up to the NPC ends here, unfinished.
    AutoWalkMgr::Instance().Clear(true);
    player->StopWalk();
    player->FaceTo(npcObject->GetPosition());
    npcObject->FaceTo(player->GetPosition());
}

NpcFightStartProcess::NpcFightStartProcess(Ref<NpcObject> npcObject, Action<> onFinishedAction)
    : npcObject(std::move(npcObject)), onFinishedAction(std::move(onFinishedAction)) {
    Hold(this->npcObject, true);
}

void NpcFightStartProcess::Handle() {
    if (npcObject->GetNpcConfig()->EyeMeetMusic.starts_with(kBattleMusicPrefix)) {
        SoundMgr::Instance().PlaySound(npcObject->GetNpcConfig()->EyeMeetMusic);
    }
    FaceEachOther(npcObject);
    EyeMeetMark::Instance().widget.Show(npcObject->GetHeadSceneNode(),
                                        [self = RefOf(this)] { self->OnMarkFinished(); });
}

void NpcFightStartProcess::OnMarkFinished() {
    CoDelegator::DelaySecondsAction(kPauseSeconds, [self = RefOf(this)] {
        NpcTalkUI::Instance().Talk(
            self->npcObject,
            NpcTalkContentTool::GetNpcTalkContent(self->npcObject, eNpcEventType::eNET_FightTalk),
            [self] { self->OnTalkFinished(); });
    });
}

void NpcFightStartProcess::OnTalkFinished() {
    Hold(npcObject, false);
    const Action<> finished = std::move(onFinishedAction);
    onFinishedAction = nullptr;
    finished();
}

}  // namespace wm
