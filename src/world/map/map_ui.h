#pragma once

#include "ui/framework/base_ui.h"

namespace wm {

class MapPetAreaWidget;
class MapPetCollectContainer;
class Grid;
class MapView;
struct PetAreaConfig;
struct SceneConfig;
struct WorldMapConfig;
enum class eMapBuildingType : int;

/// The large map of one scene, over the world map. A tap shows an area's pets, or walks there.
class MapUI : public TBaseUI<MapUI> {
public:
    /// How far from walkable ground the target of a walk may be.
    static constexpr float kWalkReach = 20;

    /// The current scene, or else the entry in detail mode; with `petArea` popped up.
    void ShowUI(const Ref<WorldMapConfig>& entry, Ref<PetAreaConfig> petArea = nullptr);

    /// The entry's first scene that has a map. Taps do not walk.
    void ShowWordMapDetailUI(const Ref<WorldMapConfig>& entry);

    /// The large map's view; its zoom lasts until the next scene is set up.
    Handle<MapView> GetMapView();

    /// Sets the markers, and rebuilds the content, in the next frame.
    void forceUpdateMap();

    void Release() override;
    void Run() override;

protected:
    void OnInitUICtrl() override;
    void OnPreOpen() override;
    void OnPreClose() override;

private:
    void Present(const Ref<WorldMapConfig>& entry);
    void RefreshLegend(const WorldMapConfig& entry);
    Vec3 InShownScene(Vec3 worldPos) const;
    void onMapClick(Vec3 worldPos);

    Handle<Node> containerTs;
    Handle<Grid> mapBuildingGrid;
    OrderedMap<eMapBuildingType, Handle<Node>> mapBuildingTagDict;
    Handle<Node> worldButton;
    Handle<MapView> mapTexture;
    Ref<MapPetAreaWidget> mapPetAreaWidget;
    Ref<MapPetCollectContainer> mapPetCollectContainer;
    Ref<SceneConfig> sceneCfg;
    Ref<PetAreaConfig> petAreaCfg;
    bool isShowDetail = false;
};

}  // namespace wm
