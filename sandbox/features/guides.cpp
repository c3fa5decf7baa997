// The guides that a role has been through. A guide counts as done once the client reports it triggered.

#include "sandbox/features/guides.h"

#include "protocol/system/guide.pb.h"
#include "quests/guide/guide_config.h"
#include "sandbox/roles/online.h"
#include "sandbox/roles/saved.h"
#include "sandbox/server/game_server.h"
#include "sandbox/server/gm_commands.h"
#include "sandbox/server/tables.h"

namespace wm::sandbox {
namespace {

// Holds guide types, not row ids, and each at most once, since MarkFinished looks before it adds.
struct Guides {
    static constexpr char kSection[] = "guides";
    List<std::uint32_t> finished;
};
WM_SANDBOX_SAVED(Guides, finished);

void AddInfo(MSG::GuideInfoSync& sync, std::uint32_t guideType, bool finished) {
    const auto info = MakeRef<MSG::GuideTypeInfo>();
    info->guideType = guideType;
    // Despite its name, the field carries the finished mark: 1 for a guide that is done.
    info->isOpen = finished ? 1 : 0;
    sync.guideTypeInfos.push_back(info);
}

// Lists finished guides only, so one that is missing from the message is not done. A role without
// any still gets the message, with an empty list.
void SendGuides(Session& session) {
    MSG::GuideInfoSync sync;
    for (const std::uint32_t guideType : RoleOf(session).Section<Guides>().finished) {
        AddInfo(sync, guideType, true);
    }
    session.Send(MSG_GUIDE_INFO_SYNC, sync);
}

// Finishing a guide twice is harmless: the second report finds the type in the list and leaves it
// alone.
void MarkFinished(Role& role, std::uint32_t guideType) {
    List<std::uint32_t>& finished = role.Section<Guides>().finished;
    if (!finished.Contains(guideType)) {
        finished.push_back(guideType);
    }
}

void OnGuideTypeFinish(Session& session, const MSG::GuideTypeFinishReq& request) {
    MarkFinished(RoleOf(session), request.guideType);
}

/// "guidesdone" marks every guide of the table done.
void GuidesDoneCommand(Session& session, const GmArguments&) {
    FinishAllGuides(session.Server(), RoleOf(session));
    SendGuides(session);
}

}  // namespace

void FinishAllGuides(GameServer& server, Role& role) {
    // Rows that share a guide type add one entry between them. Nothing is sent from here, which is
    // why GuidesDoneCommand calls SendGuides afterwards.
    for (const auto& [id, row] : Table<GuideConfig>(server, "guide").config) {
        MarkFinished(role, row->GuideType);
    }
}

namespace {

WM_SANDBOX_HOOK(BeforeEnterWorld, SendGuides);
WM_SANDBOX_HANDLER(MSG_GUIDE_TYPE_FINISH_REQ, OnGuideTypeFinish);
WM_SANDBOX_GM(guidesdone, GuidesDoneCommand);

}  // namespace
}  // namespace wm::sandbox
