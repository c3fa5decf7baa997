#include "world/npc/fight/npc_force_talk_process.h"

#include "core/co_delegator.h"
#include "core/singleton.h"
#include "quests/talk/npc_talk_ui.h"
#include "world/npc/fight/npc_exclamation_mark_widget.h"
#include "world/npc/fight/npc_fight_start_process.h"
#include "world/npc/npc_config.h"
#include "world/npc/npc_object.h"
#include "world/npc/npc_walk_around.h"
#include "world/objects/scene_helper_mgr.h"

namespace wm {
namespace {

constexpr char kHoldName[] = "NpcForceTalkProcess";
constexpr float kPauseSeconds = 0.5F;

// One mark for every forced talk, so that a new show cuts short the one before. A singleton, so that it ends
// with the game: a show that the game's end cut short would otherwise finish into the next one's.
struct ForceTalkMark : Singleton<ForceTalkMark> {
    NpcExclamationMarkWidget widget;
};

}  // namespace

NpcForceTalkProcess::NpcForceTalkProcess(Ref<NpcObject> npcObject,
                                         Ref<NpcEventTriggerConfig> npcEvtTriggerCfg,
                                         Action<> onFinishedAction)
    : npcObject(std::move(npcObject)),
      npcEvtTriggerCfg(std::move(npcEvtTriggerCfg)),
      onFinishedAction(std::move(onFinishedAction)) {
    if (const wm::Handle<NpcWalkAround>& walker = this->npcObject->GetNpcWalkAround()) {
        walker->AddTalkIntegeterValue(kHoldName);
    }
}

void NpcForceTalkProcess::Handle() {
    FaceEachOther(npcObject);
    ForceTalkMark::Instance().widget.Show(npcObject->GetHeadSceneNode(),
                                          [self = RefOf(this)] { self->OnMarkFinished(); });
}

void NpcForceTalkProcess::OnMarkFinished() {
    CoDelegator::DelaySecondsAction(kPauseSeconds, [self = RefOf(this)] {
        NpcTalkUI::Instance().Talk(self->npcObject, self->npcEvtTriggerCfg->EventTalk,
                                   [self] { self->OnTalkFinished(); });
    });
}

void NpcForceTalkProcess::OnTalkFinished() {
    if (const wm::Handle<NpcWalkAround>& walker = npcObject->GetNpcWalkAround()) {
        walker->SubTalkIntegeterValue(kHoldName);
    }
    SceneHelperMgr::Instance().SetChangeCameraViewControl(true);
    const Action<> finished = std::move(onFinishedAction);
    onFinishedAction = nullptr;
    finished();
}

}  // namespace wm
