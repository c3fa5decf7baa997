-- The show of each kind of command. What a show leaves out, the next round's state puts right.
local capture = require("battle/capture")
local field = require("battle/field")
local steps = require("battle/steps")

local commands = {}

local kEffectLines = {
    [ePetSkillEffect.ePSE_GoodEffect] = "BattleShow_Strong",
    [ePetSkillEffect.ePSE_EffectNoGood] = "BattleShow_Weak",
}

local function PlaySkill(room, result, user, target)
    local performance = room:GetResourceModule():GetFightPerformance()
    performance:SkillPerformance(result.performanceSkillId, user, { target }, result.isStockpile)
    steps.WaitFor(function(done) performance:AddPerformanFinishAction(done) end)
end

local function ShowSkillEffects(room, result)
    for _, effect in ipairs(result.resultInfo) do
        field.ChangeHp(room, effect.petId, effect.changeHpValue)
        for _, stage in ipairs(effect.fightStatusInfo) do
            field.ChangeStage(room, stage)
        end
    end
    if result.skillCode == eFightSkillResultCode.eFSRC_CriticalHit then
        steps.Say("BattleShow_Critical")
    end
    if kEffectLines[result.effectiveCode] then
        steps.Say(kEffectLines[result.effectiveCode])
    end
    for _, effect in ipairs(result.resultInfo) do
        field.FaintIfSpent(room, effect.petId)
    end
end

local function ShowSkill(room, campType, command, result)
    local user = field.PetAt(room, campType, command.fightPosIndex)
    local skill = SkillConfig.GetConfig(result.performanceSkillId)
    local opponents = room:GetCampByType(campType):GetOppositeCamp()
    local target = opponents:GetPetObjectByFightPos(command.targetFightPosIndex)
    if not (user and skill and target) then
        Log.Warning("A skill is not shown: it, its user or its target is unknown")
        ShowSkillEffects(room, result)
        return
    end
    local succeeds = result.useSkillReturnCode == eUseSkillReturnCode.eUSFC_Success
    steps.Narrate(function()
        if succeeds then
            PlaySkill(room, result, user, target)
        end
    end, "BattleShow_UsesSkill", user:GetName(true), skill.Name)
    if succeeds then
        ShowSkillEffects(room, result)
    elseif result.useSkillReturnCode == eUseSkillReturnCode.eUSFC_NoHit then
        steps.Sound("SFX_MISS")
        field.Dodge(target)
        steps.Say("BattleShow_Dodges", target:GetName(true))
    else
        steps.Say("BattleShow_NoEffect")
    end
end

local function ShowRemedy(room, use)
    for _, change in ipairs(use.changeHpInfo) do
        local pet = field.Pet(room, change.petObjId)
        if pet then
            steps.Effect(room, "Heal", pet:GetPosition())
        end
        steps.Sound("SFX_SKILL_HEAL")
        field.ChangeHp(room, change.petObjId, change.changeHpValue)
    end
    if use.fightStatusInfo then
        field.ChangeStage(room, use.fightStatusInfo)
    end
end

local function ShowItem(room, result)
    local use = result.itemUseResult
    local item = use and ItemConfig.GetConfig(use.itemId)
    if not item or result.failedCode ~= eUseItemFailedCode.eUIFC_Success then
        steps.Say("BattleShow_NoEffect")
    elseif use.catchBallInfo then
        steps.Narrate(function() capture.Show(room, use.itemId, use.catchBallInfo) end, "BattleShow_Throws", item.Name)
    else
        steps.Say("BattleShow_UsesItem", item.Name)
        ShowRemedy(room, use)
    end
end

local function ShowSwitch(room, campType, result)
    if result.isSuccess then
        field.Replace(room, campType, result.posmap)
        field.ShowPetChange(room, result.petChangeInfo)
    else
        steps.Say("BattleShow_CannotSwitch")
    end
end

local function ShowFlight(room, campType, result)
    if not result.isRunAwaySuccess then
        steps.Say("BattleShow_CannotFlee")
        return
    end
    local pet = field.PetAt(room, campType, 1)
    if not pet then
        Log.Warning("A flight is not shown: no pet of that side is on the field")
        return
    end
    steps.Sound("SFX_FLEE")
    field.Vanish(pet, "Leave")
    steps.Say(pet:IsPlayerCampPet() and "BattleShow_Fled" or "BattleShow_RunsOff", pet:GetName(true))
end

function commands.Show(room, result)
    if result.skillResult then
        ShowSkill(room, result.campType, result.command, result.skillResult)
    elseif result.itemUseResult then
        ShowItem(room, result.itemUseResult)
    elseif result.changeResult then
        ShowSwitch(room, result.campType, result.changeResult)
    elseif result.runAwayResult then
        ShowFlight(room, result.campType, result.runAwayResult)
    end
end

return commands
