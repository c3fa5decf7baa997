/*
 * Runs the berry plots of the scene a role is in, from planting through watering to picking.
 * Growth is worked out from the time of the last change of stage, so it goes on while nobody
 * looks; timers only decide when the client hears of it. Handlers change the plot, send their
 * reply and end in Update, which catches up, sends the state and sets the next timer. The plots
 * are saved with the role.
 */
#include "protocol/world/berry.pb.h"
#include "sandbox/features/inventory.h"
#include "sandbox/features/world.h"
#include "sandbox/roles/online.h"
#include "sandbox/roles/saved.h"
#include "sandbox/server/tables.h"
#include "world/field/berries/berry_config.h"
#include "world/field/berries/berry_stage.h"
#include "world/objects/ground.h"

// Every row of the plot table is a plot of each role's own, known by the row's id. A planted berry grows one
// stage in fifteen seconds, and in eight while its soil is watered; the watering lasts one stage.
namespace wm::sandbox {
namespace {

using enum eBerryStage;

constexpr double kStageSeconds = 15;
constexpr double kWateredStageSeconds = 8;
constexpr std::uint32_t kBerriesPerPick = 3;

struct Plot {
    std::uint32_t stage = 0;
    std::uint32_t berryCfgId = 0;
    bool isWatering = false;

    // Server time of the last change of stage.
    std::uint32_t since = 0;
};

struct Plots {
    static constexpr char kSection[] = "berries";
    OrderedMap<std::uint32_t, Plot> plots;
};
WM_SANDBOX_SAVED(Plot, stage, berryCfgId, isWatering, since);
WM_SANDBOX_SAVED(Plots, plots);

bool IsGrowing(const Plot& plot) {
    // False for an empty plot, whose stage is 0, and for a ripe one. This is what ends both the
    // loop in CatchUp and the chain of timers.
    return plot.stage != 0 && plot.stage < static_cast<std::uint32_t>(eBS_BerryPicking);
}

double StageLength(const Plot& plot) {
    return plot.isWatering ? kWateredStageSeconds : kStageSeconds;
}

List<Ref<BerrySoftSoilConfig>> PlotsHere(Session& session) {
    const auto rows = Table<BerrySoftSoilConfig>(session.Server(), "scene/berrysoftsoil").config.Values();
    return rows.FindAll(
        [&](const auto& row) { return static_cast<int>(row->SceneId) == PlaceOf(session).sceneId; });
}

// Null for a plot outside the role's present scene, so requests and late timers for a scene
// already left do nothing. Otherwise it points into the saved record, and changes through it are
// kept.
Plot* FindPlot(Session& session, std::uint32_t id) {
    if (!PlotsHere(session).Any([&](const auto& row) { return row->ID == id; })) {
        return nullptr;
    }
    return &RoleOf(session).Section<Plots>().plots[id];
}

// The stages that the time since the last change has brought.
void CatchUp(Session& session, Plot& plot) {
    const std::uint32_t now = session.Server().Now();
    // A plot watered at 100 and seen at 125 gains two stages: 8 seconds for the watered one bring
    // the start to 108, 15 for the dry one to 123, and 2 seconds stay counted towards the next.
    while (IsGrowing(plot) && now - plot.since >= StageLength(plot)) {
        // Must come before the watering is cleared, because the stage's length depends on it.
        plot.since += static_cast<std::uint32_t>(StageLength(plot));
        plot.isWatering = false;
        ++plot.stage;
    }
}

void SendState(Session& session, std::uint32_t id, const Plot& plot) {
    MSG::MsgBerrySoftSoilInfoSync state;
    state.berrySoftSoilId = id;
    state.berryCfgId = plot.berryCfgId;
    state.berryStage = plot.stage;
    state.berryNumber = plot.stage == static_cast<std::uint32_t>(eBS_BerryPicking) ? kBerriesPerPick : 0;
    state.isWatering = plot.isWatering;
    session.Send(MSG_BERRYSOFTSOIL_INFO_SYNC, state);
}

void GrowLater(Session& session, std::uint32_t id);

// Sends the state and, while the plant grows, the next one when it is due.
void Update(Session& session, std::uint32_t id) {
    Plot* plot = FindPlot(session, id);
    if (!plot) {
        return;
    }
    CatchUp(session, *plot);
    SendState(session, id, *plot);
    GrowLater(session, id);
}

// Needs a plot of the present scene, as the pointer is used unchecked; Update has just made sure
// of that.
void GrowLater(Session& session, std::uint32_t id) {
    const Plot& plot = *FindPlot(session, id);
    if (IsGrowing(plot)) {
        // Reckoned in double, so a moment already past gives a negative number, which is raised to
        // 0 below, and not a huge unsigned one.
        const double due = plot.since + StageLength(plot) - session.Server().Now();
        // The timer keeps the id and the stage, not a pointer, since the plot may have been picked
        // or the scene left when it fires.
        const std::uint32_t stage = plot.stage;
        session.After(std::max(due, 0.0), [id, stage](Session& later) {
            const Plot* now = FindPlot(later, id);
            // A pick or a change of scene in the meantime has its own timer.
            if (now && now->stage == stage) {
                Update(later, id);
            }
        });
    }
}

void ShowPlots(Session& session) {
    for (const Ref<BerrySoftSoilConfig>& row : PlotsHere(session)) {
        MSG::MsgSoftSoilObjectSync announcement;
        announcement.softSoilObject = MakeRef<MSG::MsgSoftSoilObject>();
        announcement.softSoilObject->id = announcement.softSoilObject->cfgId = row->ID;
        WritePosition(*announcement.softSoilObject, row->Position);
        session.Send(MSG_SOFTSOIL_OBJECT_SYNC, announcement);
        // Follows the object's announcement, so the state refers to a plot the client has been
        // told of. It also brings the growth of the time away and starts a timer again.
        Update(session, row->ID);
    }
}

void HidePlots(Session& session) {
    for (const Ref<BerrySoftSoilConfig>& row : PlotsHere(session)) {
        SendLeave(session, eSceneNodeType::eGOT_BerrySoftSoil, row->ID);
    }
}

void OnPlant(Session& session, const MSG::MsgBerrySoftSoilPlantReq& request) {
    Plot* plot = FindPlot(session, request.berrySoftSoilId);
    const bool isSeed = Table<BerryPlantConfig>(session.Server(), "berryplant").IsContain(request.itemCfgId);
    // Taking the seed stands last, so an occupied plot or an item that is no seed costs nothing.
    if (!plot || plot->stage != 0 || !isSeed || !TakeItem(session, request.itemCfgId, 1)) {
        return;
    }
    *plot = {static_cast<std::uint32_t>(eBS_Planted), request.itemCfgId, false, session.Server().Now()};
    MSG::MsgBerrySoftSoilPlantRes reply;
    reply.berrySoftSoilId = request.berrySoftSoilId;
    reply.itemCfgId = request.itemCfgId;
    session.Send(MSG_BERRYSOFTSOIL_PLANT_RES, reply);
    Update(session, request.berrySoftSoilId);
}

void OnWater(Session& session, const MSG::MsgBerrySoftSoilWateringReq& request) {
    Plot* plot = FindPlot(session, request.berrySoftSoilId);
    if (!plot || !IsGrowing(*plot) || plot->isWatering) {
        return;
    }
    // Stages already due are counted at their dry length first. For a plot started at 100 and
    // watered at 120, this moves the start to 115 and the watered stage ends at 123; without it,
    // the water would also speed up time already past.
    CatchUp(session, *plot);
    plot->isWatering = true;
    MSG::MsgBerrySoftSoilWateringRes reply;
    reply.berrySoftSoilId = request.berrySoftSoilId;
    session.Send(MSG_BERRYSOFTSOIL_WATERING_RES, reply);
    // Sets a timer for the shorter stage. The older, dry one still fires, but finds another stage
    // by then and does nothing.
    Update(session, request.berrySoftSoilId);
}

void OnPick(Session& session, const MSG::MsgBerrySoftSoilPickBerryReq& request) {
    Plot* plot = FindPlot(session, request.berrySoftSoilId);
    if (!plot || plot->stage != static_cast<std::uint32_t>(eBS_BerryPicking)) {
        return;
    }
    // Copied before the plot is reset, as the grant and the reply both need it.
    const std::uint32_t berry = plot->berryCfgId;
    *plot = {};
    GiveItem(session, berry, kBerriesPerPick);
    MSG::MsgBerrySoftSoilPickBerryRes reply;
    reply.berrySoftSoilId = request.berrySoftSoilId;
    reply.berryCfgId = berry;
    reply.berryNumber = kBerriesPerPick;
    session.Send(MSG_BERRYSOFTSOIL_PICK_BERRY_RES, reply);
    // Sends the emptied plot; with stage 0 no timer follows.
    Update(session, request.berrySoftSoilId);
}

WM_SANDBOX_HOOK(EnteredScene, ShowPlots);
WM_SANDBOX_HOOK(LeavingScene, HidePlots);
WM_SANDBOX_HANDLER(MSG_BERRYSOFTSOIL_PLANT_REQ, OnPlant);
WM_SANDBOX_HANDLER(MSG_BERRYSOFTSOIL_WATERING_REQ, OnWater);
WM_SANDBOX_HANDLER(MSG_BERRYSOFTSOIL_PICK_BERRY_REQ, OnPick);

}  // namespace
}  // namespace wm::sandbox
