-- Fern has a word of her own for the first newcomer who stops by, offered through the talk entries.
local entries = require("world/talk_entries")
local FernsFlock = singleton("Hot.FernsFlock", INpcTalkInjector)
FernsFlock.AutoInit = true

local kFern = 100102

function FernsFlock.Init()
    NpcTalkMgr.Instance():RegInjector(FernsFlock.Instance())
end

function FernsFlock:Construct()
    self.isTold = false
end

function FernsFlock:GetNpcTalkItems(npcObjectId)
    local npc = SceneObjectMgr.Instance():GetNpcObject(npcObjectId)
    if self.isTold or npc == nil or npc:GetNpcCfgId() ~= kFern then
        return {}
    end
    return entries.One(self, kFern)
end

function FernsFlock:OnItemSelected(npc, itemParam)
    self.isTold = true
    local lines = { MsgCfgTool.GetMessage("FernsFlock_1"), MsgCfgTool.GetMessage("FernsFlock_2") }
    NpcTalkUI.Instance():Talk(npc, lines, nil)
end
