-- Where things stand in the battle scene.
local SceneInfo = class("Hot.FightBattlSceneInfoRoomModule")

-- Larger than in the world, to fill the field.
local kPetScale = Vec3(1.25, 1.25, 1.25)

function SceneInfo:Construct(room)
    self.room = room
end

function SceneInfo:GetSceneEfxGO(path)
    local anchors = self.room:GetRoomParentGO():Find("BattleSceneEffectPos")
    return anchors and anchors:Find(path)
end

function SceneInfo:HanlePetPos(pet, model)
    local place = self:GetSceneEfxGO(pet:IsPlayerCampPet() and "Self/Bottom" or "Enemy/Bottom")
    model:SetParent(self.room:GetRoomParentGO())
    model:SetLocalScale(kPetScale)
    if place then
        model:SetPosition(place:Position())
        model:SetEulerAngles(place:EulerAngles())
    end
end
