-- The end: the caught pet or the result, whose windows lead back to the world.
local EndShow = class("Hot.FightEndShowRoomModule")

function EndShow:Construct(_)
    self.hasEnded = false
end

function EndShow:CheckFinished(_, finished)
    if not finished or self.hasEnded then
        return
    end
    self.hasEnded = true
    if finished.fightResult == ePlayerFightResult.ePFR_RunAway then
        FightMgr.Instance():FightFinshed()
    elseif finished.catchedPetInfo then
        FightUI.Instance():SetPetInfoVisible(false)
        FightCatchPetUI.Instance():RefreshUI(finished.catchedPetInfo, finished)
    else
        FightResultUI.Instance():ShowUI(finished)
    end
end
