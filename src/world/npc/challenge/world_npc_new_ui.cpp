/*
 * Runs the window that lists world maps, the NPCs of the chosen map and one NPC's fight panel. An
 * entry point sets the map and a flag before opening; Refresh then picks normal or elite mode,
 * rebuilds the map rows and requests the NPCs of each open map. Replies drive the rest: the one
 * for the chosen map settles the selected NPC, fills the NPC table and the reward bar, and asks
 * for each NPC's fight info, which then updates that NPC's row. The chosen map and the selected
 * NPC id are the shared state that ties these steps together. Listeners live from OnPreOpen to
 * OnPreClose.
 */
#include "world/npc/challenge/world_npc_new_ui.h"

#include "engine/base/format.h"

#include "engine/gui/layout/grid.h"
#include "protocol/world/npc_fight.pb.h"
#include "ui/boxes/hints_ui.h"
#include "ui/hud/main_ui_back_widget.h"
#include "ui/ui_context_mgr.h"
#include "world/map/map_mgr.h"
#include "world/map/world_map_config.h"
#include "world/movement/walk_mgr.h"
#include "world/npc/challenge/world_npc_new_reward_bar.h"
#include "world/npc/challenge/world_npc_new_right_container.h"
#include "world/npc/npc_config.h"
#include "world/npc/npc_mgr.h"
#include "world/stage/scene_config.h"

namespace wm {
namespace {

constexpr std::uint32_t kFallbackWorldMapId = 1000;
// A map whose ShowOrder has this value is left out of both lists.
constexpr int kHiddenMapOrder = -1;
constexpr float kSpringStrength = 50;

// Judges a map by its first scene alone. A map without scenes, with a first id of 0 or with an
// unknown scene counts as ordinary and stays listed.
bool IsSpecialRegion(const WorldMapConfig& map) {
    if (map.SceneId.empty() || map.SceneId.front() == 0) {
        return false;
    }
    const Ref<SceneConfig> scene =
        SceneConfigMgr::Instance().GetConfig(static_cast<int>(map.SceneId.front()), false);
    return scene && static_cast<int>(scene->RegionType) != 0;
}

// One elite scene anywhere in the map is enough to put the whole map on the elite list.
bool HoldsEliteScene(const WorldMapConfig& map) {
    return map.SceneId.Any([](std::uint32_t sceneId) {
        const Ref<SceneConfig> scene = SceneConfigMgr::Instance().GetConfig(static_cast<int>(sceneId), false);
        return scene && scene->IsElite;
    });
}

bool IsMapOpen(const WorldMapConfig& map) {
    return MapMgr::Instance().IsOpen(map.ID);
}

}  // namespace

WM_WINDOW(WorldNpcNewUI);

void WorldNpcNewUI::ShowByNpcConfigId(std::uint32_t npcCfgId) {
    const Ref<NpcConfig> npc = NpcConfigMgr::Instance().GetConfig(npcCfgId, false);
    if (!npc) {
        // Nothing to search for (no NPC was selected when the window closed): the map it showed, kept as an
        // entry point keeps its map.
        isShowByCurrentMap = true;
        ShowUI(worldMapCfg ? worldMapCfg
                           : WorldMapConfigMgr::Instance().GetConfig(kFallbackWorldMapId, false));
        return;
    }
    worldMapCfg =
        WorldMapConfigMgr::Instance().GetConfigBySceneId(static_cast<std::uint32_t>(npc->ShowSceneId));
    // The search outlives the opening: the flag stays set until the NPC list of the shown map
    // arrives, where this id becomes the selection. Both are set before ShowUI because OnPreOpen
    // drops the map when no flag is set.
    searchingNpcId = npcCfgId;
    isSearchingNpc = true;
    ShowUI(worldMapCfg);
}

// Opens on the map of the scene the player is in, or on the fallback map when there is no scene or
// no map holds it.
void WorldNpcNewUI::ShowByCurrentMap() {
    const Ref<SceneConfig>& scene = WalkMgr::Instance().GetSceneConfig();
    Ref<WorldMapConfig> map =
        scene ? WorldMapConfigMgr::Instance().GetConfigBySceneId(static_cast<std::uint32_t>(scene->ID))
              : nullptr;
    if (!map) {
        map = WorldMapConfigMgr::Instance().GetConfig(kFallbackWorldMapId, false);
    }
    isShowByCurrentMap = true;
    ShowUI(map);
}

// The map is stored before the window becomes visible, since opening reads it. It is taken by
// value, so a caller can pass worldMapCfg itself.
void WorldNpcNewUI::ShowUI(Ref<WorldMapConfig> map) {
    CheckLoadResource();
    worldMapCfg = std::move(map);
    SetVisible(true);
}

void WorldNpcNewUI::RefreshNpcInfo(const Ref<MSG::MsgNpcFightInfoRes>& info) {
    rightContainer->Refresh(info);
}

void WorldNpcNewUI::OnInitUICtrl() {
    TBaseUI::OnInitUICtrl();
    backWidget = MakeRef<MainUIBackWidget>(BindNode("BackContainer"), this);
    const Handle<Grid> grid = Bind<Grid>("LContainer/NewScrollView/Grid");
    mapGrid = MakeRef<MapGrid>(grid, BindNode("LContainer/NewScrollView/SelectWidget"));
    const Handle<Table> table = Bind<Table>("LeftContainer/NewScrollView/Table");
    const Handle<Node> npcRow = BindNode("LeftContainer/NewScrollView/NpcWidget");
    npcTable = MakeRef<NpcTable>(table, npcRow);
    // The resting positions of both lists are read once, before any scrolling, and later springs
    // add their offset to them.
    mapGridSpringBegin = BindNode("LContainer/NewScrollView")->LocalPosition();
    mapGridCellHeight = grid->cell.y;
    npcTableSpringBegin = BindNode("LeftContainer/NewScrollView")->LocalPosition();
    // The distance from one row to the next is the gap plus the row's own height: a gap of 10 and
    // a height of 90 give 100.
    npcTableCellHeight = table->gap.y + npcRow->Get<Widget>()->Size().y;
    // A mode switch rebuilds the lists through Refresh. The resource nodes are bound above, so the
    // callback finds its grid and table in place.
    modeSwitcher =
        MakeRef<WorldNpcNewModeSwitcher>(BindNode("LContainer/TopContainer"), [this] { Refresh(true); });
    modeSwitcher->Refresh();
    rewardBar = MakeRef<WorldNpcNewRewardBar>(BindNode("TopContainer"));
    rewardBar->Clear();
    rightContainer = MakeRef<WorldNpcNewRightContainer>(BindNode("RightContainer"));
}

void WorldNpcNewUI::OnPreOpen() {
    TBaseUI::OnPreOpen();
    backWidget->PreOpen();
    rewardBar->OnPreOpen();
    // An opening that asked for no map forgets the last one, and RebuildMaps then falls back to
    // the first row.
    if (!isSearchingNpc && !isShowByCurrentMap) {
        worldMapCfg = nullptr;
    }
    rightContainer->SetVisible(false);
    Refresh(true);
    // The callback reads recoverNpcId when it runs, not now, so it gets the id that OnPreClose
    // saved.
    UIContextMgr::Instance().Push(this, [this] { ShowByNpcConfigId(recoverNpcId); });
    NpcMgr& npcs = NpcMgr::Instance();
    npcs.OnNpcMapNpcResAction.Add(this, &WorldNpcNewUI::onNpcMapNpcResAction);
    npcs.OnNpcFightResAction.Add(this, &WorldNpcNewUI::onNpcFightResAction);
    npcs.OnNpcBuyFightCntResAction.Add(this, &WorldNpcNewUI::onNpcBuyFightCntResAction);
}

void WorldNpcNewUI::OnAfterOpen() {
    TBaseUI::OnAfterOpen();
    backWidget->RightOpen(true);
}

void WorldNpcNewUI::OnPreClose() {
    TBaseUI::OnPreClose();
    backWidget->PreClose();
    rewardBar->OnPreClose();
    NpcMgr& npcs = NpcMgr::Instance();
    // Undoes the registrations made in OnPreOpen; without this, each reopening would add the
    // handlers once more.
    npcs.OnNpcMapNpcResAction.RemoveAll(this);
    npcs.OnNpcFightResAction.RemoveAll(this);
    npcs.OnNpcBuyFightCntResAction.RemoveAll(this);
    clearNpcTable();
    // The id has to be saved before it is cleared, because the reopening callback searches for it.
    recoverNpcId = selectedNpcId;
    selectedNpcId = 0;
}

// Builds the map lists on the first call and returns the stored result afterwards. Whether a map
// is open is not part of that result and is asked anew where it is needed.
const List<std::uint32_t>& WorldNpcNewUI::getAllowWorldMaps() {
    if (isAllowMapBuilt) {
        return worldAllowMap;
    }
    isAllowMapBuilt = true;
    eliteMapIdSet.clear();
    List<Ref<WorldMapConfig>> allowed;
    for (const Ref<WorldMapConfig>& map : WorldMapConfigMgr::Instance().config.Values()) {
        if (map->ShowOrder == kHiddenMapOrder || IsSpecialRegion(*map)) {
            continue;
        }
        if (HoldsEliteScene(*map)) {
            eliteMapIdSet.insert(map->ID);
        }
        allowed.push_back(map);
    }
    // Equal ShowOrder values are settled by ID, which keeps the order definite: maps given as
    // order/ID 5/20, 5/3 and 2/9 come out as 9, 3, 20.
    allowed.Sort([](const Ref<WorldMapConfig>& a, const Ref<WorldMapConfig>& b) {
        return a->ShowOrder != b->ShowOrder ? a->ShowOrder < b->ShowOrder : a->ID < b->ID;
    });
    // Runs after sorting, so both partial lists inherit the order. Index 1 holds the elite maps
    // and index 0 the rest.
    for (const Ref<WorldMapConfig>& map : allowed) {
        worldAllowMap.push_back(map->ID);
        listedMaps[eliteMapIdSet.contains(map->ID) ? 1 : 0].push_back(map);
    }
    return worldAllowMap;
}

// One open elite map unlocks the mode. The set is filled by getAllowWorldMaps, so that must have
// run; an empty set gives false.
bool WorldNpcNewUI::IsEliteOpen() const {
    return std::ranges::any_of(eliteMapIdSet,
                               [](std::uint32_t mapId) { return MapMgr::Instance().IsOpen(mapId); });
}

const List<Ref<WorldMapConfig>>& WorldNpcNewUI::ListedMaps(bool elite) {
    getAllowWorldMaps();
    return listedMaps[elite ? 1 : 0];
}

// With reposition true the map rows are rebuilt and their NPC lists requested; with false the
// existing rows are only marked again. The map lists come first because the elite check depends on
// them.
void WorldNpcNewUI::Refresh(bool reposition) {
    getAllowWorldMaps();
    const bool isEliteOpen = IsEliteOpen();
    modeSwitcher->SetEliteOpen(isEliteOpen);
    ChooseMode(reposition);
    // Cleared once ChooseMode has read it, so a later mode switch by the player is not overruled
    // by the way the window was opened.
    isShowByCurrentMap = false;
    // Read once: the saved mode is checked at each read, and each reply comes here.
    const bool elite = WorldNpcNewModeSwitcher::IsEliteMode();
    if (elite && !isEliteOpen) {
        HintsUI::Instance().ShowByMsgId("WorldNpcNewUI_LockEliteMapHint");
        SetVisible(false);
    }
    if (reposition) {
        RebuildMaps(elite);
    } else {
        MarkMaps(elite);
    }
}

// Makes the saved mode follow the map the window was opened for, so that this map is in the list
// about to be built. It does nothing on a plain marking pass or when no map is set.
void WorldNpcNewUI::ChooseMode(bool reposition) {
    const bool isOpenedForMap = isSearchingNpc || isShowByCurrentMap;
    if (!reposition || !isOpenedForMap || !worldMapCfg) {
        return;
    }
    WorldNpcNewModeSwitcher::SaveEliteMode(eliteMapIdSet.contains(worldMapCfg->ID));
    modeSwitcher->Refresh();
}

// Updates selection and lock in place and sends no requests, which makes it fit to run after each
// reply.
void WorldNpcNewUI::MarkMaps(bool elite) {
    for (const Ref<WorldMapConfig>& map : ListedMaps(elite)) {
        const Ref<WorldNpcNewMapWidget> row = mapGrid->GetValue(map->ID);
        if (!row) {
            continue;
        }
        row->SetSelectAndLock(worldMapCfg && worldMapCfg->ID == map->ID, !IsMapOpen(*map));
        row->SetVisible(true);
    }
}

void WorldNpcNewUI::RebuildMaps(bool elite) {
    ForgetMapRows();
    clearNpcTable();
    rightContainer->SetVisible(false);
    rewardBar->Clear();
    Ref<WorldNpcNewMapWidget> firstRow;
    // Stays -1 when the chosen map is not in this mode's list, for example after a switch from
    // normal to elite.
    int selectedIndex = -1;
    int index = 0;
    for (const Ref<WorldMapConfig>& map : ListedMaps(elite)) {
        Ref<WorldNpcNewMapWidget> row = mapGrid->GetOrAdd(map->ID);
        row->SetOnClick({this, &WorldNpcNewUI::onMapClick});
        row->Refresh(map);
        row->SetOrder(index);
        const bool selected = worldMapCfg && worldMapCfg->ID == map->ID;
        if (!firstRow) {
            firstRow = row;
        }
        if (selected) {
            selectedIndex = index;
        }
        const bool open = IsMapOpen(*map);
        row->SetSelectAndLock(selected, !open);
        // Locked maps are listed but not asked for.
        if (open) {
            NpcMgr::Instance().RequireNpcMapNpc(map->ID);
        }
        ++index;
    }
    mapGrid->RePositionNow();
    // Without a match the first row becomes the choice, through the same path as a click,
    // including the test for a locked map. Its highlight follows when a reply leads to MarkMaps.
    if (selectedIndex < 0 && firstRow) {
        worldMapCfg = firstRow->GetMapConfig();
        onMapClick(worldMapCfg);
    } else if (selectedIndex < 0) {
        // The list is empty, so no map is chosen, and replies that arrive later stop at the null
        // check.
        worldMapCfg = nullptr;
        npcTable->RePositionNow();
        rightContainer->SetVisible(false);
    }
    SpringMapList(selectedIndex);
}

// Scrolls the chosen row to the start of the view: with cells 80 high, index 3 gives an offset of
// 240. The clamp turns -1, no match, into the top of the list.
void WorldNpcNewUI::SpringMapList(int selectedIndex) {
    const float offset = mapGridCellHeight * static_cast<float>(std::max(selectedIndex, 0));
    mapGrid->SpringBegin(mapGridSpringBegin + Vec3(0, offset, 0), kSpringStrength);
}

void WorldNpcNewUI::ForgetMapRows() {
    mapGrid->RemoveAll();
}

// Needs a map that is not null. A locked map gives a hint and leaves the current choice as it was.
void WorldNpcNewUI::onMapClick(Ref<WorldMapConfig> map) {
    if (!IsMapOpen(*map)) {
        HintsUI::Instance().ShowByMsgId("WorldNpcUI_MapNoOpen");
        return;
    }
    // Set before the request, because the reply is compared with this map to decide whether it
    // fills the NPC table.
    worldMapCfg = map;
    NpcMgr::Instance().RequireNpcMapNpc(map->ID);
}

void WorldNpcNewUI::onNpcClick(std::uint32_t npcId) {
    selectedNpcId = npcId;
    NpcMgr::Instance().RequireNpcFightInfo(npcId);
    // The table's content is unchanged by a click, so only the highlight moves.
    refreshNpcTable(false);
}

// Handles replies for all requested maps. Each one updates its own map row, but only the chosen
// map's reply goes on to the NPC table and the reward bar.
void WorldNpcNewUI::onNpcMapNpcResAction(Ref<MSG::MsgNpcMapNpcRes> res) {
    if (!res) {
        return;
    }
    if (const Ref<WorldNpcNewMapWidget> row = mapGrid->GetValue(res->mapId)) {
        row->Refresh(res, WorldNpcNewModeSwitcher::IsEliteMode());
    }
    if (!worldMapCfg) {
        return;
    }
    if (res->mapId == worldMapCfg->ID) {
        msgNpcMapNpcRes = res;
        // A selection the reply still holds is kept. Otherwise a searched NPC wins, then the first
        // in the list; an empty list clears the selection and hides the panel. For NPCs 11 and 12
        // with nothing selected, the result is 11, or 12 when 12 is searched for.
        const bool holdsSelected = std::ranges::any_of(
            res->mapNpcInfo,
            [this](const Ref<MSG::MsgNpcMapNpcInfo>& info) { return info->npcId == selectedNpcId; });
        if (!holdsSelected && isSearchingNpc) {
            selectedNpcId = searchingNpcId;
        } else if (!holdsSelected && res->mapNpcInfo.empty()) {
            selectedNpcId = 0;
            rightContainer->SetVisible(false);
        } else if (!holdsSelected) {
            selectedNpcId = res->mapNpcInfo.front()->npcId;
        }
        // The search ends here, so later replies for this map do not pull the selection back to
        // the searched NPC.
        isSearchingNpc = false;
        refreshNpcTable(true);
        rewardBar->Refresh(res);
    }
    // Must be a marking pass: a rebuild would request the maps again, and each reply would set off
    // new requests.
    Refresh(false);
}

// A full rebuild reads msgNpcMapNpcRes, so the reply has to be stored before this is called with
// true.
void WorldNpcNewUI::refreshNpcTable(bool reposition) {
    if (!reposition) {
        for (const auto& [npcId, row] : npcIdToWidgetDict) {
            row->SetSelect(npcId == selectedNpcId);
        }
        return;
    }
    clearNpcTable();
    int selectedPosition = 0;
    // Positions start at 1, which leaves 0 in selectedPosition to mean that no row is selected.
    std::uint32_t position = 1;
    for (const Ref<MSG::MsgNpcMapNpcInfo>& info : msgNpcMapNpcRes->mapNpcInfo) {
        const Ref<WorldNpcNewNpcWidget> row = npcTable->GetOrAdd(position);
        row->SetOnClick({this, &WorldNpcNewUI::onNpcClick});
        // Fight info replies carry an NPC id and not a position, so this index is what finds their
        // row.
        npcIdToWidgetDict.Set(info->npcId, row);
        row->Refresh(*info);
        const bool selected = info->npcId == selectedNpcId;
        row->SetSelect(selected);
        if (selected) {
            selectedPosition = static_cast<int>(position);
        }
        NpcMgr::Instance().RequireNpcFightInfo(info->npcId);
        ++position;
    }
    // The subtraction turns the position back into a zero-based row: position 3 with rows of 100
    // gives 200, while 1 and 0 both give 0.
    const float offset = npcTableCellHeight * static_cast<float>(std::max(selectedPosition - 1, 0));
    npcTable->SpringBegin(npcTableSpringBegin + Vec3(0, offset, 0), kSpringStrength);
}

// Each row is cleared before the table lets go of it. The index is emptied too, so a late fight
// reply finds no removed row.
void WorldNpcNewUI::clearNpcTable() {
    for (const Ref<WorldNpcNewNpcWidget>& row : npcTable->GetValues()) {
        row->Clear();
    }
    npcIdToWidgetDict.clear();
    npcTable->RemoveAll();
}

void WorldNpcNewUI::onNpcFightResAction(Ref<MSG::MsgNpcFightInfoRes> res) {
    if (!res) {
        return;
    }
    // Replies for NPCs that are not in the table, such as those of a map just left, find nothing
    // and are dropped.
    if (const Ref<WorldNpcNewNpcWidget>* row = npcIdToWidgetDict.Find(res->npcCfgId)) {
        (*row)->Refresh(res);
    }
}

// The fight info is requested again after a purchase, and the row is updated when that second
// reply arrives.
void WorldNpcNewUI::onNpcBuyFightCntResAction(Ref<MSG::MsgNpcBuyFightCntRes> res) {
    if (res) {
        NpcMgr::Instance().RequireNpcFightInfo(res->npcCfgId);
    }
}

}  // namespace wm
