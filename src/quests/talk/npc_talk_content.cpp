/*
 * Plays one NPC talk line by line into a typewriter label, with unIndex as the only progress kept.
 * The first line also turns the NPC and the player to face each other, and the call after the last
 * line runs the finish action. With two lines, calls one and two show them, and call three
 * finishes and resets the index.
 */
#include "quests/talk/npc_talk_content.h"

#include "engine/gui/label.h"
#include "engine/gui/typewriter.h"
#include "quests/talk/npc_talk_content_tool.h"
#include "world/effects/sound_mgr.h"
#include "world/npc/npc_object.h"
#include "world/npc/npc_walk_around.h"
#include "world/players/player_mgr.h"
#include "world/players/player_object.h"

namespace wm {

NpcTalkContent::NpcTalkContent(Ref<NpcObject> npc, List<std::string> lines, Action<> onFinished)
    : talkNpcObject(std::move(npc)),
      talkContentList(std::move(lines)),
      onFinishedFinished(std::move(onFinished)) {}

void NpcTalkContent::ShowText(Typewriter& typeWriter, Label& label, Action<bool> onTypeFinished) {
    if (IsFinished()) {
        unIndex = 0;
        Finished();
        return;
    }
    if (unIndex == 0) {
        StartTalkPose();
    }
    const std::string line = NpcTalkContentTool::TalkContentFilter(talkContentList[unIndex]);
    typeWriter.ResetToBeginning();
    // Earlier lines left their callback here; without the clearing, one finished line would report
    // several times.
    typeWriter.onFinished.Clear();
    typeWriter.onFinished.Add(nullptr, [callback = std::move(onTypeFinished)] { callback(true); });
    label.SetText(line);
    // This moves on while the line is still typing, so IsFinished is already true during the last
    // line; the typing state is reported apart from it.
    ++unIndex;
}

void NpcTalkContent::StartTalkPose() {
    SoundMgr::Instance().PlaySFX("SFX_SELECT");
    if (!talkNpcObject || talkNpcObject->IsEmptyNpc()) {
        return;
    }
    if (const Handle<NpcWalkAround>& walk = talkNpcObject->GetNpcWalkAround()) {
        walk->SetTalk(true);
    }
    if (const Ref<PlayerObject>& player = PlayerMgr::Instance().GetPlayerObject()) {
        talkNpcObject->FaceTo(player->GetPosition());
        player->FaceTo(talkNpcObject->GetPosition());
    }
}

void NpcTalkContent::Finished() {
    if (talkNpcObject && talkNpcObject->GetNpcWalkAround()) {
        talkNpcObject->GetNpcWalkAround()->SetTalk(false);
    }
    // A copy: the action may replace itself.
    if (const Action<> action = onFinishedFinished) {
        action();
    }
}

}  // namespace wm
