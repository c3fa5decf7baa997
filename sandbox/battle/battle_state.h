#pragma once

#include <functional>
#include <random>

#include "battle/fight_enums.h"
#include "sandbox/features/pets.h"

namespace MSG {
struct FightFinished;
}

namespace wm::sandbox {

struct DuelRoom;

/// How long the server waits for the show of a round's commands.
inline constexpr double kLongestShowSeconds = 30;

/// A pet in battle. Those of the role are its own records, so wounds and spent skills last.
struct Fighter {
    Ref<MSG::MsgPetInfo> pet;
    /// The steps by which skills and items have raised its stats since it came in.
    OrderedMap<ePetValueType, int> stages;
};

struct Battle {
    /// What the server waits for.
    enum class Phase : int { Entry, Command, Show, Successor };

    Fighter& Own() { return team[fielded]; }

    List<Fighter> team;
    int fielded = 0;
    Fighter wild;

    /// 0 for a wild pet; else the NPC row whose lead pet `wild` is.
    std::uint32_t npcCfgId = 0;
    /// A room of its own, as a matched fight against a scripted rival has; 0 goes by `npcCfgId`.
    std::uint32_t roomType = 0;
    std::function<void(Session&, ePlayerFightResult)> onFinished;
    /// Adds what the room's mode tells at the end, before it is sent.
    std::function<void(Session&, ePlayerFightResult, MSG::FightFinished&)> describeFinish;
    /// In a duel, the role whose pet `wild` is; both sessions then share this battle.
    std::uint64_t rivalId = 0;
    Ref<DuelRoom> duel;

    Phase phase = Phase::Entry;
    std::uint32_t round = 0;
    std::optional<ePlayerFightResult> outcome;
    std::uint32_t catchBallId = 0;
};

/// Of a session. The dice have a fixed seed, so that every run goes the same way.
struct BattleState {
    bool Chance(float probability) { return static_cast<float>(Roll(100)) < probability * 100; }
    int Roll(int sides) { return static_cast<int>(dice() % sides); }

    Ref<Battle> battle;
    std::minstd_rand dice;
};

/// The battle status that stands for a stat's stage.
inline std::uint32_t StageStatusOf(ePetValueType stat) {
    constexpr int kAttackStageStatus = 10;
    return kAttackStageStatus + static_cast<int>(stat) - static_cast<int>(ePetValueType::ePVT_Attack);
}

/// The client's bag positions count from 1.
inline std::uint32_t BagPosOf(int teamIndex) {
    return teamIndex + 1;
}

inline int TeamIndexOf(std::uint32_t bagPos) {
    return static_cast<int>(bagPos - 1);
}

}  // namespace wm::sandbox
