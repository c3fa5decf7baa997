/*
 * Works out one round of a battle and changes the fighters as it goes. `PlayRound` makes a
 * short-lived `Round`, which finds the rival's command, settles who goes first and lets each side
 * act in turn. Every action that takes place adds a result, in the order in which the client is to
 * show them, and may decide the battle by setting `outcome`. The caller reads that outcome
 * afterwards and moves the battle on. `SendIn` stands outside the class because a pet is also
 * replaced between rounds, after one has fainted.
 */
#include "sandbox/battle/battle_rules.h"

#include "config/attribute_config.h"
#include "pets/tables/pet_config.h"
#include "pets/tables/skill_config.h"
#include "sandbox/features/inventory.h"
#include "sandbox/server/tables.h"

namespace wm::sandbox {

namespace {

using enum ePetValueType;
using enum eFightCommandType;
using enum eFightCampType;
using enum eItemType;
using Result = Ref<MSG::FightCommandResult>;

constexpr float kCriticalChance = 0.06F;
constexpr float kCriticalFactor = 1.5F;
// Share of the plain stat that a stage adds: stage 2 doubles it, and stage 6 makes it four times
// as large.
constexpr float kStageFactor = 0.5F;
constexpr int kTopStage = 6;
// The chance at full health, before the ball's own factor; it climbs towards 1 as hit points fall.
constexpr float kHealthyCatchChance = 0.3F;
constexpr int kShakesOfACatch = 3;

template <class Enum>
std::uint32_t Number(Enum value) {
    return static_cast<std::uint32_t>(value);
}

// Rounds down but gives at least 1: 20 percent of 33 is 6, and 1 percent of 40 is 1 and not 0.
int PercentOf(std::uint32_t whole, float percent) {
    return std::max(1, static_cast<int>(static_cast<float>(whole) * percent / 100));
}

// Holds references to the session and the battle, so it must not outlive the call it is made for.
class Round {
public:
    Round(Session& session, Battle& battle)
        : session(session), server(session.Server()), state(session.State<BattleState>()), battle(battle) {}

    MSG::FightCommandResultSync Play(const MSG::FightCommand& command,
                                     const std::optional<MSG::FightCommand>& rivalCommand) {
        // Chosen before either side acts, so the rival picks from the uses it had when the round
        // began. A duel passes in the other player's command instead.
        const MSG::FightCommand answer = rivalCommand ? *rivalCommand : RivalCommand();
        if (IsRivalFirst(command, answer)) {
            Act(eFCT_BCamp, answer);
            Act(eFCT_ACamp, command);
        } else {
            Act(eFCT_ACamp, command);
            Act(eFCT_BCamp, answer);
        }
        const auto canFight = [](const Fighter& fighter) { return fighter.pet->hp > 0; };
        // A catch, a flight or a surrender leaves both pets in the field standing, so neither test
        // overwrites the outcome that `Act` set for it.
        if (!battle.rivals.Any(canFight)) {
            battle.outcome = ePlayerFightResult::ePFR_Win;
        } else if (!battle.team.Any(canFight)) {
            battle.outcome = ePlayerFightResult::ePFR_Lose;
        }
        return results;
    }

private:
    static List<Ref<MSG::MsgPetSkillInfo>> UsableSkills(const Fighter& fighter) {
        return fighter.pet->skillInfo.FindAll([](const auto& skill) { return skill->curentPP > 0; });
    }

    // `slot` is the skill's own `skillIndex`, not its position in the list. Empty for a spent
    // skill as well as for a slot that the pet does not have.
    static Ref<MSG::MsgPetSkillInfo> UsableSkill(const Fighter& fighter, std::uint32_t slot) {
        return UsableSkills(fighter).Find([&](const auto& skill) { return skill->skillIndex == slot; });
    }

    /// The last resort in place of a spent skill.
    Ref<SkillConfig> SkillOf(const Fighter& fighter, std::uint32_t slot) {
        // A slot that the pet does not have is treated as spent, so an odd number in a command
        // still leads to a skill.
        const Ref<MSG::MsgPetSkillInfo> skill = UsableSkill(fighter, slot);
        return Table<SkillConfig, int>(server, "Skill")
            .GetConfig(skill ? skill->skillId : kLastResortSkillId);
    }

    std::uint32_t MaxHp(const Fighter& fighter) { return PetStat(server, *fighter.pet, ePVT_Hp); }

    // A plain 80 at stage 1 counts as 120. Maximum hit points come from `MaxHp`, which knows no
    // stages.
    float Stat(const Fighter& fighter, ePetValueType stat) {
        const float boost = 1 + kStageFactor * static_cast<float>(fighter.stages.Get(stat));
        return static_cast<float>(PetStat(server, *fighter.pet, stat)) * boost;
    }

    MSG::FightCommand RivalCommand() {
        const auto skills = UsableSkills(battle.Rival());
        MSG::FightCommand command;
        command.fightPosIndex = 1;
        command.targetFightPosIndex = 1;
        // With no use left the slot does not matter: `SkillOf` finds nothing usable in slot 1
        // either and falls back on the last resort.
        command.param1 = skills.empty() ? 1 : skills[state.Roll(skills.Count())]->skillIndex;
        return command;
    }

    bool IsRivalFirst(const MSG::FightCommand& command, const MSG::FightCommand& answer) {
        const auto haste = [this](const Fighter& fighter, std::uint32_t slot) {
            // Pairs compare by priority first and by speed when that is equal. At equal priority a
            // rival of speed 60 goes before a pet of speed 50.
            return std::pair(SkillOf(fighter, slot)->Priority, Stat(fighter, ePVT_Speed));
        };
        // The comparison is strict, so the role goes first on a full tie. A switch, an item, a
        // flight or a surrender comes before the rival's action in any case.
        return command.commandType == Number(eFCT_Battle) &&
               haste(battle.Rival(), answer.param1) > haste(battle.Own(), command.param1);
    }

    void Act(eFightCampType camp, const MSG::FightCommand& command) {
        // Tested anew for the second side: a pet that fainted from the first action does not
        // strike back, and nothing follows a catch or a flight. A skipped action leaves no result.
        if (battle.outcome || battle.Own().pet->hp == 0 || battle.Rival().pet->hp == 0) {
            return;
        }
        // The sides of a duel fight by skills alone.
        if (battle.duel && command.commandType != Number(eFCT_Battle)) {
            return;
        }
        const Result result = MakeRef<MSG::FightCommandResult>();
        result->campType = Number(camp);
        result->command = MakeRef<MSG::FightCommand>(command);
        switch (static_cast<eFightCommandType>(command.commandType)) {
            case eFCT_Battle:
                result->skillResult = UseSkill(camp, command.param1);
                break;
            case eFCT_ChangeMonster:
                result->changeResult = Switch(command.param1);
                break;
            case eFCT_UseThings:
                result->itemUseResult = UseItem(command);
                break;
            case eFCT_RunAway:
                result->runAwayResult = MakeRef<MSG::FightRunAwayResult>();
                // Against a trainer the flight fails but the command is spent, and the rival still
                // takes its turn.
                result->runAwayResult->isRunAwaySuccess = battle.IsWild();
                if (battle.IsWild()) {
                    battle.outcome = ePlayerFightResult::ePFR_RunAway;
                }
                break;
            case eFCT_Surrender:
                result->surrenderResult = MakeRef<MSG::FightSurrenderResult>();
                result->surrenderResult->isSurrenderSuccess = true;
                battle.outcome = ePlayerFightResult::ePFR_Lose;
                break;
            default:
                break;
        }
        results.commendResults.push_back(result);
    }

    /// Gives the change that really took place.
    int ChangeHp(Fighter& fighter, int change) {
        const int before = static_cast<int>(fighter.pet->hp);
        // Kept from 0 to the maximum. With 30 hit points left, a change of -45 gives 0 and returns
        // -30, which is the number the client is told. Signed values let the sum pass below 0
        // before it is clamped.
        const int after = std::clamp(before + change, 0, static_cast<int>(MaxHp(fighter)));
        fighter.pet->hp = after;
        return after - before;
    }

    static Ref<MSG::FightFightStatusInfo> RaiseStat(Fighter& fighter, int stat, int steps) {
        int& stage = fighter.stages[static_cast<ePetValueType>(stat)];
        const auto info = MakeRef<MSG::FightFightStatusInfo>();
        info->petId = fighter.pet->petObjId;
        info->changeFightStatus = StageStatusOf(static_cast<ePetValueType>(stat));
        // Raising stage 5 by 2 gives 1, and raising stage 6 gives 0. The message reports the steps
        // taken, not those asked for.
        info->changeValue = std::min(steps, kTopStage - stage);
        stage += info->changeValue;
        return info;
    }

    // The record returned is the one already in the result's list, so callers fill it in after it
    // has been added.
    static Ref<MSG::FightSkillResultInfo> AddEffect(MSG::FightSkillResult& result, eFightCampType camp,
                                                    const Fighter& fighter) {
        const auto effect = MakeRef<MSG::FightSkillResultInfo>();
        effect->camptype = Number(camp);
        effect->petId = fighter.pet->petObjId;
        result.resultInfo.push_back(effect);
        return effect;
    }

    // Looked up at the moment of acting, so after a switch the rival's skill hits the newcomer.
    Fighter& FighterOf(eFightCampType camp) { return camp == eFCT_ACamp ? battle.Own() : battle.Rival(); }

    Ref<MSG::FightSkillResult> UseSkill(eFightCampType camp, std::uint32_t slot) {
        Fighter& user = FighterOf(camp);
        // Must come before the use is taken off: with one use left, a later lookup would find the
        // skill spent and play the last resort.
        const Ref<SkillConfig> skill = SkillOf(user, slot);
        const auto result = MakeRef<MSG::FightSkillResult>();
        result->performanceSkillId = skill->ID;
        // The last resort costs no use. A known skill pays before the accuracy roll, so a miss
        // costs one too.
        if (const Ref<MSG::MsgPetSkillInfo> known = UsableSkill(user, slot)) {
            --known->curentPP;
            result->subPP = 1;
        }
        // At accuracy 90, rolls of 0 to 89 hit and 90 to 99 miss. An accuracy of 0 means that the
        // skill cannot miss.
        if (skill->Accuracy > 0 && state.Roll(100) >= skill->Accuracy) {
            result->useSkillReturnCode = Number(eUseSkillReturnCode::eUSFC_NoHit);
        } else if (skill->DamageClass != eSkillDamageClass::eSDC_Status) {
            Strike(*result, camp, *skill);
        } else if (skill->Param1 == static_cast<int>(ePVT_Hp)) {
            // For a status skill `Param1` names the stat and `Param2` the amount: a percentage of
            // maximum hit points here, a number of stages in the branch below. 50 percent of 81
            // heals 40.
            AddEffect(*result, camp, user)->changeHpValue =
                ChangeHp(user, PercentOf(MaxHp(user), static_cast<float>(skill->Param2)));
        } else {
            AddEffect(*result, camp, user)->fightStatusInfo = {RaiseStat(user, skill->Param1, skill->Param2)};
        }
        return result;
    }

    float TypeFactor(const SkillConfig& skill, const Fighter& target) {
        const auto chart = Table<AttributeConfig>(server, "Attribute").GetConfig(Number(skill.Type));
        float factor = 1;
        for (const auto type : Table<PetConfig, int>(server, "pet").GetConfig(target.pet->petCfgId)->Type) {
            // The factors of the target's types multiply, so 2 and 0.5 cancel out to 1, and a
            // single 0 makes it immune. A type missing from the chart counts as 1.
            factor *= chart->Value.Get(Number(type), 1);
        }
        return factor;
    }

    // Does not meet a factor of 0, because `Strike` returns before it asks.
    static ePetSkillEffect EffectOf(float typeFactor) {
        if (typeFactor == 1) {
            return ePetSkillEffect::ePSE_Normal;
        }
        return typeFactor > 1 ? ePetSkillEffect::ePSE_GoodEffect : ePetSkillEffect::ePSE_EffectNoGood;
    }

    /// A skill of power 100 between equals takes about half of the user's own hit points.
    float BaseDamage(const Fighter& user, const Fighter& target, const SkillConfig& skill) {
        const bool isPhysical = skill.DamageClass == eSkillDamageClass::eSDC_Physical;
        const float attack = Stat(user, isPhysical ? ePVT_Attack : ePVT_SpeficAttack);
        const float defense = Stat(target, isPhysical ? ePVT_Defense : ePVT_SpeficDefense);
        // Power 50, 120 hit points, attack 60 and defense 40 give 60 * 60 / 100 = 36. The user's
        // maximum hit points count, not those it has left, so a wounded pet strikes as hard as a
        // healthy one.
        return static_cast<float>(skill.Power * MaxHp(user)) / 100 * attack / (attack + defense);
    }

    void Strike(MSG::FightSkillResult& result, eFightCampType camp, const SkillConfig& skill) {
        const eFightCampType targetCamp = camp == eFCT_ACamp ? eFCT_BCamp : eFCT_ACamp;
        Fighter& target = FighterOf(targetCamp);
        const float typeFactor = TypeFactor(skill, target);
        // An immune target ends the strike before the critical roll, with no effect added.
        if (typeFactor == 0) {
            result.useSkillReturnCode = Number(eUseSkillReturnCode::eUSFC_NoEffect);
            return;
        }
        const bool isCritical = state.Chance(kCriticalChance);
        result.skillCode = Number(isCritical ? eFightSkillResultCode::eFSRC_CriticalHit
                                             : eFightSkillResultCode::eFSRC_Normal);
        result.effectiveCode = Number(EffectOf(typeFactor));
        const float damage =
            BaseDamage(FighterOf(camp), target, skill) * typeFactor * (isCritical ? kCriticalFactor : 1);
        // Fractions are dropped, but a hit that lands takes at least 1. A base of 36 at type
        // factor 2 with a critical hit makes 108; the client is told less if the target had less
        // left.
        AddEffect(result, targetCamp, target)->changeHpValue =
            ChangeHp(target, -std::max(1, static_cast<int>(damage)));
    }

    Ref<MSG::FightChangePetResult> Switch(std::uint32_t bagPos) {
        const auto result = MakeRef<MSG::FightChangePetResult>();
        // A refused switch still uses up the turn, and the position told below is then that of the
        // pet that stayed.
        result->isSuccess = SendIn(battle, bagPos);
        result->posmap = MakeRef<MSG::FightPosMapBagPos>();
        result->posmap->fightPos = 1;
        result->posmap->bagPos = BagPosOf(battle.fielded);
        return result;
    }

    Ref<MSG::FightItemUseResult> UseItem(const MSG::FightCommand& command) {
        const auto result = MakeRef<MSG::FightItemUseResult>();
        result->itemUseResult = MakeRef<MSG::MsgItemUseResult>();
        result->itemUseResult->itemId = command.param1;
        const Ref<ItemConfig> item = FindItem(session, command.param1);
        // `ApplyItem` comes last because it changes the fighters, and the item is taken only once
        // it has worked. An item refused at any step stays in the bag.
        if (item && battle.AllowsItems() && ItemCount(session, item->ID) > 0 &&
            ApplyItem(*item, command, *result->itemUseResult)) {
            TakeItem(session, item->ID, 1);
        } else {
            result->failedCode = Number(eUseItemFailedCode::eUIFC_CantUse);
        }
        return result;
    }

    // True means that the item is used up; false leaves every pet as it was.
    bool ApplyItem(const ItemConfig& item, const MSG::FightCommand& command, MSG::MsgItemUseResult& result) {
        // A trainer's or a player's pet is not to be caught, and no seed is spent on it.
        if (item.ItemType == eIT_Ball) {
            // `ThrowBall` gives a result for a miss and a failed catch too, so the ball is spent
            // whenever it is thrown at a wild pet.
            result.catchBallInfo = battle.IsWild() ? ThrowBall(item, command.ballParam) : nullptr;
            return static_cast<bool>(result.catchBallInfo);
        }
        if (item.ItemType == eIT_ChangePetFightStatus) {
            // Works on the pet in the field, whatever target the command names; the target is read
            // only for the items further down.
            result.fightStatusInfo =
                RaiseStat(battle.Own(), static_cast<int>(item.Param1), static_cast<int>(item.Param2));
            return true;
        }
        const int index = TeamIndexOf(command.targetFightPosIndex);
        if (!battle.team.HasIndex(index)) {
            return false;
        }
        Fighter& patient = battle.team[index];
        switch (item.ItemType) {
            case eIT_HpValue:
            case eIT_HpValueHeal:
                // Ordinary healing does not revive: it needs a standing patient, and
                // `eIT_DyingHpPercent` needs a fainted one.
                return patient.pet->hp > 0 && Heal(patient, static_cast<int>(item.Param1), result);
            case eIT_HpPercent:
            case eIT_HpPercentHeal:
                return patient.pet->hp > 0 && Heal(patient, PercentOf(MaxHp(patient), item.Param1), result);
            case eIT_DyingHpPercent:
                return patient.pet->hp == 0 && Heal(patient, PercentOf(MaxHp(patient), item.Param1), result);
            case eIT_PPValue:
            case eIT_PPPercent:
                // The command counts skills from 0 and `skillIndex` counts from 1, so a `param2`
                // of 0 restores slot 1.
                return RestoreSkill(patient, command.param2 + 1, item, result);
            default:
                return false;
        }
    }

    bool Heal(Fighter& patient, int amount, MSG::MsgItemUseResult& result) {
        const auto change = MakeRef<MSG::MsgItemChangeHpInfo>();
        change->petObjId = patient.pet->petObjId;
        change->changeHpValue = ChangeHp(patient, amount);
        result.changeHpInfo = {change};
        // False for a patient at full health, which keeps the item from being spent. At 95 of 100
        // hit points, an amount of 20 counts as 5.
        return change->changeHpValue > 0;
    }

    static bool RestoreSkill(Fighter& patient, std::uint32_t slot, const ItemConfig& item,
                             MSG::MsgItemUseResult& result) {
        // Searches all the skills and not just the usable ones, since a spent skill is the one
        // most in need of this.
        const auto skill =
            patient.pet->skillInfo.Find([&](const auto& known) { return known->skillIndex == slot; });
        if (!skill || skill->curentPP >= skill->maxPP) {
            return false;
        }
        const int amount = item.ItemType == eIT_PPValue ? static_cast<int>(item.Param1)
                                                        : PercentOf(skill->maxPP, item.Param1);
        const auto change = MakeRef<MSG::MsgItemChangePPInfo>();
        change->petObjId = patient.pet->petObjId;
        change->skillId = skill->skillId;
        // At 3 uses of 10, an amount of 20 gives 7 back. The test above ensures that the
        // difference is greater than 0.
        change->changePPValue = std::min<int>(amount, skill->maxPP - skill->curentPP);
        skill->curentPP += change->changePPValue;
        result.changePPInfo = {change};
        return true;
    }

    Ref<MSG::MsgItemCatchBallResult> ThrowBall(const ItemConfig& ball,
                                               const Ref<MSG::FightBallCommandParam>& toss) {
        const auto result = MakeRef<MSG::MsgItemCatchBallResult>();
        // A throw that missed on the client's side skips the roll. A command without ball details
        // counts as a hit.
        if (toss && toss->ballHitType == Number(eVKBallHitType::ePBHT_Missed)) {
            return result;
        }
        const float health =
            static_cast<float>(battle.Rival().pet->hp) / static_cast<float>(MaxHp(battle.Rival()));
        // At half health the base chance is 0.65, halfway between 1 and 0.3, and the ball's
        // `Param1` multiplies it.
        result->success = state.Chance(std::lerp(1.0F, kHealthyCatchChance, health) * ball.Param1);
        // A failed catch shakes once or twice, so three shakes mean success.
        result->shakeCount = result->success ? kShakesOfACatch : 1 + state.Roll(kShakesOfACatch - 1);
        if (result->success) {
            // The outcome keeps the rival from acting in this round, and `Finish` later writes the
            // ball's id into the caught pet.
            battle.outcome = ePlayerFightResult::ePFR_CatchPet;
            battle.catchBallId = ball.ID;
        }
        return result;
    }

    Session& session;
    GameServer& server;
    BattleState& state;
    Battle& battle;
    MSG::FightCommandResultSync results;
};

}  // namespace

MSG::FightCommandResultSync PlayRound(Session& session, Battle& battle, const MSG::FightCommand& command,
                                      const std::optional<MSG::FightCommand>& rivalCommand) {
    return Round(session, battle).Play(command, rivalCommand);
}

bool SendIn(Battle& battle, std::uint32_t bagPos) {
    const int index = TeamIndexOf(bagPos);
    // Refuses a place outside the team, the pet already in the field and a fainted one, and
    // changes nothing then.
    if (!battle.team.HasIndex(index) || index == battle.fielded || battle.team[index].pet->hp == 0) {
        return false;
    }
    // Cleared while `Own()` still means the pet that leaves. Its stages are lost, so it starts
    // afresh if it comes back.
    battle.Own().stages.clear();
    battle.fielded = index;
    return true;
}

}  // namespace wm::sandbox
