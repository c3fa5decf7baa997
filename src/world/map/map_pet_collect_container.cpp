/*
 * Lists the pets that live on one world map entry, sends the player walking to a pet's area and
 * handles the reward for completing the list. The container makes a cell for each habitat row
 * whose scene has a config, and must be refreshed with an entry before its reward button does
 * anything. A cell looks up the area that holds its row and walks to the middle of that area's
 * polygon.
 */
#include "world/map/map_pet_collect_container.h"

#include "activities/hunting/hunting_config.h"
#include "activities/hunting/hunting_zone_mgr.h"
#include "engine/gui/controls/button.h"
#include "engine/gui/label.h"
#include "engine/gui/sprite.h"
#include "engine/nav/nav_mesh.h"
#include "items/rewards/reward_item_widget.h"
#include "items/rewards/tips/reward_press_ui.h"
#include "pets/pet_tool.h"
#include "pets/tables/pet_config.h"
#include "ui/boxes/hints_ui.h"
#include "ui/framework/ui_mgr.h"
#include "world/map/map_mgr.h"
#include "world/map/map_tool.h"
#include "world/map/map_ui.h"
#include "world/map/world_map_config.h"
#include "world/map/world_map_ui.h"
#include "world/movement/auto_walk_mgr.h"
#include "world/movement/walk_mgr.h"
#include "world/stage/scene_config.h"

namespace wm {
namespace {

constexpr float kSpringStrength = 50;

// Uncaught pets come first, then the higher rank, then the higher sum of stats.
int SortKey(const PetConfig& species, bool caught) {
    // A smaller key means an earlier place. An uncaught pet of rank 3 with a stat sum of 500 gets
    // 1010000 + 7 * 10000 - 500 = 1079500, and a caught one 2079500. For ranks 0 to 10 and sums up
    // to 10000 the key has seven digits, so it orders the same as text, which matters because it
    // becomes the cell's name.
    constexpr int kBase = 1010000;
    constexpr int kAboveEveryRank = 10;
    constexpr int kPerRank = 10000;
    constexpr int kCaught = 1000000;
    return kBase + (kAboveEveryRank - static_cast<int>(species.Rank)) * kPerRank + (caught ? kCaught : 0) -
           static_cast<int>(species.GetSumValue(ePetType::ePT_Normal));
}

// Averages the corners, which is not the centre of mass for uneven shapes. Corners (0,0), (4,0),
// (4,2) and (0,2) give (2,1), which becomes (2, height, 1), as the polygon's y is the world's z.
// The polygon must have at least one vertex.
Vec3 CenterOf(const Polygon& polygon, float height) {
    Vec2 sum;
    for (const Vec2 vertex : polygon.vertices) {
        sum += vertex;
    }
    const Vec2 center = sum / static_cast<float>(polygon.vertices.Count());
    return {center.x, height, center.y};
}

}  // namespace

// In the hunting field, the area that today's table gives the row.
Ref<FishAreaConfig> MapPetCollectItemWidget::GetFishAreaCfg(const SceneConfig& scene,
                                                            const PetAreaPetConfig& pet) {
    // Matches the habitat row's ID and not the species, so a species with several rows is found in
    // the area of the row that was clicked.
    const auto holdsPet = [&](const auto& area) { return area->PetAreaPetCfgMgr.IsContain(pet.ID); };
    if (!scene.IsHuntingScene()) {
        return scene.FishAreas().Find(holdsPet);
    }
    const std::uint32_t today = HuntingZoneMgr::GetWeekDay();
    const std::uint32_t bankId =
        HuntingDayAreaPetConfigMgr::Instance().GetFishAreaConfigByPetAreaPetId(today, pet.ID);
    // The day's table gives a bank id that leads to a list of areas, and the row is then sought in
    // that list. An id the scene does not know gives null.
    const auto* banks = scene.FishAreaCfgMgr.config.Find(bankId);
    return banks ? banks->Find(holdsPet) : nullptr;
}

Ref<PetAreaConfig> MapPetCollectItemWidget::GetPetAreaCfg(const SceneConfig& scene,
                                                          const PetAreaPetConfig& pet) {
    if (!scene.IsHuntingScene()) {
        return scene.PetAreaCfgMgr.config.Values().Find(
            [&](const auto& area) { return area->PetAreaPetCfgMgr.IsContain(pet.ID); });
    }
    const std::uint32_t today = HuntingZoneMgr::GetWeekDay();
    const std::uint32_t grassId =
        HuntingDayAreaPetConfigMgr::Instance().GetPetAreaConfigByPetAreaPetId(today, pet.ID);
    const auto* grass = scene.PetAreaCfgMgr.config.Find(grassId);
    return grass ? *grass : nullptr;
}

// Only in the scene itself can the target be moved onto walkable ground.
void MapPetCollectItemWidget::TryWalk(int sceneId, Vec3 target) {
    // From another scene the walk first heads for the raw target. When it ends, the callback calls
    // TryWalk again, which now takes the branch below. The callback's scene check keeps a walk
    // that ended elsewhere from starting over. Both values are captured by copy, because the
    // callback can run after this call has returned.
    if (!WalkMgr::Instance().IsInSceneId(sceneId)) {
        AutoWalkMgr::Instance().WalkToScenePos(sceneId, target, [sceneId, target](bool, bool) {
            if (WalkMgr::Instance().IsInSceneId(sceneId)) {
                TryWalk(sceneId, target);
            }
        });
    } else if (const auto ground = NavMesh::SamplePosition(target, MapUI::kWalkReach)) {
        // Reached only if walkable ground lies within kWalkReach of the target; otherwise no walk
        // starts.
        AutoWalkMgr::Instance().WalkToScenePos(sceneId, *ground);
    }
}

void MapPetCollectItemWidget::Init(Handle<Node> node) {
    ListCell::Init(std::move(node));
    rewardItemWidget = MakeRef<RewardItemWidget>(BindNode("RwdItemWidget"));
    OnClick("GoButton", [this] { OnClicked(); });
}

void MapPetCollectItemWidget::Refresh(Ref<SceneConfig> scene, Ref<PetAreaPetConfig> habitat) {
    sceneConfig = std::move(scene);
    petAreaPetConfig = std::move(habitat);
    const Ref<PetConfig> species = petAreaPetConfig->GetPetConfig();
    // A row whose species has no config hides its cell. A later Refresh with a valid one shows it
    // again.
    SetVisible(static_cast<bool>(species));
    if (!species) {
        return;
    }
    const bool caught = MapTool::IsCaught(species->ID);
    rewardItemWidget->ShowRewardItem(MakeRef<RewardItem>(eRewardItemType::eRTT_Pet, species->ID, 1));
    rewardItemWidget->SetNumberVisible(false);
    rewardItemWidget->GetBgSprite()->GetNode()->SetActive(true);
    rewardItemWidget->GetBgSprite()->SetSpriteName("VKJM_Icon_Bg3");
    rewardItemWidget->GetItemSprite()->SetGrey(!caught);
    Bind<Label>("NameLabel")->SetText(species->Name);

    const bool hasTwoTypes = species->Type.Count() > 1;
    // With two types, slot 1 takes the second and slot 2 the first: types 3 and 7 put 7 in slot 1
    // and 3 in slot 2. With a single type both slots get it and slot 2 is hidden below. The
    // species must have at least one type.
    ShowAttribute(1, static_cast<int>(species->Type[hasTwoTypes ? 1 : 0]));
    ShowAttribute(2, static_cast<int>(species->Type[0]));
    BindNode("AttrSprite2")->SetActive(hasTwoTypes);
    SetName(Format("{0}", SortKey(*species, caught)));
}

void MapPetCollectItemWidget::ShowAttribute(int slot, int type) {
    PetTool::SetAttrSprite(Bind<Sprite>(Format("AttrSprite{0}", slot)), type);
    PetTool::SetAttrLabel(Bind<Label>(Format("AttrSprite{0}/AttrLabel", slot)), type);
}

// Refresh has to come first, since it sets the scene and the habitat that are dereferenced here.
void MapPetCollectItemWidget::OnClicked() {
    // Fishing areas come before grass.
    Ref<WildAreaConfig> area = GetFishAreaCfg(*sceneConfig, *petAreaPetConfig);
    if (!area) {
        area = GetPetAreaCfg(*sceneConfig, *petAreaPetConfig);
    }
    // CenterOf divides by the number of vertices, so an empty polygon must not reach it. The world
    // map stays open when no usable area is found.
    if (area && !area->Polygon.vertices.empty()) {
        // The polygon is flat, so the height is borrowed from the scene's fly position; TryWalk
        // later moves the point onto walkable ground.
        TryWalk(static_cast<int>(area->SceneId), CenterOf(area->Polygon, sceneConfig->FlyPosition.y));
        WorldMapUI::Instance().SetVisible(false);
    }
}

MapPetCollectContainer::MapPetCollectContainer(Handle<Node> node)
    : UIView(std::move(node)),
      collectItemList(Bind<Grid>("UISrollView/UIGrid"), BindNode("UISrollView/MapCollectPetItem")),
      rewardButton(OnClick("Bottom/RewardButton", [this] { ClaimReward(); })) {
    rewardButton->onLongPress.Add(this, &MapPetCollectContainer::ShowRewardTip);
    rewardButton->onRelease.Add(this, [] { RewardPressUI::Instance().SetVisible(false); });
}

void MapPetCollectContainer::Refresh(Ref<WorldMapConfig> entry) {
    worldMapCfg = std::move(entry);
    collectItemList.RemoveAll();
    for (const Ref<PetAreaPetConfig>& pet : MapTool::GetAreaPetConfigList(*worldMapCfg)) {
        // Rows whose scene has no config are left out of the list.
        if (const auto scene = SceneConfigMgr::Instance().GetConfig(static_cast<int>(pet->SceneId))) {
            collectItemList.GetOrAdd(pet->ID)->Refresh(scene, pet);
        }
    }
    collectItemList.SpringBeginDefault(kSpringStrength);
    // Kept in a member because ClaimReward compares the same counts later; they change only with
    // the next Refresh.
    progress = MapTool::GetWorldRwdBaseMsg(worldMapCfg);
    Bind<Label>("Bottom/RewardLabel")->SetText(Format("{0}/{1}", progress.finishCnt, progress.totalCnt));
    OnRedpointUpdate();
}

void MapPetCollectContainer::OnRedpointUpdate() {
    // An update can arrive before the first Refresh, when there is no entry to ask about.
    if (worldMapCfg) {
        BindNode("Bottom/RewardButton/Redpoint")->SetActive(MapTool::IsHaveMapPetDexReward(*worldMapCfg));
        // The button disappears once the reward has been claimed.
        rewardButton->GetNode()->SetActive(!MapMgr::Instance().IsGetMapRwd(worldMapCfg->ID));
    }
}

void MapPetCollectContainer::ClaimReward() {
    if (!worldMapCfg) {
        return;
    }
    // Asked before the counts, because a claimed map can have full counts too and would otherwise
    // send a second request.
    if (MapMgr::Instance().IsGetMapRwd(worldMapCfg->ID)) {
        HintsUI::Instance().ShowByMsgId("MapUIHadGetRwd");
    } else if (progress.finishCnt < progress.totalCnt) {
        HintsUI::Instance().ShowByMsgId("MapUICantGetRwdNoCatchPet");
    } else {
        MapMgr::Instance().MapGetRwdReq(worldMapCfg->ID);
    }
}

void MapPetCollectContainer::ShowRewardTip() {
    if (!worldMapCfg) {
        return;
    }
    const Handle<Node> button = rewardButton->GetNode();
    RewardPressUI& tip = RewardPressUI::Instance();
    tip.ShowRewardItem(worldMapCfg->GetRewardItemList());
    // The button's world position is converted into the UI root's local space, and the button's
    // width is passed along with it.
    tip.SetPoition(UIMgr::Instance().UiRoot()->InverseTransformPoint(button->Position()),
                   button->Get<Sprite>()->Size().x);
}

}  // namespace wm
