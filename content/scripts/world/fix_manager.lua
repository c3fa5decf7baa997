-- Opens the window of a function by its type, for the client's menus whose modes the library routes.
local FixManager = singleton("Hot.FixManager")

local function show(windowName)
    return function()
        UIMgr.Instance():GetUI(windowName):SetVisible(true)
    end
end

-- eFunctionTokenType values of the modes whose windows this game has.
local windows = {
    [16] = function()
        HuntingZoneUI.ShowUI()
    end,
    [17] = show("ArenaNewUI"),
    [18] = show("LeagueEnterUI"),
    [33] = function()
        WorldNpcNewUI.Instance():ShowByCurrentMap()
    end,
    [35] = function()
        RuneTowerUI.Instance():ShowUI(1)
    end,
    [51] = function()
        TrainChallengeUI.Instance():ShowUI(0)
    end,
}

function FixManager:OpenUIByFunctionTokenType(functionType)
    local open = windows[functionType]
    if open then
        open()
    else
        Log.Warning("No window opens for function " .. tostring(functionType))
    end
end
