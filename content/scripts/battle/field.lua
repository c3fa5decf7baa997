-- What happens to the pets on the field: they come, go, are hurt and healed.
local steps = require("battle/steps")

local field = {}

local kMoveSeconds = 0.5
local kHpSeconds = 0.6
local kFaintSeconds = 1.2

-- The statuses that are stages of a stat, from attack to speed.
local kFirstStage = 10
local kLastStage = 14

local function MoveBody(pet, trigger)
    local body = pet:GetBodyAnimator()
    if body then
        body:SetTrigger(trigger)
    end
end

-- Nil for a pet that is not on the field.
function field.Pet(room, petId)
    return room:GetObjectModule():GetPetObject(petId)
end

function field.PetAt(room, campType, fightPos)
    local camp = room:GetCampByType(campType)
    return camp and camp:GetPetObjectByFightPos(fightPos)
end

function field.Centre(pet)
    return pet:GetEffectPosGO(eSkillEffectPos.eSEP_Center):Position()
end

function field.Appear(pet)
    pet:SetVisible(true)
    MoveBody(pet, "Enter")
    WaitSeconds(kMoveSeconds)
    pet:GetPetActor():Trigger(ePetAnimationType.ePAT_Enter)
    if pet:GetPetCfg() then
        steps.Sound(pet:GetPetCfg().PetCry)
    end
end

-- `how` is a move of the body: "Leave" or "Capture".
function field.Vanish(pet, how)
    MoveBody(pet, how)
    WaitSeconds(kMoveSeconds)
    pet:SetVisible(false)
end

function field.Dodge(pet)
    MoveBody(pet, "Dodge")
end

function field.SendOut(room, pet)
    steps.Sound("SFX_BALL_OPEN")
    steps.Effect(room, "CaptureBreak", field.Centre(pet))
    local line = pet:IsPlayerCampPet() and "BattleShow_SendOut" or "BattleShow_Arrives"
    steps.Narrate(function() field.Appear(pet) end, line, pet:GetName(true))
end

-- Puts another pet of the team in a place on the field.
function field.Replace(room, campType, place)
    local camp = room:GetCampByType(campType)
    local successor = camp and place and camp:GetPetInfoByBagPos(place.fightPos, place.bagPos)
    if not successor or field.Pet(room, successor:GetPetID()) then
        Log.Warning("A change of pets is skipped: it names none that could come in")
        return
    end
    local leaving = camp:GetPetObjectByFightPos(place.fightPos)
    if leaving then
        if not leaving:IsDeath() then
            steps.Narrate(function() field.Vanish(leaving, "Leave") end, "BattleShow_Recall", leaving:GetName(true))
        end
        room:GetObjectModule():RemovePetObject(leaving:GetID())
    end
    camp:SetFightPosMap(place.fightPos, place.bagPos)
    local pet = room:GetObjectModule():CreatePetObject(successor)
    FightUI.Instance():RefreshPetInfo(successor)
    field.SendOut(room, pet)
end

local function Faint(pet)
    steps.Sound("SFX_FAINT")
    pet:GetPetActor():Trigger(ePetAnimationType.ePAT_Die)
    WaitSeconds(kFaintSeconds)
    field.Vanish(pet, "Leave")
end

function field.FaintIfSpent(room, petId)
    local pet = field.Pet(room, petId)
    local model = pet and pet:GetSceneNode()
    if model and model:ActiveSelf() and pet:IsDeath() then
        steps.Narrate(function() Faint(pet) end, "BattleShow_Faints", pet:GetName(true))
    end
end

-- Also for a pet that waits in the team, which has no bar.
function field.ChangeHp(room, petId, change)
    local info = room:GetPetByPetId(petId)
    if not info or change == 0 then
        return
    end
    local before = info:GetHP()
    info:AddHp(change)
    local bar = FightUI.Instance():GetPetUIContainer(petId)
    if bar then
        steps.Animate(kHpSeconds, function(progress)
            bar:SetHp(math.floor(before + (info:GetHP() - before) * progress + 0.5), info:GetMaxHp())
        end)
    end
end

function field.ChangeStage(room, change)
    local pet = field.Pet(room, change.petId)
    local stat = change.changeFightStatus
    if not pet or stat < kFirstStage or stat > kLastStage then
        return
    end
    local statName = MsgCfgTool.GetMessage("BattleShow_Stat_" .. stat)
    if change.changeValue == 0 then
        steps.Say("BattleShow_StatStays", pet:GetName(true), statName)
        return
    end
    local rises = change.changeValue > 0
    steps.Sound(rises and "SFX_STAT_UP" or "SFX_STAT_DOWN")
    steps.Say(rises and "BattleShow_StatRises" or "BattleShow_StatFalls", pet:GetName(true), statName)
end

-- What the weather or a condition does to a pet as it comes in, or between rounds.
function field.ShowPetChange(room, change)
    for _, cause in ipairs(change and change.changeHpTypeInfo or {}) do
        field.ChangeHp(room, cause.petId, cause.changeHpValue)
        field.FaintIfSpent(room, cause.petId)
    end
end

return field
