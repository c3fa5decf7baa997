/*
 * Builds the cross-server league's ladder and the player descriptions that go with it, and holds
 * the rewards by points. Others gathers everyone but the asking role and sorts them by points;
 * OnRank merges the role into that list row by row, while CrossLeaguePlace only counts who is
 * ahead of him. Both treat a tie alike, so the place shown on its own agrees with the one in the
 * list. One table of point bands feeds both the rewards that the activity lists and those that a
 * season's letter brings.
 */
#include "activities/info/activity_tool.h"
#include "protocol/activity/activity.pb.h"
#include "protocol/battle/cross_player.pb.h"
#include "protocol/battle/cross_pvp_league.pb.h"
#include "protocol/pets/pet_info.pb.h"
#include "protocol/world/avatar.pb.h"
#include "protocol/world/proxy_player.pb.h"
#include "pvp/grades/pvp_grade_type.h"
#include "sandbox/features/cross_league.h"
#include "sandbox/features/grades.h"
#include "sandbox/features/mail.h"
#include "sandbox/features/pet_rules.h"
#include "sandbox/features/pets.h"
#include "sandbox/features/social_players.h"
#include "sandbox/features/wanderers.h"
#include "sandbox/roles/new_role.h"
#include "sandbox/roles/online.h"
#include "sandbox/roles/role.h"
#include "sandbox/server/handlers.h"

// The wanderers stand on a fabricated ladder, the roles by their points; a role takes the place its points
// earn.
namespace wm::sandbox {
namespace {

constexpr std::uint32_t kLeague = static_cast<std::uint32_t>(eGradeLeagueType::eGLT_CrossPvp);
constexpr std::uint32_t kHonorPvp = 3;
constexpr std::uint32_t kTopPoints = 1500;
constexpr std::uint32_t kPointsApart = 90;
constexpr std::uint32_t kTopWins = 40;
constexpr std::uint32_t kSpecies[] = {7, 1, 10, 13, 16, 19};
constexpr std::uint32_t kRealms = 9;
constexpr std::uint32_t kPointRewards = 1;

/// The season's rewards by points; the last band holds every higher count too.
struct PointBand {
    std::uint32_t low;
    std::uint32_t high;
    std::uint32_t gold;
    std::uint32_t diamonds;
};
// The bands must stay in rising order of low, since AddCrossLeaguePointReward takes the last one
// that the points reach. Their order also sets the reward ids.
constexpr PointBand kPointBands[] = {
    {0, 199, 2000, 0}, {200, 499, 4000, 20}, {500, 899, 8000, 40}, {900, 900, 12000, 80}};

// A ladder of even steps that ends at 0. With a top of 1500 and steps of 90, place 0 has 1500,
// place 16 has 60, and place 17 would be 1530 below the top and so gets 0 rather than an unsigned
// wrap.
std::uint32_t PointsAt(int place, std::uint32_t top, std::uint32_t apart) {
    const auto below = static_cast<std::uint32_t>(place) * apart;
    return below < top ? top - below : 0;
}

struct Standing {
    SocialPlayer player;
    std::uint32_t points = 0;
};

/// Everyone else, most points first. A role stands by his own points, so two roles read one number for
/// each other; a wanderer by his place among the wanderers, so a role who joins moves none of them.
List<Standing> Others(Session& session, bool honor) {
    const std::uint64_t self = RoleOf(session).id;
    // The honour ladder starts at 40 and falls by 3 a place, so it reaches 0 from place 14 on.
    const std::uint32_t top = honor ? kTopWins : kTopPoints;
    const std::uint32_t apart = honor ? 3 : kPointsApart;
    List<Standing> others;
    int wanderers = 0;
    for (const SocialPlayer& player : AllSocialPlayers(session.Server())) {
        if (player.id == self) {
            continue;
        }
        // On the honour ladder no one stands by points of his own: roles are given places on the
        // even ladder together with the wanderers.
        const bool ownPoints = player.role && !honor;
        // The counter moves on only when a made-up place is handed out, which keeps roles with
        // their own points from leaving gaps among the wanderers.
        const std::uint32_t points =
            ownPoints ? RoleGradePoints(*player.role, kLeague) : PointsAt(wanderers++, top, apart);
        others.push_back({player, points});
    }
    others.Sort([](const Standing& lhs, const Standing& rhs) { return lhs.points > rhs.points; });
    return others;
}

/// A role wears his own clothes and a wanderer those he strolls in, so every row has a trainer to show.
void Dress(GameServer& server, const SocialPlayer& player, MSG::MsgCrossServerPlayerInfo& info) {
    if (player.role) {
        info.roleType = static_cast<std::uint32_t>(player.role->sex);
        info.avatarInfo = MakeRef<MSG::MsgPlayerAvatarInfo>(player.role->avatar);
    } else if (const Ref<MSG::ProxyPlayerObject> wanderer = FindWanderer(server, player.id)) {
        info.roleType = wanderer->roletype;
        info.avatarInfo = wanderer->avatarInfo;
    }
    // Reached by a player who is neither role nor known wanderer, and by a wanderer without an
    // outfit. The role type is set again here so that it fits the starter outfit.
    if (!info.avatarInfo) {
        constexpr auto kBoy = ePlayerRoleType::ePST_RoleMale;
        info.roleType = static_cast<std::uint32_t>(kBoy);
        info.avatarInfo = MakeRef<MSG::MsgPlayerAvatarInfo>(StarterOutfit(kBoy));
    }
}

Ref<MSG::MsgCrossServerPlayerInfo> InfoOf(GameServer& server, const SocialPlayer& player, int place) {
    const auto info = MakeRef<MSG::MsgCrossServerPlayerInfo>();
    info->playerId = player.id;
    info->name = player.name;
    info->lv = player.lv;
    info->headImage = player.headImage;
    Dress(server, player, *info);
    // Realm and pets follow from the place alone, so they change when the player moves on the
    // ladder. Realms run from 1 to 9 and start over: place 8 gives 9, place 9 gives 1.
    info->serverNumber = 1 + static_cast<std::uint32_t>(place) % kRealms;
    for (int pet = 0; pet < 3; ++pet) {
        // Three neighbours in the list of species, going round at its end: place 4 takes entries
        // 4, 5 and 0, which are species 16, 19 and 7.
        const std::uint32_t species = kSpecies[(place + pet) % std::size(kSpecies)];
        info->petInfo.push_back(MakePet(server, species, player.lv + 5));
    }
    return info;
}

Ref<MSG::MsgCrossServerRankPlayerInfo> RowOf(Ref<MSG::MsgCrossServerPlayerInfo> player, std::uint32_t place,
                                             std::uint32_t points) {
    const auto row = MakeRef<MSG::MsgCrossServerRankPlayerInfo>();
    row->rankIndex = place;
    row->pvpPoint = points;
    row->serverPlayerInfo = std::move(player);
    return row;
}

void OnRank(Session& session, const MSG::MsgCrossPvpLeagueRankReq& request) {
    const bool honor = request.crossFightType == kHonorPvp;
    const std::uint32_t own = honor ? 0 : GradePoints(session, kLeague);
    MSG::MsgCrossPvpLeagueRankRes reply;
    reply.crossFightType = request.crossFightType;
    reply.type = request.type;
    const List<Standing> others = Others(session, honor);
    // Starting as already placed keeps the asking role off the honour ladder altogether.
    bool ownPlaced = honor;
    std::uint32_t place = 1;
    for (int index = 0; index < others.Count(); ++index) {
        const std::uint32_t points = others[index].points;
        // The role goes before the first player whom he equals or beats. With 300 points among
        // others at 1500, 300 and 0 he is second, and the other 300 is third.
        if (!ownPlaced && own >= points) {
            reply.rankPlayerInfo.push_back(RowOf(CrossLeagueSelf(session), place++, own));
            ownPlaced = true;
        }
        reply.rankPlayerInfo.push_back(
            RowOf(InfoOf(session.Server(), others[index].player, index), place++, points));
    }
    // The role has fewer points than everyone listed, or the list is empty; place already holds
    // the next free number, which is 1 for an empty list.
    if (!ownPlaced) {
        reply.rankPlayerInfo.push_back(RowOf(CrossLeagueSelf(session), place, own));
    }
    session.Send(MSG_CROSSPVPLEAGUE_RANK_RES, reply);
}

WM_SANDBOX_HANDLER(MSG_CROSSPVPLEAGUE_RANK_REQ, OnRank);

}  // namespace

std::uint32_t CrossLeaguePlace(Session& session, std::uint32_t points) {
    const List<Standing> others = Others(session, false);
    // Only players strictly ahead count, so equal points do not push the role down.
    const auto ahead = others.FindAll([&](const Standing& other) { return other.points > points; });
    return static_cast<std::uint32_t>(ahead.Count()) + 1;
}

Ref<MSG::MsgCrossServerPlayerInfo> CrossLeagueSelf(Session& session) {
    const Role& role = RoleOf(session);
    const auto info = MakeRef<MSG::MsgCrossServerPlayerInfo>();
    info->playerId = role.id;
    info->name = role.name;
    info->lv = role.level;
    info->headImage = role.headImage;
    info->roleType = static_cast<std::uint32_t>(role.sex);
    info->avatarInfo = MakeRef<MSG::MsgPlayerAvatarInfo>(role.avatar);
    // This is the travelling team; the result of a league fight replaces it with the team that
    // fought.
    info->petInfo = TeamOf(session);
    return info;
}

void AddCrossLeagueRewards(MSG::MsgActivityInfo& activity) {
    std::uint32_t id = 0;
    for (const PointBand& band : kPointBands) {
        const auto entry = MakeRef<MSG::MsgActivityRewardItem>();
        entry->atyRwdType = kPointRewards;
        entry->atyRwdId = ++id;
        entry->condition1 = static_cast<float>(band.low);
        entry->condition2 = static_cast<float>(band.high);
        for (const auto& [kind, amount] : {std::pair{eActivityRewardType::eART_Gold, band.gold},
                                           std::pair{eActivityRewardType::eART_Diamond, band.diamonds}}) {
            // A zero amount is left out rather than listed, so the first band shows 2000 gold and
            // nothing else.
            if (amount == 0) {
                continue;
            }
            const auto thing = MakeRef<MSG::MsgActivityThingRewardItem>();
            thing->atyThingRwdType = static_cast<std::uint32_t>(kind);
            thing->thingParam1 = amount;
            entry->atyThingRwdItem.push_back(thing);
        }
        activity.msgAtyRwdItem.push_back(entry);
    }
}

void AddCrossLeaguePointReward(std::uint32_t points, List<Ref<MSG::MailThingInfo>>& things) {
    const PointBand* earned = nullptr;
    for (const PointBand& band : kPointBands) {
        // The last band whose low is reached wins, and high is not looked at: 450 points earn the
        // second band, 4000 gold and 20 diamonds, and 1200 earn the last although its high says
        // 900.
        earned = band.low <= points ? &band : earned;
    }
    // As the first band starts at 0, every count finds one; this matters only if the table comes
    // to start higher.
    if (!earned) {
        return;
    }
    things.push_back(MakeMailThing(MailThing::Gold, earned->gold));
    if (earned->diamonds != 0) {
        things.push_back(MakeMailThing(MailThing::Diamond, earned->diamonds));
    }
}

Ref<MSG::MsgCrossServerPlayerInfo> CrossLeagueRival(GameServer& server, const char* name, std::uint32_t realm,
                                                    std::span<const std::uint32_t> species,
                                                    std::uint32_t level) {
    const auto info = MakeRef<MSG::MsgCrossServerPlayerInfo>();
    // No role or wanderer stands behind a rival, so he has no id of his own. Each call makes new
    // pets, so two calls for one rival share none.
    info->playerId = 0;
    info->name = name;
    info->lv = level;
    info->headImage = 3;
    info->roleType = 2;
    info->avatarInfo = MakeRef<MSG::MsgPlayerAvatarInfo>();
    // Dressed as one of the wanderers, who have looks of their own.
    const List<Ref<MSG::ProxyPlayerObject>> wanderers = AllWandererObjects(server);
    // The remainder below needs at least one wanderer; without any, the plain values set above
    // stay. The realm picks the look, so a rival looks the same each time while the list is
    // unchanged: realm 7 among five wanderers takes index 2.
    if (!wanderers.empty()) {
        const Ref<MSG::ProxyPlayerObject>& look = wanderers[static_cast<int>(realm) % wanderers.Count()];
        info->roleType = look->roletype;
        info->avatarInfo = look->avatarInfo;
    }
    info->serverNumber = realm;
    for (const std::uint32_t kind : species) {
        info->petInfo.push_back(MakePet(server, kind, level));
    }
    return info;
}

}  // namespace wm::sandbox
