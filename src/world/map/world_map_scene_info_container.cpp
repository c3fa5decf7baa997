/*
 * Fills and places the panel that describes a world-map entry, with its buildings and buttons for
 * the detail map and for flying. Opening it stores the entry, sets the texts, then sizes the list
 * and background sprites from the measured text and the number of buildings. A flight passes
 * several checks and a yes/no box before its request is sent. Hiding the panel drops the stored
 * entry, so each opening has to supply one.
 */
#include "world/map/world_map_scene_info_container.h"

#include "engine/gui/controls/scroll_view.h"
#include "engine/gui/label.h"
#include "engine/gui/sprite.h"
#include "net/net_mgr.h"
#include "protocol/world/map.pb.h"
#include "ui/boxes/hints_ui.h"
#include "ui/boxes/message_box_ui.h"
#include "world/map/map_mgr.h"
#include "world/map/map_ui.h"
#include "world/map/world_map_config.h"
#include "world/map/world_map_ui.h"
#include "world/movement/walk_mgr.h"
#include "world/stage/scene_config.h"

namespace wm {
namespace {

constexpr float kBodyTop = 139;
constexpr float kRowHeight = 53;
constexpr float kListPadding = 27;
constexpr float kListMaxHeight = 230;
constexpr float kOuterPadding = 191;
constexpr float kInnerPadding = 52;
constexpr float kSpringStrength = 50;

// Closes the world map as soon as the request is sent, without waiting for a reply.
void RequestFlight(std::uint32_t mapId) {
    MSG::MsgMapFlyReq request;
    request.mapId = mapId;
    request.costDiamond = false;
    NetMgr::Instance().SendMsg(MSG_MAP_FLY_REQ, request);
    WorldMapUI::Instance().SetVisible(false);
}

}  // namespace

void WorldMapSceneBuildingGridItem::Init(Handle<Node> node) {
    ListCell::Init(std::move(node));
    OnClick("FlyButton", [this] { Fly(); });
}

void WorldMapSceneBuildingGridItem::Refresh(int buildingType, Ref<WorldMapConfig> entry) {
    worldMapCfg = std::move(entry);
    Bind<Label>("BuildingNameLabel")
        ->SetText(MsgCfgTool::GetMessage(Format("WorldMap_Building{0}", buildingType)));
    const bool isCentre = static_cast<eMapBuildingType>(buildingType) == eMapBuildingType::eMBT_VKCenter;
    // The flag belongs to the whole entry, but only the row of its centre offers the flight.
    BindNode("FlyButton")->SetActive(isCentre && worldMapCfg->IsCanFly);
}

void WorldMapSceneBuildingGridItem::Fly() {
    if (!worldMapCfg || !worldMapCfg->IsCanFly) {
        return;
    }
    const std::string& name = worldMapCfg->SceneName;
    // A locked entry is reported before the same-scene case, and both end with a hint. Only what
    // remains reaches the question.
    if (!MapMgr::Instance().IsOpen(worldMapCfg->ID)) {
        HintsUI::Instance().ShowByFormatMsgId("WorldMapUI_CityLock", name);
    } else if (WalkMgr::Instance().IsInSceneId(static_cast<int>(worldMapCfg->FlySceneId))) {
        HintsUI::Instance().ShowByFormatMsgId("WorldMapUI_InSameScene", name);
    } else {
        // The id is captured by value, so the answer does not depend on what this cell shows by
        // then.
        MessageBoxUI::Instance().ShowMsgBoxUI(eMessageBoxType::eMBT_YesNo,
                                              MsgCfgTool::GetMsgCfgFormat("WorldMapUI_IsFly", name),
                                              [mapId = worldMapCfg->ID] { RequestFlight(mapId); });
    }
}

WorldMapSceneInfoContainer::WorldMapSceneInfoContainer(Handle<Node> node)
    : UIView(std::move(node)),
      buildingGrid(Bind<Grid>("BuildingContainer/BuildingScrollView/Grid"),
                   BindNode("BuildingContainer/BuildingScrollView/BuildingWidget")) {
    OnClick("BlurButton", [this] { SetVisible(false); });
    OnClick("TopContainer/DetailButton", [this] {
        // Must come before hiding, which sets worldMapCfg to null: the detail map would then get
        // no entry and return without opening.
        MapUI::Instance().ShowWordMapDetailUI(worldMapCfg);
        SetVisible(false);
    });
}

void WorldMapSceneInfoContainer::ShowUI(const Ref<WorldMapConfig>& entry, Vec3 localPos) {
    if (!entry || entry->SceneId.empty()) {
        return;
    }
    const Ref<SceneConfig> scene = SceneConfigMgr::Instance().GetConfig(static_cast<int>(entry->SceneId[0]));
    if (!scene) {
        return;
    }
    worldMapCfg = entry;
    BindNode("TopContainer/DetailButton")->SetActive(scene->IsMiniMap);
    Bind<Label>("TopContainer/SceneNameLabel")->SetText(entry->SceneName);
    const Handle<Label> descLabel = Bind<Label>("DescLabel");
    descLabel->SetText(entry->SceneDesc);

    // Measured after SetText, since everything below follows the height of this entry's text. A
    // text 40 high with three buildings puts the block at 139 - 40 = 99 and gives a body of 40 +
    // 186 = 226, so the sprites become 417 and 278 high.
    const float textHeight = descLabel->Size().y;
    BindNode("BuildingContainer")->SetLocalPosition({0, kBodyTop - textHeight, 0});
    const float bodyHeight = std::trunc(textHeight + ShowBuildings());
    Bind<Sprite>("OuterSprite")->SetHeight(bodyHeight + kOuterPadding);
    Bind<Sprite>("InnerSideSprite")->SetHeight(bodyHeight + kInnerPadding);
    parentGO->SetLocalPosition(localPos);
    SetVisible(true);
}

float WorldMapSceneInfoContainer::ShowBuildings() {
    buildingGrid.Show(
        worldMapCfg->BuildingType.FindAll([](int type) { return type > 0; }), std::identity(),
        [&](WorldMapSceneBuildingGridItem& cell, int type) { cell.Refresh(type, worldMapCfg); });
    BindNode("BuildingContainer")->SetActive(buildingGrid.GetCount() > 0);
    if (buildingGrid.GetCount() == 0) {
        return 0;
    }
    // Three rows need 53 * 3 + 27 = 186 and fit. Four need 239, so the list is cut to 230 and
    // scrolling is turned on.
    const float listHeight = kRowHeight * static_cast<float>(buildingGrid.GetCount()) + kListPadding;
    const float shownHeight = std::min(listHeight, kListMaxHeight);
    buildingGrid.SpringBeginDefault(kSpringStrength);
    buildingGrid.GetScrollView()->SetEnabled(listHeight >= kListMaxHeight);
    Bind<Sprite>("BuildingContainer/BgSprite")->SetHeight(shownHeight);
    return shownHeight;
}

void WorldMapSceneInfoContainer::SetVisible(bool visible) {
    parentGO->SetActive(visible);
    if (!visible) {
        worldMapCfg = nullptr;
    }
}

}  // namespace wm
