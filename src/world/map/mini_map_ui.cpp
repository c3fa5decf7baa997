/*
 * Shows the mini map with the name of the place the player is in and a red point for the map. Each
 * opening looks up the current scene and its world-map entry, and for a scene with an entry
 * follows the red point until the window closes. The button hides this window and opens the world
 * map in its place.
 */
#include "world/map/mini_map_ui.h"

#include "engine/gui/label.h"
#include "engine/gui/map/map_view.h"
#include "ui/redpoint_mgr.h"
#include "world/map/world_map_config.h"
#include "world/map/world_map_ui.h"
#include "world/movement/walk_mgr.h"
#include "world/stage/scene_config.h"

namespace wm {

WM_WINDOW(MiniMapUI);

Handle<MapView> MiniMapUI::GetMiniMap() {
    CheckLoadResource();
    return mapTexture;
}

void MiniMapUI::OnInitUICtrl() {
    mapTexture = Bind<MapView>("_MiniMapTexture");
    sceneNameLabel = Bind<Label>("_Content/TitleWidget/SceneNameLabel");
    redpoint = BindNode("_Content/TitleWidget/Redpoint");
    OnClick("_Content/MapButton", [this] {
        SetVisible(false);
        WorldMapUI::Instance().ShowUI();
    });
}

void MiniMapUI::OnPreOpen() {
    TBaseUI::OnPreOpen();
    const Ref<SceneConfig> scene = WalkMgr::Instance().GetSceneConfig();
    const auto entry = scene ? WorldMapConfigMgr::Instance().GetConfigBySceneId(scene->ID) : nullptr;
    // A scene off the world map has only its own name; the last scene's must not stay.
    if (scene && !entry) {
        sceneNameLabel->SetText(scene->ShowName);
    }
    if (entry) {
        sceneNameLabel->SetText(entry->SceneName);
        // The listener added next hears only of changes, so the present state has to be read here.
        redpoint->SetActive(RedpointMgr::Instance().GetValue(eRedpointType::Map));
        RedpointMgr::Instance().OnChangeStateAction.Add(this, &MiniMapUI::OnRedpointChange);
    }
}

void MiniMapUI::OnPreClose() {
    RedpointMgr::Instance().OnChangeStateAction.RemoveAll(this);
}

void MiniMapUI::OnRedpointChange(eRedpointType type, bool lit) {
    // Changes of other red points arrive here too and must not touch this one.
    if (type == eRedpointType::Map) {
        redpoint->SetActive(lit);
    }
}

}  // namespace wm
