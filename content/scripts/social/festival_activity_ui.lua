-- The festival icon and adverts: the game's own festival window, on the festival's first page.
local FestivalActivityUI = singleton("Hot.FestivalActivityUI")

local kFestivalPay = 29

function FestivalActivityUI:ShowDefault()
    Activity2UI.Instance():ShowUIByTabType(kFestivalPay, 0)
end
