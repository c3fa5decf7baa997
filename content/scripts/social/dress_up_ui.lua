-- The HUD's wardrobe button: this library has no dressing room of its own, so it hands over to the game's
-- wardrobe at once.
local DressUpUI = singleton("Hot.DressUpUI", BaseUI)

function DressUpUI:OnAfterOpen()
    BaseUI.OnAfterOpen(self)
    self:SetVisible(false)
    UIMgr.Instance():GetUI("StylishWearUI"):SetVisible(true)
end
