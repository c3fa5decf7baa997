-- The gym wardens let challengers in: talking to one offers its gym, the harder visit once the first is passed.
local entries = require("world/talk_entries")
local GymWardens = singleton("Hot.GymWardens", INpcTalkInjector)
GymWardens.AutoInit = true

-- Each warden's gyms, easiest first.
local kGyms = {
    [100013] = { 3 },
    [100103] = { 1, 2 },
}

function GymWardens.Init()
    NpcTalkMgr.Instance():RegInjector(GymWardens.Instance())
end

local function NextGym(warden)
    local gyms = kGyms[warden]
    if gyms == nil then
        return nil
    end
    for _, gym in ipairs(gyms) do
        if GymMgr.Instance():GetGymFinishedCnt(gym) == 0 then
            return gym
        end
    end
    return gyms[#gyms]
end

function GymWardens:GetNpcTalkItems(npcObjectId)
    local npc = SceneObjectMgr.Instance():GetNpcObject(npcObjectId)
    local gym = npc and NextGym(npc:GetNpcCfgId())
    if gym == nil or GymMgr.Instance():IsInGym() then
        return {}
    end
    return entries.One(self, gym)
end

function GymWardens:OnItemSelected(npc, itemParam)
    local gym = GymConfigMgr.Instance():GetConfig(itemParam.param1)
    if gym == nil then
        return
    end
    local info = GymMgr.Instance():GetGymInfo(gym.ID)
    local visits = info and info.todayCnt or 0
    if gym.DayMaxCnt > 0 and visits >= gym.DayMaxCnt then
        HintsUI.Instance():ShowString(MsgCfgTool.GetMsgCfgFormat("GymWardens_DayDone", gym.Title, gym.DayMaxCnt))
        return
    end
    local power = PowerMgr.Instance():GetCurPowerValue()
    if power < gym.CostPower then
        HintsUI.Instance():ShowString(MsgCfgTool.GetMsgCfgFormat("GymWardens_NoPower", gym.CostPower, power))
        return
    end
    local question = MsgCfgTool.GetMsgCfgFormat("GymWardens_Ask", gym.Title, gym.Content, gym.CostPower,
        gym.DayMaxCnt - visits)
    MessageBoxUI.Instance():Ask(question, function()
        GymMgr.Instance():EnterReq(gym.ID)
    end)
end
