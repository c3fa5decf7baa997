-- The opening: the other side appears, and then the player's.
local field = require("battle/field")
local steps = require("battle/steps")

local OpenShow = class("Hot.FightOpenShowRoomModule")

local kSettleSeconds = 0.3

local function Play(room)
    WaitSeconds(kSettleSeconds)
    for _, pet in ipairs(room:GetEnemyCamp():GetPetAllObject()) do
        if FightTool.IsFieldType(room) then
            field.Appear(pet)
            steps.Say("BattleShow_Encounter", pet:GetName(false))
        else
            field.SendOut(room, pet)
        end
    end
    for _, pet in ipairs(room:GetPlayerCamp():GetPetAllObject()) do
        field.SendOut(room, pet)
    end
end

function OpenShow:Construct(room)
    self.room = room
end

function OpenShow:Start(done)
    StartTask(function()
        steps.Attempt(function() Play(self.room) end, self.room)
        done()
    end, self.room)
end
