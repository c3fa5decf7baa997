/*
 * Runs the picture of the world: it places the marks, answers clicks on the icons and steers
 * MapUI, the scene map that lies over it. ShowUI stores the request and sets the marks before it
 * makes the window visible; OnAfterOpen then passes the scene's entry on to MapUI, and OnPreClose
 * removes the copied marks and the event handlers. sceneIconDict is filled at init and links a
 * config id to its icon, for the marks as well as for clicks. Which tab looks selected is not
 * stored but read from MapUI's visibility.
 */
#include "world/map/world_map_ui.h"

#include "engine/gui/label.h"
#include "ui/boxes/hints_ui.h"
#include "ui/framework/ui_mgr.h"
#include "ui/hud/main_ui_back_widget.h"
#include "ui/redpoint_mgr.h"
#include "ui/ui_context_mgr.h"
#include "world/map/map_tool.h"
#include "world/map/map_ui.h"
#include "world/map/world_map_config.h"
#include "world/map/world_map_scene_info_container.h"
#include "world/movement/walk_mgr.h"
#include "world/stage/scene_config.h"

namespace wm {
namespace {

constexpr std::uint32_t kFirstCityId = 1000;
constexpr std::uint32_t kLastCityId = 1009;
constexpr std::uint32_t kFirstRoadId = 2000;
constexpr std::uint32_t kLastRoadId = 2020;
constexpr Vec3 kPlayerMarkLift{0, 35, 0};

// Where the info panel stands beside a touched icon.
constexpr float kInfoRightOfIcon = 370;
constexpr float kInfoLeftOfIcon = 350;
constexpr float kInfoBelowIcon = 150;
constexpr float kLowIcon = -160;
constexpr float kLowestInfo = -190;

// No scene gives no entry, so callers have one null to test for both cases.
Ref<WorldMapConfig> EntryOf(const Ref<SceneConfig>& scene) {
    return scene ? WorldMapConfigMgr::Instance().GetConfigBySceneId(scene->ID) : nullptr;
}

// On the side that has more room, and clear of the bottom edge.
Vec3 InfoPlaceBeside(Vec3 icon) {
    // For example, an icon at x = -200 puts the panel at 170, and one at x = 100 puts it at -250.
    // An icon at exactly 0 counts as left and gets the panel on its right.
    return {icon.x <= 0 ? icon.x + kInfoRightOfIcon : icon.x - kInfoLeftOfIcon,
            icon.y > kLowIcon ? icon.y - kInfoBelowIcon : kLowestInfo, 0};
}

}  // namespace

WM_WINDOW(WorldMapUI);

void WorldMapTab::SetSelected(bool selected) {
    BindNode("BackSprite2")->SetActive(selected);
    BindNode("BackSprite1")->SetActive(!selected);
}

WorldMapSceneIconWidget::WorldMapSceneIconWidget(Handle<Node> node, Ref<WorldMapConfig> entry,
                                                 Action<> onClicked)
    : UIView(std::move(node)) {
    OnClick({}, std::move(onClicked));
    // The box is optional, so an icon without that node is only clickable as a whole.
    if (const Handle<Node> box = parentGO->Find("BoxButton")) {
        OnClick("BoxButton", [entry] { MapUI::Instance().ShowUI(entry); });
        // The entry's first scene stands for the whole entry. Without scenes the id is 0, and the
        // test below then hides the box before any scene config is asked for.
        const int sceneId = entry->SceneId.empty() ? 0 : static_cast<int>(entry->SceneId[0]);
        box->SetActive(sceneId != 0 &&
                       MapTool::IsHaveMapPetDexReward(*entry, SceneConfigMgr::Instance().GetConfig(sceneId)));
    }
}

void WorldMapUI::OnInitUICtrl() {
    backWidget = MakeRef<MainUIBackWidget>(BindNode("BackContainer"), this);
    playerPosSprite = BindNode("SceneIconContainer/PlayerPosSprite");
    selectedSprite = BindNode("SceneIconContainer/SelectedSprite");
    sceneInfoContainer = MakeRef<WorldMapSceneInfoContainer>(BindNode("SceneInfoContainer"));
    worldTab = MakeRef<WorldMapTab>(BindNode("BackContainer/WorldButton"));
    areaTab = MakeRef<WorldMapTab>(BindNode("BackContainer/AreaButton"));
    // The world tab only has to uncover the picture. The area tab needs an entry to open, so it
    // gets its action later, from AimAreaTab.
    worldTab->SetBtnOnClicked([] { MapUI::Instance().SetVisible(false); });
    initSceneIconWidget("LargeCityContainer", kFirstCityId, kLastCityId);
    initSceneIconWidget("RoadContainer", kFirstRoadId, kLastRoadId);
}

void WorldMapUI::initSceneIconWidget(std::string_view group, std::uint32_t firstId, std::uint32_t lastId) {
    // Both ends count, so 1000 to 1009 tries ten ids. An id without a config or without a node is
    // passed over, which is why lookups in sceneIconDict by an id from elsewhere must expect null.
    for (std::uint32_t id = firstId; id <= lastId; ++id) {
        const Ref<WorldMapConfig> entry = WorldMapConfigMgr::Instance().GetConfig(id, false);
        const Handle<Node> icon = entry ? BindNode(Format("SceneIconContainer/{0}/{1}", group, id)) : nullptr;
        if (icon) {
            const auto select = [this, entry] { onWorldMapIconWidgetClicked(entry); };
            sceneIconDict.Set(id, MakeRef<WorldMapSceneIconWidget>(icon, entry, select));
        }
    }
}

void WorldMapUI::ShowUI(bool isShowPetDexPos, const List<std::uint32_t>& worldMapIdList,
                        Ref<PetAreaConfig> petArea) {
    // When this check fails nothing has been changed yet, not even the pet area kept from an
    // earlier call.
    if (!CheckLoadResource()) {
        return;
    }
    // Must be set before the window becomes visible, because OnAfterOpen reads it through
    // SceneOfInterest. A call without a pet area also clears one that was left over.
    petAreaConfig = std::move(petArea);
    playerPosSprite->SetActive(false);
    // A pet dex call with no entry or just one shows the tip and places no marks. With two or more
    // entries the tip is hidden and refreshPetPos marks each of them.
    BindNode("TipContainer")->SetActive(isShowPetDexPos && worldMapIdList.Count() <= 1);
    if (!isShowPetDexPos) {
        refreshPlayerPos();
    } else if (worldMapIdList.Count() > 1) {
        refreshPetPos(worldMapIdList);
    }
    SetVisible(true);
}

void WorldMapUI::refreshPlayerPos() {
    const Ref<WorldMapConfig> entry = EntryOf(WalkMgr::Instance().GetSceneConfig());
    const auto icon = entry ? sceneIconDict.Get(entry->ID) : nullptr;
    if (!icon) {
        // ShowUI has already hidden the mark, so a player whose scene has no icon gets none.
        return;
    }
    // The world position comes first and the lift is then added to the local position that
    // results. In the other order the lift would be overwritten.
    playerPosSprite->SetPosition(icon->GetSceneNode()->Position());
    playerPosSprite->SetLocalPosition(playerPosSprite->LocalPosition() + kPlayerMarkLift);
    playerPosSprite->SetActive(true);
    // A selection and its info panel may be left from an earlier use of the window.
    selectedSprite->SetActive(false);
    sceneInfoContainer->SetVisible(false);
}

void WorldMapUI::refreshPetPos(const List<std::uint32_t>& worldMapIdList) {
    for (const std::uint32_t id : worldMapIdList) {
        const Ref<WorldMapConfig> entry = WorldMapConfigMgr::Instance().GetConfig(id);
        // Ids that lack a config or an icon are skipped, and the others still get their mark and
        // name plate.
        if (const auto icon = sceneIconDict.Get(id); entry && icon) {
            const Vec3 position = icon->GetSceneNode()->Position();
            CopyMark("SceneIconContainer/PetPosSprite", Format("PetPosSprite_{0}", id), position);
            const auto plate =
                CopyMark("SceneIconContainer/NamePosGO", Format("WorldMapName_{0}", id), position);
            plate->Get<Label>("NameLabel")->SetText(entry->SceneName);
        }
    }
}

// Copies a template below the icon container and records the copy in tempGOList, which is how
// OnPreClose finds it again. A mark made without this method would outlive the closing.
Handle<Node> WorldMapUI::CopyMark(std::string_view templatePath, std::string name, Vec3 position) {
    const Handle<Node> mark = BindNode(templatePath)->Clone(BindNode("SceneIconContainer"));
    mark->SetName(std::move(name));
    mark->SetPosition(position);
    mark->SetActive(true);
    tempGOList.push_back(mark);
    return mark;
}

void WorldMapUI::OnPreOpen() {
    TBaseUI::OnPreOpen();
    backWidget->PreOpen();
    UIContextMgr::Instance().Push(this);
    // The handler ignores which window opened or closed, since it rereads MapUI's visibility
    // anyway.
    const auto refreshTabs = [this](Handle<BaseUI>) { RefreshTabButtonState(); };
    UIMgr::Instance().OnOpenUIAction.Add(this, refreshTabs);
    UIMgr::Instance().OnCloseUIAction.Add(this, refreshTabs);
    RedpointMgr::Instance().OnChangeStateAction.Add(this,
                                                    [this](eRedpointType, bool) { OnRedpointChangeState(); });
}

void WorldMapUI::OnAfterOpen() {
    TBaseUI::OnAfterOpen();
    backWidget->RightOpen();
    if (const Ref<WorldMapConfig> entry = EntryOf(SceneOfInterest())) {
        // Has to run before the next line, which empties petAreaConfig: this call asks
        // SceneOfInterest again and would otherwise get the player's scene instead of the pet's.
        OnRedpointChangeState();
        MapUI::Instance().ShowUI(entry, std::exchange(petAreaConfig, nullptr));
        AimAreaTab(entry);
    }
    // Stands outside the condition because the tabs need their state even when no entry was found
    // and MapUI was not opened here.
    RefreshTabButtonState();
}

void WorldMapUI::OnPreClose() {
    backWidget->PreClose();
    // The list is emptied as it is taken, so the next opening starts without handles to destroyed
    // nodes.
    for (const Handle<Node>& mark : std::exchange(tempGOList, {})) {
        mark->Destroy();
    }
    // The handlers capture this window and are removed under the same key they were added with.
    // That happens before MapUI is hidden, so its closing no longer reaches the tabs.
    UIMgr::Instance().OnOpenUIAction.RemoveAll(this);
    UIMgr::Instance().OnCloseUIAction.RemoveAll(this);
    RedpointMgr::Instance().OnChangeStateAction.RemoveAll(this);
    MapUI::Instance().SetVisible(false);
}

void WorldMapUI::onWorldMapIconWidgetClicked(const Ref<WorldMapConfig>& entry) {
    if (!entry->IsOpen) {
        HintsUI::Instance().ShowByMsgId("WorldMapUI_SceneNoOpen");
        return;
    }
    // Not tested for null: this handler is given only to icons that initSceneIconWidget puts into
    // the dictionary.
    const Handle<Node> icon = sceneIconDict.Get(entry->ID)->GetSceneNode();
    selectedSprite->SetPosition(icon->Position());
    selectedSprite->SetActive(true);
    MapUI::Instance().SetVisible(false);
    // The frame above takes the icon's world position, but the panel is placed by the local one,
    // which is what the limits in InfoPlaceBeside are compared with.
    sceneInfoContainer->ShowUI(entry, InfoPlaceBeside(icon->LocalPosition()));
    AimAreaTab(entry);
}

void WorldMapUI::AimAreaTab(const Ref<WorldMapConfig>& entry) {
    // The action holds its own reference to the entry, as the tab may be pressed long after the
    // caller's is gone.
    areaTab->SetBtnOnClicked([entry] { MapUI::Instance().ShowUI(entry); });
}

void WorldMapUI::RefreshTabButtonState() {
    const bool showsArea = MapUI::Instance().IsVisible();
    worldTab->SetSelected(!showsArea);
    areaTab->SetSelected(showsArea);
}

void WorldMapUI::OnRedpointChangeState() {
    const Ref<SceneConfig> scene = SceneOfInterest();
    // Without an entry both dots stay as they were. Otherwise the world tab follows the general
    // map state, and the area tab only the rewards of this one scene.
    if (const Ref<WorldMapConfig> entry = EntryOf(scene)) {
        worldTab->SetRed(RedpointMgr::Instance().GetValue(eRedpointType::Map));
        areaTab->SetRed(MapTool::IsHaveMapPetDexReward(*entry, scene));
    }
}

Ref<SceneConfig> WorldMapUI::SceneOfInterest() const {
    return petAreaConfig ? SceneConfigMgr::Instance().GetConfig(static_cast<int>(petAreaConfig->SceneId))
                         : WalkMgr::Instance().GetSceneConfig();
}

}  // namespace wm
