-- The far league's search and cancel replies: the waiting window, and the way back after the battle.
local League = singleton("Hot.CrossPvpLeagueMgr")

local WAITING_HANDLER = "CrossPvpLeagueWaitingHandler"

local function Waiting()
    return UIMgr.Instance():GetUI("PvpLeagueMatchWaitingUI")
end

function League:OnSearchResAction(_, errorCode)
    if errorCode ~= 0 then
        HintsUI.Instance():ShowByMsgId("PvpLeagueMatchWaitingUI_Search_Error" .. errorCode)
        return
    end
    ReturnMainSceneMgr.Instance():SetReturnMainSceneAction(function()
        UIMgr.Instance():GetUI("CrossServPvpUI"):SetVisible(true)
    end)
    PvpLeagueMatchWaitingUI.Instance():ShowUI(WAITING_HANDLER)
end

function League:OnCancelResAction(_, errorCode)
    if errorCode ~= 0 then
        HintsUI.Instance():ShowByMsgId("PvpLeagueMatchWaitingUI_Cancel_Error" .. errorCode)
        return
    end
    Waiting():SetVisible(false)
    ReturnMainSceneMgr.Instance():SetReturnMainSceneAction(nil)
end
