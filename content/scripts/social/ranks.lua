-- The rank window is the client's own; the library only opens it on the tab asked for.
local RankNewUI = singleton("Hot.RankNewUI")

function RankNewUI:Show(rankType)
    RankUI.Instance():ShowNativeByTab(rankType)
end
