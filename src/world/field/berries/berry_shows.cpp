/*
 * Plays the player's side of planting, watering and picking. Each show begins with FaceThePlot and
 * does nothing when the plot's object or the player is missing. Watering and picking also fire a
 * trigger on the player's view and start a task that ends the show. Their flags are set before
 * that task starts and cleared at its end, and BerryMgr holds back growth states while either is
 * set.
 */
#include "world/field/berries/berry_shows.h"

#include "assets/local_asset_mgr.h"
#include "config/item_config.h"
#include "config/msg_cfg_tool.h"
#include "core/co_delegator.h"
#include "core/string_tool.h"
#include "engine/scene/node.h"
#include "engine/scene/prefab.h"
#include "protocol/world/berry.pb.h"
#include "ui/boxes/system_tips_ui.h"
#include "ui/boxes/tips_to_the_end.h"
#include "world/effects/sound_mgr.h"
#include "world/movement/actor_view.h"
#include "world/objects/scene_object_mgr.h"
#include "world/players/player_mgr.h"
#include "world/players/player_object.h"

namespace wm {
namespace {

constexpr std::string_view kCanBundle = "model/prop/Kettle-01";
constexpr std::string_view kCanModel = "Kettle-01";

// The plot and the own player, turned to it; empty when either is missing.
Ref<PlayerObject> FaceThePlot(std::uint32_t plotId) {
    const Ref<SceneObject> plot =
        SceneObjectMgr::Instance().GetObject(eSceneNodeType::eGOT_BerrySoftSoil, plotId);
    const Ref<PlayerObject> player = PlayerMgr::Instance().GetPlayerObject();
    if (!plot || !player) {
        return nullptr;
    }
    player->FaceTo(plot->GetPosition());
    return player;
}

void TriggerOn(const Ref<PlayerObject>& player, std::string_view trigger) {
    // Without a view the show still runs, just without the trigger.
    if (player->GetActorView()) {
        player->GetActorView()->Trigger(trigger);
    }
}

}  // namespace

// Each watering ends on its own time, even when another has begun meanwhile.
Task BerryWateringShow::HoldTheCan(Handle<Node> can) {
    co_await Seconds(kWateringSeconds);
    // The can is null when its prefab was not found; the wait above still runs, so the watering
    // lasts 1.8 seconds either way.
    if (can) {
        can->Destroy();
    }
    isWatering = false;
}

Task BerryPickShow::TellThePick(List<std::string> lines) {
    co_await Seconds(kDelaySeconds);
    SoundMgr::Instance().PlaySFX("SFX_ITEM_GET");
    // Awaited, so that isPicking stays set until the tips are through.
    co_await ShowTipsToTheEnd(std::move(lines));
    isPicking = false;
}

void BerryPlantShow::Plant(std::uint32_t plotId, std::uint32_t itemId) const {
    if (!FaceThePlot(plotId)) {
        return;
    }
    // For an unknown item the player has still turned to the plot; only the tip is left out.
    if (const Ref<ItemConfig> item = ItemConfigMgr::Instance().GetConfig(itemId)) {
        SystemTipsUI::Instance().ShowByFormatMsgId("BerryShow_Plant", item->Name);
    }
}

void BerryWateringShow::Water(std::uint32_t plotId) {
    const Ref<PlayerObject> player = FaceThePlot(plotId);
    if (!player) {
        return;
    }
    isWatering = true;
    TriggerOn(player, "BerryWater");
    const Ref<Prefab> can = LocalAssetMgr::Instance().LoadABAsset<Prefab>(kCanBundle, kCanModel);
    // The can is made under the player's own node, so it moves along with them.
    CoDelegator::Coroutine(HoldTheCan(can ? can->Instantiate(player->GetSceneNode()) : nullptr), this);
}

void BerryPickShow::Pick(const MSG::MsgBerrySoftSoilPickBerryRes& reply) {
    const Ref<PlayerObject> player = FaceThePlot(reply.berrySoftSoilId);
    if (!player) {
        return;
    }
    TriggerOn(player, "BerryPick");
    const Ref<ItemConfig> berry = ItemConfigMgr::Instance().GetConfig(reply.berryCfgId);
    // Returns before isPicking is set: with an unknown berry there is nothing to tell, and no task
    // would clear the flag.
    if (!berry) {
        return;
    }
    isPicking = true;
    const std::string text = MsgCfgTool::GetMsgCfgFormat("BerryShow_Pick", berry->Name, reply.berryNumber);
    // The message may hold several tips divided by semicolons: "A;B" is told as "A" and then "B".
    CoDelegator::Coroutine(TellThePick(StringTool::GetList<std::string>(text, ';')), this);
}

}  // namespace wm
