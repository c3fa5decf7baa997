#pragma once

#include "ui/framework/base_ui.h"
#include "ui/redpoint_type.h"

namespace wm {

class Label;
class MapView;

/// The HUD's map of the player's surroundings. A tap opens the world map.
class MiniMapUI : public TBaseUI<MiniMapUI> {
public:
    Handle<MapView> GetMiniMap();

protected:
    void OnInitUICtrl() override;
    void OnPreOpen() override;
    void OnPreClose() override;

private:
    void OnRedpointChange(eRedpointType type, bool lit);

    Handle<MapView> mapTexture;
    Handle<Label> sceneNameLabel;
    Handle<Node> redpoint;
};

}  // namespace wm
