/*
 * Plays a village shared with other people, from the first wanderers to the loss of the gate. The
 * helpers read the client's own scene objects and labels, while a visitor on a second connection
 * supplies changes that must travel through the server before the client shows them. The long
 * journey is one chain: the visitor arrives, walks, is selected, writes a note and leaves, then
 * the scene changes, the connection drops and comes back, and at last it is refused. Later steps
 * lean on the state earlier ones left, so their order matters. The short journey covers a visitor
 * who is gone after a reconnect.
 */
#include "engine/anim/animator.h"
#include "engine/gui/label.h"
#include "engine/gui/ui_root.h"
#include "engine/render/camera.h"
#include "protocol/system/setting.pb.h"
#include "protocol/world/player_info.pb.h"
#include "protocol/world/proxy_player.pb.h"
#include "protocol/world/walk.pb.h"
#include "sandbox/features/world.h"
#include "sandbox/roles/online.h"
#include "support/game/journey.h"
#include "support/game/second_player.h"
#include "world/objects/ground.h"
#include "world/objects/hud_utility.h"
#include "world/objects/scene_object_mgr.h"
#include "world/players/player_mgr.h"
#include "world/players/proxy_player_mgr.h"
#include "world/players/proxy_player_object.h"

namespace wm {
namespace {

using test::Journey;
using Names = List<std::string>;

// The pet that the visitor's role is created with.
constexpr std::uint32_t kVisitorPet = 1;

// The cast leaves out player-type objects that are not proxies. The list keeps the order of the
// scene manager, and the journey relies on it: the first entry is used as the nearest wanderer and
// the last as the latest arrival.
List<Ref<ProxyPlayerObject>> Others() {
    List<Ref<ProxyPlayerObject>> others;
    for (const auto& [id, object] : SceneObjectMgr::Instance().GetAllObjects(eSceneNodeType::eGOT_Player)) {
        if (object.As<ProxyPlayerObject>()) {
            others.push_back(object.As<ProxyPlayerObject>());
        }
    }
    return others;
}

// Same order as the objects, so a comparison with a list of names checks the order as well as who
// is there. A name listed twice would also make such a comparison fail.
Names OtherNames() {
    Names names;
    for (const Ref<ProxyPlayerObject>& other : Others()) {
        names.push_back(other->GetProxyPlayerInfo()->name);
    }
    return names;
}

// Asks the animator, so it tells what the figure shows, not what the server last said.
bool IsRunning(const SceneObject& player) {
    return player.GetSceneNode()->Get<Animator>()->GetBool("IsRun");
}

// The limit is on the squared distance: 0.1 allows about 0.32 units off the spot. The figure must
// also have stopped, so passing over the spot does not count.
bool StandsAt(const SceneObject& player, Vec3 spot) {
    return !IsRunning(player) && SqrGroundDistance(player.GetPosition(), spot) < 0.1F;
}

/// The names of the two that overlap on screen, or nothing.
std::string OverlappingNamePlates() {
    // Townsfolk and players have separate panels, and a clash between the two matters as much as
    // one within a panel, so both go into one list. Hidden and empty labels take up no visible
    // room and are left out.
    List<Handle<Label>> plates;
    for (const Handle<Node>& panel : {HudUtility::GetNpcPanelGO(), HudUtility::GetPlayerPanelGO()}) {
        for (const Handle<Label>& label : panel->GetAllInChildren<Label>(false)) {
            if (label->IsVisible() && !label->Text().empty()) {
                plates.push_back(label);
            }
        }
    }
    // Compares each pair once: with three plates these are 0-1, 0-2 and 1-2. The first clash ends
    // the search, and its two texts make the failure message readable.
    for (int one = 0; one < plates.Count(); ++one) {
        for (int other = one + 1; other < plates.Count(); ++other) {
            if (Overlap(plates[one]->WorldRect(), plates[other]->WorldRect())) {
                return plates[one]->Text() + " and " + plates[other]->Text();
            }
        }
    }
    return {};
}

/// A second connection to the gate, with a role of its own.
class Visitor {
public:
    Visitor(sandbox::GameServer& server, const std::string& name)
        : server(server), player(server, name, kVisitorPet) {}

    // Moves the role within the village on the server's side. The client under test learns of it
    // only over its own connection, so callers wait for the figure to arrive.
    void WalkTo(Vec3 spot) {
        server.WithSession(
            [&](sandbox::Session& session) { sandbox::MoveRole(session, {sandbox::kVillageSceneId, spot}); });
    }

    void Leave() {
        server.WithSession([](sandbox::Session& session) { session.Close(); });
    }

    // Sends a real request over the visitor's own connection, unlike the walk. The answer needs
    // that side to be pumped.
    void WriteNote(std::string note) {
        MSG::MsgSettingChangePersonalNoteReq request;
        request.personalNote = std::move(note);
        player.Send(MSG_SETTING_CHANGE_PERSONAL_NOTE_REQ, request);
    }

    /// Her side of the connection runs only when asked.
    void Pump() { player.Pump(); }

private:
    // Held by reference, so the server must outlive the visitor.
    sandbox::GameServer& server;
    test::SecondPlayer player;
};

TEST_F(Journey, Neighbours) {
    EnterWorld();
    WaitUntil("the wanderers", [] { return Others().Count() == 3; });
    EXPECT_EQ(OtherNames(), (Names{"Tobin", "Marisol", "Juniper"})) << "the nearest first";
    EXPECT_TRUE(Shows("Tobin"));
    EXPECT_EQ(OverlappingNamePlates(), "") << "the wanderers rest clear of the townsfolk";
    WaitUntil("a wanderer to walk", [] { return IsRunning(*Others().front()); });
    Shot("neighbours");

    Visitor visitor(Server(), "Wren");
    WaitForText("Wren");
    Shot("neighbours_newcomer");
    // Taken right after the arrival, while the newcomer is still last in the list. The reference
    // is kept for the position checks and the selection below.
    const Ref<ProxyPlayerObject> wren = Others().back();
    // The way leads across the world's origin.
    const Vec3 meetingSpot(3, 0, 1.5F);
    visitor.WalkTo({-1.5F, 0, -0.5F});
    WaitUntil("Wren to arrive", [&] { return StandsAt(*wren, {-1.5F, 0, -0.5F}); });
    visitor.WalkTo(meetingSpot);
    WaitUntil("Wren to cross the square", [&] { return StandsAt(*wren, meetingSpot); });
    // Given to the client's figure directly, not through the server. The figure must stay where it
    // is and not start its running animation.
    wren->Walk({500, 0, 500});
    Step(2);
    EXPECT_TRUE(StandsAt(*wren, meetingSpot)) << "with no way to go";

    Ref<ProxyPlayerObject> selected;
    ProxyPlayerMgr::Instance().OnProxyPlayerSelectedAction.Add(nullptr,
                                                               [&](auto other) { selected = other; });
    // Aims one step of kUp above the ground spot, so that the tap lands on the body and not at the
    // feet.
    TapAt(GuiSpace::FromScreen(Camera::Main()->WorldToScreenPoint(meetingSpot + kUp)));
    WaitUntil("the selection", [&] { return selected == wren; });
    RunFor(0.5F);
    Shot("neighbours_selected");
    // Both sides are squared: the player must end up less than 1.8 units from the meeting spot,
    // which is 3.24 squared.
    EXPECT_LT(SqrGroundDistance(PlayerMgr::Instance().GetPlayerObject()->GetPosition(), meetingSpot),
              1.8F * 1.8F);
    // Counted before the request, so that only an answer to this note can end the wait below.
    const int notes = Server().Wire().Count(MSG_SETTING_CHANGE_PERSONAL_NOTE_RES);
    visitor.WriteNote("New in the village.");
    WaitUntil("her note", [&] {
        visitor.Pump();
        return Server().Wire().Count(MSG_SETTING_CHANGE_PERSONAL_NOTE_RES) > notes;
    });
    // Asked only after the note's answer is on the wire. Earlier, the card could still come back
    // without the note.
    ProxyPlayerMgr::Instance().ProxyPlayerInfoReq(wren->GetDBID());
    Settle();
    const auto details = Server().Wire().Last<MSG::MsgProxyPlayerInfoRes>(MSG_PROXYPLAYER_INFO_RES);
    EXPECT_EQ(details->name, "Wren");
    EXPECT_EQ(details->personalNote, "New in the village.") << "her card shows what she wrote";

    visitor.Leave();
    WaitUntil("Wren to leave", [] { return !OtherNames().Contains("Wren"); });

    Gm("scene 2");
    WaitUntil("the meadow's wanderer alone", [] { return OtherNames() == Names{"Fenwick"}; });

    // After a reconnect the role is where it was, and nobody is there twice.
    const Ref<PlayerObject> before = PlayerMgr::Instance().GetPlayerObject();
    Server().Drop();
    // The reconnect builds a new player object, so a change of object marks its end.
    WaitUntil("the reconnect", [&] { return PlayerMgr::Instance().GetPlayerObject() != before; });
    // Leaves time for late arrivals, which would show up as a second Fenwick in the list.
    RunFor(2);
    EXPECT_TRUE(StandsAt(*PlayerMgr::Instance().GetPlayerObject(), {-20, 0, 0}));
    EXPECT_EQ(OtherNames(), Names{"Fenwick"});

    // The refusal must be in place before the drop. Otherwise the client would reconnect as it did
    // above and never reach the login stage.
    Server().Refuse(sandbox::ServerRole::Gate);
    Server().Drop();
    WaitForLoginStage();
    // Back at the login, nothing of the world may remain: no neighbours, no player object and no
    // name plates in the panel.
    EXPECT_EQ(OtherNames(), Names{});
    EXPECT_FALSE(PlayerMgr::Instance().GetPlayerObject());
    EXPECT_TRUE(Find("PlayerPanel")->Children().empty());
}

TEST_F(Journey, Neighbours_WhoLeaveDuringAReconnectAreGone) {
    EnterWorld();
    const Visitor visitor(Server(), "Wren");
    WaitUntil("Wren", [] { return OtherNames().Contains("Wren"); });
    Server().Drop();
    // No reconnect came before in this journey, so the first answer on the wire is the one
    // awaited.
    WaitUntil("the reconnect",
              [&] { return Server().Wire().Count(MSG_CLIENT_TO_GATESERVER_RECONNECT_RES) > 0; });
    Settle();
    EXPECT_FALSE(OtherNames().Contains("Wren"));
    // The wanderers must come back too, so an empty scene would not pass for a visitor correctly
    // removed.
    WaitUntil("the wanderers", [] { return Others().Count() == 3; });
}

}  // namespace
}  // namespace wm
