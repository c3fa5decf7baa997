-- The pet pictures that the client leaves to the library.
local HotPetTool = class("Hot.HotPetTool")

-- The opening week's showcase hands its rank sprite and the species shown.
function HotPetTool.SetPetRankSprite(sprite, species, fullRankName)
    PetTool.SetPetRankSprite(sprite, species, fullRankName)
end
