-- The rune page's set button: every set, how many of its runes the pet wears and how many sets they make.
local RuneChangeUI = singleton("Hot.RuneChangeUI", BaseUI)

local kRuneTypes = 6

function RuneChangeUI:Construct()
    self.rows = {}
    self.pet = nil
end

function RuneChangeUI:OnInitUICtrl()
    self:CloseOnClick("BgContainer/CloseButton")
    self:CloseOnClick("BgContainer/BlurButton")
    self.petName = self:Bind("PetNameLabel", Label)
    for type = 1, kRuneTypes do
        local path = "SetContainer/SetWidget" .. type
        self.rows[type] = {
            icon = self:Bind(path .. "/RuneSprite", Sprite),
            name = self:Bind(path .. "/NameLabel", Label),
            count = self:Bind(path .. "/CountLabel", Label),
            bonus = self:Bind(path .. "/BonusLabel", Label),
            complete = self:BindNode(path .. "/CompleteLabel"),
            completeLabel = self:Bind(path .. "/CompleteLabel", Label),
        }
    end
end

function RuneChangeUI:Show(pet)
    self.pet = pet
    if self:IsVisible() then
        self:Refresh()
    else
        self:SetVisible(true)
    end
end

function RuneChangeUI:OnPreOpen()
    BaseUI.OnPreOpen(self)
    self:Refresh()
end

local function WornOfType(pet, type)
    local worn = 0
    for index = 1, #pet.runeData do
        if pet.runeData[index].runeType == type then
            worn = worn + 1
        end
    end
    return worn
end

function RuneChangeUI:Refresh()
    local pet = self.pet
    if not pet then
        return
    end
    self.petName:SetText(MsgCfgTool.GetMsgCfgFormat("RuneChangeUI_Pet", PetTool.GetPetName(pet, false)))
    for type, row in ipairs(self.rows) do
        local set = RuneTypeConfig.GetConfig(type)
        local size = set and set.SuitNumber or 0
        local worn = WornOfType(pet, type)
        local sets = size > 0 and worn // size or 0
        RuneTool.SetRuneDoorTypeSprite(row.icon, type)
        row.name:SetText(MsgCfgTool.GetMessage("RuneTypeSuitName" .. type))
        row.count:SetText(MsgCfgTool.GetMsgCfgFormat("RuneChangeUI_Worn", worn, size))
        row.bonus:SetText(MsgCfgTool.GetMsgCfgFormat("RuneChangeUI_Bonus", set and set.SuitPercent or 0))
        row.complete:SetActive(sets > 0)
        row.completeLabel:SetText(MsgCfgTool.GetMsgCfgFormat("RuneChangeUI_Complete", sets))
    end
end
