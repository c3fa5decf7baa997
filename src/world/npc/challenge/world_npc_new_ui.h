#pragma once

#include <cstdint>
#include <unordered_set>

#include "engine/base/ordered_map.h"
#include "ui/framework/base_ui.h"
#include "ui/framework/ui_grid_template.h"
#include "ui/framework/ui_table_template.h"
#include "world/npc/challenge/world_npc_new_widgets.h"

namespace MSG {
struct MsgNpcBuyFightCntRes;
struct MsgNpcFightInfoRes;
struct MsgNpcMapNpcRes;
}  // namespace MSG

namespace wm {

class MainUIBackWidget;
class WorldNpcNewRewardBar;
class WorldNpcNewRightContainer;
struct WorldMapConfig;

/// The world's trainers map by map, with the stars won against each, for normal or elite maps.
class WorldNpcNewUI : public TBaseUI<WorldNpcNewUI> {
public:
    /// Opens on the NPC's map and selects it once the map's list arrives; an NPC without a row opens the
    /// current map.
    void ShowByNpcConfigId(std::uint32_t npcCfgId);

    /// The map of the player's scene, or world map 1000.
    void ShowByCurrentMap();

    void ShowUI(Ref<WorldMapConfig> map);
    const Ref<WorldMapConfig>& GetCurWorldMapConfig() const { return worldMapCfg; }

    /// None hides the detail panel.
    void RefreshNpcInfo(const Ref<MSG::MsgNpcFightInfoRes>& info);

    void Refresh(bool reposition);

    std::uint32_t GetSelectedNpcId() const { return selectedNpcId; }

protected:
    void OnInitUICtrl() override;
    void OnPreOpen() override;
    void OnPreClose() override;
    void OnAfterOpen() override;

private:
    using MapGrid = UIGridTemplate<std::uint32_t, WorldNpcNewMapWidget>;
    using NpcTable = UITableTemplate<std::uint32_t, WorldNpcNewNpcWidget>;

    const List<std::uint32_t>& getAllowWorldMaps();
    bool IsEliteOpen() const;
    const List<Ref<WorldMapConfig>>& ListedMaps(bool elite);
    void ChooseMode(bool reposition);
    void MarkMaps(bool elite);
    void RebuildMaps(bool elite);
    void SpringMapList(int selectedIndex);

    void onMapClick(Ref<WorldMapConfig> map);
    void onNpcClick(std::uint32_t npcId);
    void onNpcMapNpcResAction(Ref<MSG::MsgNpcMapNpcRes> res);
    void onNpcFightResAction(Ref<MSG::MsgNpcFightInfoRes> res);
    void onNpcBuyFightCntResAction(Ref<MSG::MsgNpcBuyFightCntRes> res);
    void refreshNpcTable(bool reposition);
    void clearNpcTable();
    void ForgetMapRows();

    Ref<MainUIBackWidget> backWidget;
    Ref<MapGrid> mapGrid;
    Ref<NpcTable> npcTable;
    Ref<WorldNpcNewModeSwitcher> modeSwitcher;
    Ref<WorldNpcNewRewardBar> rewardBar;
    Ref<WorldNpcNewRightContainer> rightContainer;
    Vec3 mapGridSpringBegin;
    float mapGridCellHeight = 0;
    Vec3 npcTableSpringBegin;
    float npcTableCellHeight = 0;

    Ref<WorldMapConfig> worldMapCfg;
    Ref<MSG::MsgNpcMapNpcRes> msgNpcMapNpcRes;
    OrderedMap<std::uint32_t, Ref<WorldNpcNewNpcWidget>> npcIdToWidgetDict;
    std::unordered_set<std::uint32_t> eliteMapIdSet;
    List<std::uint32_t> worldAllowMap;
    /// The allowed maps of each mode, normal first, in the allowed order; kept with that list.
    List<Ref<WorldMapConfig>> listedMaps[2];
    bool isAllowMapBuilt = false;
    bool isSearchingNpc = false;
    std::uint32_t searchingNpcId = 0;
    bool isShowByCurrentMap = false;
    std::uint32_t selectedNpcId = 0;
    std::uint32_t recoverNpcId = 0;
};

}  // namespace wm
