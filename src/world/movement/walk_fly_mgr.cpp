/*
 * Decides whether a flight to another world map is allowed and sends the request for it. WalkFly
 * runs IsCanFly first, then sends at once or after the player has agreed to the question. The
 * scene change that follows a granted flight arrives through WalkMgr.
 */
#include "world/movement/walk_fly_mgr.h"

#include "net/net_mgr.h"
#include "protocol/world/walk.pb.h"
#include "quests/store/quest_config.h"
#include "ui/boxes/message_box_ui.h"
#include "world/map/map_mgr.h"
#include "world/map/world_map_config.h"
#include "world/movement/walk_mgr.h"
#include "world/stage/scene_config.h"

namespace wm {
namespace {

// 0 for none.
int TargetSceneOf(eWalkFlyType flyType, std::uint32_t questSceneId) {
    switch (flyType) {
        case eWalkFlyType::eWFT_Quest:
            return static_cast<int>(questSceneId);
        case eWalkFlyType::eWFT_Egg:
            return WalkFlyMgr::kEggSceneId;
    }
    return 0;
}

// Not without its row; nor a main-line quest without `IsFly` whose scene is next door, which is walked to.
bool MayFlyForQuest(std::uint32_t questId, bool conveyable) {
    const Ref<QuestConfig> row = QuestConfigMgr::Instance().GetConfig(questId);
    if (!row) {
        return false;
    }
    // A side quest may fly even to the next scene. A main-line quest without IsFly may fly just
    // when no conveyance leads from the current scene to its scene.
    return row->QuestType != eQuestType::eQT_MainLine || row->IsFly || !conveyable;
}

}  // namespace

bool WalkFlyMgr::WalkFly(std::string question, eWalkFlyType flyType, std::uint32_t param1,
                         std::uint32_t param2, std::uint32_t param3) {
    if (!IsCanFly(flyType, param1, param2, param3)) {
        return false;
    }
    MSG::MsgWalkFlySceneReq request;
    request.flyType = static_cast<std::uint32_t>(flyType);
    request.param1 = param1;
    request.param2 = param2;
    request.param3 = param3;
    // The request is captured by value because the message box can call this after WalkFly has
    // returned.
    const auto send = [request] { NetMgr::Instance().SendMsg(MSG_WALK_FLYSCENE_REQ, request); };
    if (question.empty()) {
        send();
    } else {
        MessageBoxUI::Instance().ShowMsgBoxUI(eMessageBoxType::eMBT_YesNo, std::move(question), send);
    }
    // True means that the request was sent or the question shown, not that the player or the
    // server agreed.
    return true;
}

bool WalkFlyMgr::IsCanFly(eWalkFlyType flyType, std::uint32_t param1, std::uint32_t param2,
                          std::uint32_t) const {
    const Ref<SceneConfig> scene = WalkMgr::Instance().GetSceneConfig();
    // For a quest, param1 is its id and param2 its scene. An egg flight ignores both.
    const int targetSceneId = TargetSceneOf(flyType, param2);
    if (!scene || targetSceneId == 0) {
        return false;
    }
    const WorldMapConfigMgr& maps = WorldMapConfigMgr::Instance();
    const auto targetMap = maps.GetConfigBySceneId(targetSceneId);
    // Two scenes on the same world map share a row, so a flight between them is refused.
    if (!targetMap || targetMap == maps.GetConfigBySceneId(scene->ID)) {
        return false;
    }
    if (flyType == eWalkFlyType::eWFT_Quest &&
        !MayFlyForQuest(param1, scene->IsConveyToSceneId(targetSceneId))) {
        return false;
    }
    return SceneConfigMgr::Instance().GetConfig(targetSceneId) && MapMgr::Instance().IsOpen(targetMap->ID);
}

}  // namespace wm
