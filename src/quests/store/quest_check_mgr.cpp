/*
 * Reports opened windows to the server for the quests that ask for one. A window announced by
 * UIMgr is classed by its dynamic type, and a recognised kind leads to one request per quest with
 * an open-window target.
 */
#include "quests/store/quest_check_mgr.h"

#include "net/net_mgr.h"
#include "protocol/world/quest.pb.h"
#include "pvp/arena/arena_new_ui.h"
#include "pvp/league/pvp_league_ui.h"
#include "quests/store/quest_mgr.h"
#include "ui/framework/ui_mgr.h"

namespace wm {

namespace {

// The league window is asked about first, as it may derive from the arena's.
QuestCheckMgr::eCheckUIType KindOf(const BaseUI& window) {
    if (dynamic_cast<const PvpLeagueUI*>(&window)) {
        return QuestCheckMgr::eCUT_PvpLeague;
    }
    if (dynamic_cast<const ArenaNewUI*>(&window)) {
        return QuestCheckMgr::eCUT_Arena;
    }
    return QuestCheckMgr::eCUT_None;
}

}  // namespace

void QuestCheckMgr::Init() {
    UIMgr::Instance().OnOpenUIAction.Add(this, &QuestCheckMgr::OnOpenUIAction);
}

void QuestCheckMgr::Release() {
    UIMgr::Instance().OnOpenUIAction.RemoveAll(this);
}

void QuestCheckMgr::OnOpenUIAction(Handle<BaseUI> window) {
    if (!window) {
        return;
    }
    if (const eCheckUIType kind = KindOf(*window); kind != eCUT_None) {
        SendCheckOpenUI(kind);
    }
}

void QuestCheckMgr::SendCheckOpenUI(eCheckUIType uiType) const {
    for (const Ref<QuestInfo>& quest : QuestMgr::Instance().GetAllQuestInfo()) {
        // The test looks at the kind of target alone, not at its progress or the quest's status,
        // so a quest whose open-window target is already done still sends a request.
        if (quest->IsHaveQuestTargetType(eQuestTargetType::eQTT_OpenUI)) {
            MSG::MsgQuestCheckOpenUIReq request;
            request.questId = quest->questId;
            request.uiType = uiType;
            NetMgr::Instance().SendMsg(MSG_QUEST_CHECKOPENUI_REQ, request);
        }
    }
}

}  // namespace wm
