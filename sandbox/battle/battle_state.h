#pragma once

#include <functional>

#include "battle/fight_enums.h"
#include "sandbox/features/pets.h"
#include "sandbox/server/dice.h"

namespace MSG {
struct FightFinished;
struct MsgFightFinishReward;
}  // namespace MSG

namespace wm::sandbox {

struct DuelRoom;

/// Room types from this one on are battles between players.
inline constexpr std::uint32_t kFirstPvpRoom = 100;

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
    Fighter& Rival() { return rivals[rivalFielded]; }
    const Fighter& Rival() const { return rivals[rivalFielded]; }

    /// A wild pet may be caught and run from; the rivals of every other room are fought to the end.
    bool IsWild() const {
        return npcCfgId == 0 &&
               (roomType == 0 || roomType == static_cast<std::uint32_t>(eFightRoomType::eFRT_FieldPet));
    }

    /// Bouts of the arena and between players are fought by skills alone.
    bool AllowsItems() const {
        return roomType != static_cast<std::uint32_t>(eFightRoomType::eFRT_Arena) && roomType < kFirstPvpRoom;
    }

    List<Fighter> team;
    int fielded = 0;
    /// A wild pet alone, or a rival's line-up, whose next pet comes in when one faints.
    List<Fighter> rivals;
    int rivalFielded = 0;

    /// 0 for a wild pet; else the NPC row whose line-up `rivals` is.
    std::uint32_t npcCfgId = 0;
    /// A room of its own, as a matched fight against a scripted rival has; 0 goes by `npcCfgId`.
    std::uint32_t roomType = 0;
    std::function<void(Session&, ePlayerFightResult)> onFinished;
    /// Adds what the room's mode tells at the end, before it is sent.
    std::function<void(Session&, ePlayerFightResult, MSG::FightFinished&)> describeFinish;
    /// Gives a victory's rewards and tells them, where the mode has rewards of its own.
    std::function<Ref<MSG::MsgFightFinishReward>(Session&)> payWin;
    /// In a duel, the role whose pets `rivals` are; both sessions then share this battle.
    std::uint64_t rivalId = 0;
    Ref<DuelRoom> duel;

    Phase phase = Phase::Entry;
    std::uint32_t round = 0;
    std::optional<ePlayerFightResult> outcome;
    std::uint32_t catchBallId = 0;
};

/// Of a session.
struct BattleState {
    bool Chance(float probability) { return static_cast<float>(Roll(100)) < probability * 100; }
    int Roll(int sides) { return static_cast<int>(dice() % sides); }

    Ref<Battle> battle;
    std::minstd_rand dice = NewDice();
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
