#pragma once

#include "ui/framework/ui_grid_template.h"

namespace wm {

struct WorldMapConfig;

/// One building of an entry. The healing centre's row offers the flight there.
class WorldMapSceneBuildingGridItem : public ListCell {
public:
    void Init(Handle<Node> node) override;
    void Refresh(int buildingType, Ref<WorldMapConfig> entry);
    void Clear() override { worldMapCfg = nullptr; }

private:
    void Fly();

    Ref<WorldMapConfig> worldMapCfg;
};

/// The card beside a touched icon of the world map. It is as high as its text and its buildings need.
class WorldMapSceneInfoContainer : public UIView {
public:
    explicit WorldMapSceneInfoContainer(Handle<Node> node);

    void ShowUI(const Ref<WorldMapConfig>& entry, Vec3 localPos);
    void SetVisible(bool visible);

private:
    /// Gives the height that the list takes.
    float ShowBuildings();

    UIGridTemplate<int, WorldMapSceneBuildingGridItem> buildingGrid;
    Ref<WorldMapConfig> worldMapCfg;
};

}  // namespace wm
