// A role that has played for months, in one command: every function of the sample game open, a full bag and
// wallet, a large collection with its team saved for the arena and the leagues, runes, letters, friends,
// quests under way and the way to the nursery found. It goes through the other commands, so that each feature
// keeps its own sections.

#include "items/currency/currency_type.h"
#include "pets/tables/pet_config.h"
#include "protocol/world/proxy_player.pb.h"
#include "quests/functions/function_unlock_config.h"
#include "sandbox/features/arena.h"
#include "sandbox/features/evolution.h"
#include "sandbox/features/functions.h"
#include "sandbox/features/pet_rules.h"
#include "sandbox/features/pets.h"
#include "sandbox/features/wanderers.h"
#include "sandbox/server/gm_commands.h"
#include "sandbox/server/tables.h"

namespace wm::sandbox {
namespace {

constexpr std::uint32_t kLevel = 40;
constexpr std::uint32_t kItemsOfEach = 99;
constexpr std::uint64_t kMoneyOfEach = 500'000;
constexpr std::uint32_t kPetLevel = 30;
constexpr std::uint32_t kPetsOfEachSpecies = 2;
constexpr std::uint32_t kRuneKinds = 6;
constexpr std::uint32_t kRuneBestStar = 5;
constexpr std::uint32_t kGiftLetters = 3;
constexpr std::uint32_t kPlainLetters = 3;
constexpr std::uint32_t kGoldOfAGift = 250;
constexpr std::uint32_t kNurseryEntry = 3020;

/// Quest and status: a main step under way, a side quest ready to hand in, and one on offer.
constexpr std::pair<std::uint32_t, std::uint32_t> kQuests[] = {{4, 4}, {101, 3}, {9, 1}};
constexpr std::uint32_t kMainStep = kQuests[0].first;

void Run(Session& session, std::string_view line) {
    RunGmCommand(session, line);
}

void OpenEveryFunction(Session& session) {
    for (const std::uint32_t function :
         Table<FunctionUnlockConfig>(session.Server(), "FunctionUnlock").config.Keys()) {
        if (!IsKeptShut(function)) {
            Run(session, Format("openfunc {0}", function));
        }
    }
}

void FillTheWallet(Session& session) {
    for (int type = static_cast<int>(eCurrencyType::eCT_Gold);
         type <= static_cast<int>(eCurrencyType::eCT_Cnt); ++type) {
        Run(session, Format("setcurrency {0} {1}", type, kMoneyOfEach));
    }
}

bool IsInTeam(Session& session, std::uint32_t species) {
    return TeamOf(session).Any(
        [species](const Ref<MSG::MsgPetInfo>& pet) { return pet->petCfgId == species; });
}

Ref<MSG::MsgPetInfo> MakeCollected(Session& session, std::uint32_t species) {
    const std::uint32_t evolvesAt = LevelThatEvolves(session.Server(), species);
    return MakePet(session.Server(), species,
                   evolvesAt != 0 ? std::min(kPetLevel, evolvesAt - 1) : kPetLevel);
}

/// The species of the table: first those that the team lacks and that may fight in the arena every day, then
/// the others that it lacks, then those that it has.
List<std::uint32_t> SpeciesForTheTeam(Session& session) {
    List<std::uint32_t> everyDay;
    List<std::uint32_t> lacking;
    List<std::uint32_t> present;
    for (const int species : Table<PetConfig, int>(session.Server(), "pet").config.Keys()) {
        const auto kind = static_cast<std::uint32_t>(species);
        if (IsInTeam(session, kind)) {
            present.push_back(kind);
        } else {
            (FightsOnEveryWeekday(session.Server(), kind) ? everyDay : lacking).push_back(kind);
        }
    }
    everyDay.Append(lacking);
    everyDay.Append(present);
    return everyDay;
}

/// A pet of the team that some weekday keeps out of the arena, such as the starter, trades places with one of
/// the collection that may fight every day, so that no day turns the ready-made teams away.
void KeepAnEveryDayTeam(Session& session, const List<Ref<MSG::MsgPetInfo>>& collection) {
    for (const Ref<MSG::MsgPetInfo>& member : TeamOf(session)) {
        if (FightsOnEveryWeekday(session.Server(), member->petCfgId)) {
            continue;
        }
        const auto stand = collection.Find([&](const Ref<MSG::MsgPetInfo>& pet) {
            return !IsInTeam(session, pet->petCfgId) && FightsOnEveryWeekday(session.Server(), pet->petCfgId);
        });
        if (stand) {
            SwapPets(session, member->petObjId, stand->petObjId);
        }
    }
}

/// A form that would have evolved by itself on the way stays below the level that evolves it. The pets come
/// as a restored collection, not as new catches, so no companion card shows for each. One of every species
/// comes before the second ones, and those that the team lacks first, so that the team that they fill, and
/// the modes' teams made from it, hold no species twice.
void CollectEverySpecies(Session& session) {
    const List<std::uint32_t> species = SpeciesForTheTeam(session);
    List<Ref<MSG::MsgPetInfo>> collection;
    for (std::uint32_t copy = 0; copy < kPetsOfEachSpecies; ++copy) {
        for (const std::uint32_t kind : species) {
            collection.push_back(MakeCollected(session, kind));
        }
    }
    RestorePets(session, collection);
    KeepAnEveryDayTeam(session, collection);
}

/// One of each kind, slot and star, with finer runes at the higher stars.
void FillTheRuneBag(Session& session) {
    for (std::uint32_t kind = 1; kind <= kRuneKinds; ++kind) {
        for (std::uint32_t star = 1; star <= kRuneBestStar; ++star) {
            Run(session, Format("addrune {0} {1} {2} {3}", kind, (kind + star) % kRuneKinds + 1, star, star));
        }
    }
}

void WriteLetters(Session& session) {
    for (std::uint32_t letter = 0; letter < kGiftLetters; ++letter) {
        Run(session, Format("sendmail {0}", kGoldOfAGift));
    }
    for (std::uint32_t letter = 0; letter < kPlainLetters; ++letter) {
        Run(session, "sendmail");
    }
}

void BefriendTheWanderers(Session& session) {
    for (const auto& wanderer : AllWandererObjects(session.Server())) {
        Run(session, Format("befriend {0}", wanderer->name));
    }
}

/// The main line's earlier steps are handed in first, so that the role holds one step of it, as a player
/// does.
void StartQuests(Session& session) {
    Run(session, Format("passquest {0}", kMainStep));
    for (const auto& [quest, status] : kQuests) {
        Run(session, Format("setquest {0} {1}", quest, status));
    }
}

void VeteranCommand(Session& session, const GmArguments&) {
    Run(session, Format("setlv {0}", kLevel));
    OpenEveryFunction(session);
    Run(session, Format("allitems {0}", kItemsOfEach));
    FillTheWallet(session);
    CollectEverySpecies(session);
    Run(session, "arenateams");
    Run(session, "leagueteam");
    Run(session, "crossleagueteam");
    FillTheRuneBag(session);
    WriteLetters(session);
    BefriendTheWanderers(session);
    StartQuests(session);
    Run(session, Format("openmap {0}", kNurseryEntry));
}

WM_SANDBOX_GM(veteran, VeteranCommand);

}  // namespace
}  // namespace wm::sandbox
