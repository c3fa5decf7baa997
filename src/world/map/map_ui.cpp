/*
 * Shows the large map of one scene with its title, building legend and pet collection, and turns
 * taps into popups or walks. Both ways of opening choose the scene first and then meet in one step
 * that sets the picture, fills the panels and makes the window visible. The chosen scene and the
 * detail flag stay behind as shared state, which later taps and the delayed marker update rely on.
 * The stage listener lasts from set-up to release, the red-point listener only while the window is
 * open.
 */
#include "world/map/map_ui.h"

#include "core/co_delegator.h"
#include "engine/gui/label.h"
#include "engine/gui/layout/grid.h"
#include "engine/gui/map/map_settings.h"
#include "engine/gui/map/map_view.h"
#include "engine/nav/nav_mesh.h"
#include "engine/render/texture.h"
#include "items/currency/currency_ui.h"
#include "pets/species/pet_info_ui.h"
#include "ui/hud/icons/main_icon_ui.h"
#include "ui/redpoint_mgr.h"
#include "world/areas/area_config.h"
#include "world/map/map_mgr.h"
#include "world/map/map_pet_area_widget.h"
#include "world/map/map_pet_collect_container.h"
#include "world/map/world_map_config.h"
#include "world/map/world_map_ui.h"
#include "world/movement/auto_walk_mgr.h"
#include "world/movement/walk_mgr.h"
#include "world/players/player_mgr.h"
#include "world/players/player_object.h"
#include "world/stage/scene_config.h"
#include "world/stage/stage_mgr.h"

namespace wm {
namespace {

constexpr float kZoomStep = 0.8F;
constexpr int kLegendNameBase = 1000;
// Has to follow the last value of eMapBuildingType. Legend nodes are named by number, type 1 as
// 1001 up to type 14 as 1014, and types beyond the count get no tag.
constexpr int kBuildingTypeCount = 14;

}  // namespace

WM_WINDOW(MapUI);

void MapUI::OnInitUICtrl() {
    mapTexture = Bind<MapView>("Container/_MapTexture");
    containerTs = BindNode("Container");
    worldButton = BindNode("Container/DownContainer/WorldButton");
    mapBuildingGrid = Bind<Grid>("Container/DownContainer/DescIconContainer/DescIconScrollView/Grid");
    mapBuildingTagDict.clear();
    for (int type = 1; type <= kBuildingTypeCount; ++type) {
        mapBuildingTagDict.Set(
            static_cast<eMapBuildingType>(type),
            BindNode(Format("Container/DownContainer/DescIconContainer/DescIconScrollView/Grid/{0}",
                            kLegendNameBase + type)));
    }
    mapPetAreaWidget = MakeRef<MapPetAreaWidget>(BindNode("Container/TopContainer/PetAreaContainer"));
    mapPetCollectContainer =
        MakeRef<MapPetCollectContainer>(BindNode("Container/BgContainer/RightContainer"));
    CloseOnClick("Container/UpContainer/CloseButton");
    OnClick("Container/DownContainer/ZoomInButton", [this] { mapTexture->ZoomIn(kZoomStep); });
    OnClick("Container/DownContainer/ZoomOutButton", [this] { mapTexture->ZoomOut(kZoomStep); });
    OnClick("Container/DownContainer/WorldButton", [this] {
        WorldMapUI::Instance().ShowUI();
        SetVisible(false);
    });
    mapTexture->onMapClick.Add(this, &MapUI::onMapClick);
    StageMgr::Instance().OnStartSwitchGameStageAction.Add(
        this, [this](eGameStage, eGameStage) { SetVisible(false); });
}

Handle<MapView> MapUI::GetMapView() {
    CheckLoadResource();
    return mapTexture;
}

void MapUI::Release() {
    StageMgr::Instance().OnStartSwitchGameStageAction.RemoveAll(this);
    TBaseUI::Release();
}

void MapUI::ShowUI(const Ref<WorldMapConfig>& entry, Ref<PetAreaConfig> petArea) {
    CheckLoadResource();
    worldButton->SetActive(false);
    isShowDetail = false;
    sceneCfg = WalkMgr::Instance().GetSceneConfig();
    petAreaCfg = std::move(petArea);
    if (!sceneCfg || !sceneCfg->IsMiniMap) {
        return;
    }
    if (entry->SceneId.Contains(sceneCfg->ID)) {
        Present(entry);
    } else {
        // The player is elsewhere, so the detail path puts a scene of the entry in place of the
        // current one and turns walking off.
        ShowWordMapDetailUI(entry);
    }
}

void MapUI::ShowWordMapDetailUI(const Ref<WorldMapConfig>& entry) {
    CheckLoadResource();
    isShowDetail = true;
    worldButton->SetActive(false);
    if (!entry || entry->SceneId.empty()) {
        return;
    }
    for (const std::uint32_t sceneId : entry->SceneId) {
        sceneCfg = SceneConfigMgr::Instance().GetConfig(static_cast<int>(sceneId));
        if (sceneCfg && sceneCfg->IsMiniMap) {
            break;
        }
    }
    if (sceneCfg) {
        mapPetAreaWidget->SetVisible(false);
        Present(entry);
    }
}

// Callers set a non-null sceneCfg first, as it is dereferenced at once. For a scene without a
// picture it returns before the title, legend or pets change, and does not open the window.
void MapUI::Present(const Ref<WorldMapConfig>& entry) {
    const Ref<Texture> picture = MapMgr::Instance().PictureOf(*sceneCfg);
    if (!picture || !CheckLoadResource()) {
        return;
    }
    mapTexture->SetTexture(picture);
    Bind<Label>("Container/UpContainer/TitleLabel")->SetText(entry->SceneName);
    forceUpdateMap();
    RefreshLegend(*entry);
    mapPetCollectContainer->Refresh(entry);
    SetVisible(true);
}

void MapUI::forceUpdateMap() {
    CoDelegator::DelayFrameAction({this, [this] {
                                       // Markers stand for what is in the player's own scene.
                                       if (const Handle<Node> icons = parentGO->Find("Container/_MapIcons")) {
                                           // Read when the delayed call runs, so if another scene
                                           // was chosen in the meantime, that one decides.
                                           icons->SetActive(sceneCfg &&
                                                            WalkMgr::Instance().IsInSceneId(sceneCfg->ID));
                                           containerTs->SetActive(false);
                                           containerTs->SetActive(true);
                                       }
                                   }});
}

void MapUI::RefreshLegend(const WorldMapConfig& entry) {
    // The tags still show the previous entry, so all go off before this entry's types are lit. A
    // type without a tag is ignored. The grid then has to lay itself out again, as a different set
    // of tags is active.
    for (const auto& [type, tag] : mapBuildingTagDict) {
        tag->SetActive(false);
    }
    for (const int type : entry.BuildingType) {
        if (const Handle<Node>* tag = mapBuildingTagDict.Find(static_cast<eMapBuildingType>(type))) {
            (*tag)->SetActive(true);
        }
    }
    mapBuildingGrid->RequestReposition();
}

void MapUI::OnPreOpen() {
    TBaseUI::OnPreOpen();
    CurrencyUI::Instance().SetVisible(false);
    MainIconUI::Instance().SetVisible(false);
    // Taking the area out with the exchange makes the popup a one-time matter: the next opening
    // without an area finds null and hides the widget.
    if (const Ref<PetAreaConfig> area = std::exchange(petAreaCfg, nullptr)) {
        mapPetAreaWidget->ShowUI(*area);
    } else {
        mapPetAreaWidget->SetVisible(false);
    }
    RedpointMgr::Instance().OnChangeStateAction.Add(
        this, [this](eRedpointType, bool) { mapPetCollectContainer->OnRedpointUpdate(); });
}

void MapUI::Run() {
    TBaseUI::Run();
    // The species window opens over the map, whose content steps aside meanwhile.
    const bool shown = !PetInfoUI::Instance().IsVisible();
    if (IsVisible() && containerTs && containerTs->ActiveSelf() != shown) {
        containerTs->SetActive(shown);
    }
}

void MapUI::OnPreClose() {
    RedpointMgr::Instance().OnChangeStateAction.RemoveAll(this);
}

// The view measures every picture by the ground of the scene that the player is in.
Vec3 MapUI::InShownScene(Vec3 worldPos) const {
    const Rect& viewed = MapMgr::Instance().Settings()->Bounds();
    // Carries a point over by its share of the bounds. With viewed bounds centred on 100 and 200
    // wide, x = 150 gives a share of 0.25; in a scene centred on 0 and 400 wide that becomes x =
    // 100. The share's second part goes to z, while y stays at the scene's centre.
    const Vec2 share = (GroundPoint(worldPos) - viewed.Center()) / viewed.Size();
    return sceneCfg->BoundCenter + Vec3(share.x, 0, share.y) * sceneCfg->BoundSize;
}

void MapUI::onMapClick(Vec3 worldPos) {
    const Ref<PlayerObject> player = PlayerMgr::Instance().GetPlayerObject();
    if (!player || !sceneCfg || sceneCfg->IsHuntingScene()) {
        return;
    }
    Vec3 spot = InShownScene(worldPos);
    // The converted point has no height of its own from the tap, so the player's is used, both for
    // the area tests and for the search for walkable ground.
    spot.y = player->GetPosition().y;
    // Areas are tried before walking, so a tap inside one opens its pets and does not move the
    // player.
    if (const Ref<PetAreaConfig> grass = sceneCfg->PetAreaAt(spot)) {
        mapPetAreaWidget->ShowUI(*grass);
    } else if (const Ref<FishAreaConfig> bank = sceneCfg->FishAreaAt(spot)) {
        mapPetAreaWidget->ShowUI(*bank);
    } else if (const auto ground = NavMesh::SamplePosition(spot, kWalkReach); ground && !isShowDetail) {
        // Reached only within kWalkReach of walkable ground and outside detail mode, whose scene
        // may not be the player's, while this walk works on the current scene.
        AutoWalkMgr::Instance().WalkToCurScenePosition(*ground);
    }
}

}  // namespace wm
