/*
 * Swaps the minimap's picture along with the stage and caches the server's state of the maps by
 * map id. A stage switch drops the picture when it starts and, shortly before it succeeds, loads
 * the new one and restarts both map views. Server syncs fill the cache that the query methods
 * read, and an id not in it answers false.
 */
#include "world/map/map_mgr.h"

#include "app/game_process_mgr.h"
#include "assets/asset_bundle_mgr.h"
#include "assets/local_asset_mgr.h"
#include "engine/base/log.h"
#include "engine/gui/map/map_settings.h"
#include "engine/gui/map/map_view.h"
#include "engine/render/texture.h"
#include "engine/scene/prefab.h"
#include "login/login_mgr.h"
#include "net/net_mgr.h"
#include "protocol/world/map.pb.h"
#include "quests/functions/function_token_mgr.h"
#include "ui/redpoint_mgr.h"
#include "world/map/map_tool.h"
#include "world/map/map_ui.h"
#include "world/map/mini_map_ui.h"
#include "world/map/world_map_config.h"
#include "world/movement/walk_mgr.h"
#include "world/players/player_mgr.h"
#include "world/players/player_object.h"
#include "world/stage/scene_config.h"
#include "world/stage/stage_mgr.h"

namespace wm {

WM_GAME_MODULE(MapMgr);

void MapMgr::Init() {
    // Without its settings the game has no mini map, and the world map loads each picture afresh.
    if (const Ref<Prefab> prefab =
            LocalAssetMgr::Instance().LoadResource("Component", "MapSettings", true, {})) {
        const Handle<Node> node = prefab->Instantiate();
        // The settings are fetched only here, so their node has to outlive scene changes.
        node->KeepAcrossScenes();
        settings = node->GetOrAdd<MapSettings>();
    } else {
        Log::Error("The map has no settings: Component/MapSettings is missing");
    }

    NetMgr::Instance().RegMsgAction(MSG_MAP_ITEMINFO_SYNC, this, &MapMgr::onInfoSync);
    NetMgr::Instance().RegMsgAction(MSG_MAP_GETRWD_RES, this, &MapMgr::onGetRwdRes);
    LoginMgr::Instance().OnDisConnecAction.Add(this, &MapMgr::OnDisConnecAction);
    GameProcessMgr::Instance().OnFirstEnterSceneFinshedAction.Add(this,
                                                                  &MapMgr::OnFirstEnterSceneFinshedAction);
    StageMgr& stages = StageMgr::Instance();
    stages.OnStartSwitchGameStageAction.Add(this, &MapMgr::OnStartSwitchGameStageAction);
    stages.OnSwitchGameStagePreSuccessAction.Add(this, &MapMgr::OnSwitchGameStagePreSuccessAction);
}

void MapMgr::Release() {
    NetMgr::Instance().UnRegMsgActions(this);
    LoginMgr::Instance().OnDisConnecAction.RemoveAll(this);
    GameProcessMgr::Instance().OnFirstEnterSceneFinshedAction.RemoveAll(this);
    StageMgr::Instance().OnStartSwitchGameStageAction.RemoveAll(this);
    StageMgr::Instance().OnSwitchGameStagePreSuccessAction.RemoveAll(this);
}

Ref<Texture> MapMgr::LoadPicture(const SceneConfig& scene) {
    const Ref<Texture> picture = LocalAssetMgr::Instance().LoadSceneMinimap(scene.Scene);
    // The bundle is unloaded only after a picture came out of it. Its name is all lower case: a
    // scene called Town gives scene/map/town_map.
    if (picture) {
        AssetBundleMgr::Instance().Unload(ToLower(Format("scene/map/{0}_map", scene.Scene)));
    }
    return picture;
}

Ref<Texture> MapMgr::PictureOf(const SceneConfig& scene) const {
    // pictureScene keeps its name after a stage switch has cleared the texture, so a matching name
    // alone does not mean that the picture is there.
    if (settings && settings->texture && scene.Scene == pictureScene) {
        return settings->texture;
    }
    return LoadPicture(scene);
}

bool MapMgr::IsMiniMap() const {
    // Needs both a picture for the current scene and the map function unlocked.
    return settings && settings->texture &&
           FunctionTokenMgr::Instance().IsOpenSysFunc(eFunctionTokenType::eFTT_Map);
}

bool MapMgr::IsOpen(std::uint32_t mapId) const {
    const auto info = msgMapItemDict.Get(mapId);
    return info && info->isOpen;
}

bool MapMgr::IsOpenBySceneId(std::uint32_t sceneId) const {
    return IsOpen(WorldMapConfigMgr::Instance().GetIDBySceneId(sceneId));
}

bool MapMgr::IsGetMapRwd(std::uint32_t mapId) const {
    const auto info = msgMapItemDict.Get(mapId);
    return info && info->isGetMapRwd;
}

bool MapMgr::IsGetNpcStarRwd(std::uint32_t mapId, std::uint32_t index) const {
    const auto info = msgMapItemDict.Get(mapId);
    // The length of the list comes from the server, so an index past its end answers false instead
    // of reading beyond it.
    return info && index < info->isGetNpcStarRwd.size() && info->isGetNpcStarRwd[index];
}

void MapMgr::MapGetRwdReq(std::uint32_t mapId) {
    MSG::MsgMapGetRwdReq request;
    request.mapId = mapId;
    NetMgr::Instance().SendMsg(MSG_MAP_GETRWD_REQ, request);
}

void MapMgr::RefreshRedpoint() {
    RedpointMgr::Instance().SetValue(eRedpointType::MapPetDexReward, MapTool::IsHaveMapPetDexReward());
}

void MapMgr::onInfoSync(Ref<MSG::MsgMapItemInfoSync> sync) {
    // Entries are replaced one by one and the others stay, so a sync may carry just the maps that
    // changed. The cache is emptied only on disconnect.
    for (const Ref<MSG::MsgMapItemInfo>& info : sync->itemInfos) {
        msgMapItemDict.Set(info->mapId, info);
    }
    // Raised after the whole sync is stored, so listeners that query this manager see the new
    // state.
    OnMapItemInfoAction();
    RefreshRedpoint();
}

// Leaves msgMapItemDict as it is; the claimed flags that IsGetMapRwd reads are entered by
// onInfoSync.
void MapMgr::onGetRwdRes(Ref<MSG::MsgMapGetRwdRes> reply) {
    OnGetRwdAction(reply);
    RefreshRedpoint();
}

void MapMgr::OnFirstEnterSceneFinshedAction() {
    // Without a player object the minimap's target is left unchanged.
    if (const Ref<PlayerObject>& player = PlayerMgr::Instance().GetPlayerObject()) {
        MiniMapUI::Instance().GetMiniMap()->SetTarget(player->GetSceneNode());
    }
}

void MapMgr::OnStartSwitchGameStageAction(eGameStage, eGameStage) {
    if (!settings) {
        return;
    }
    // The texture tells whether there was a minimap to hide, so this check has to come before the
    // texture is cleared.
    if (settings->texture) {
        MiniMapUI::Instance().SetVisible(false);
    }
    settings->texture = nullptr;
}

void MapMgr::OnSwitchGameStagePreSuccessAction(eGameStage curStage, eGameStage) {
    const Ref<SceneConfig> scene = WalkMgr::Instance().GetSceneConfig();
    // In other stages, and in scenes without a minimap, the texture stays null from the start of
    // the switch, and IsMiniMap answers false.
    if (settings && curStage == eGameStage::eGS_Main && scene && scene->IsMiniMap) {
        settings->texture = LoadPicture(*scene);
        // Recorded even when LoadPicture came back empty; PictureOf checks the texture as well and
        // then tries to load again.
        pictureScene = scene->Scene;
        settings->SetBounds(scene->BoundCenter, scene->BoundSize);
        // The views restart only after the texture and the bounds are in place, so they start from
        // the new scene's values.
        MiniMapUI::Instance().GetMiniMap()->Restart();
        MapUI::Instance().GetMapView()->Restart();
    }
}

}  // namespace wm
