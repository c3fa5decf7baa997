-- The end: the caught pet or the result, whose windows lead back to the world.
local EndShow = class("Hot.FightEndShowRoomModule")

local CROSS_LEAGUE_ROOMS = { [201] = true, [1201] = true }

function EndShow:Construct(room)
    self.room = room
    self.hasEnded = false
end

function EndShow:CheckFinished(_, finished)
    if not finished or self.hasEnded then
        return
    end
    self.hasEnded = true
    if finished.fightResult == ePlayerFightResult.ePFR_RunAway then
        FightMgr.Instance():FightFinshed()
    elseif CROSS_LEAGUE_ROOMS[self.room:GetFightRoomType()] then
        UIMgr.Instance():GetUI("FightUI"):SetVisible(false)
        CrossServPvpResultUI.Instance():ShowUI(self.room, finished)
    elseif finished.catchedPetInfo then
        FightUI.Instance():SetPetInfoVisible(false)
        FightCatchPetUI.Instance():RefreshUI(finished.catchedPetInfo, finished)
    else
        FightResultUI.Instance():ShowUI(finished)
    end
end
