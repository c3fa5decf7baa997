-- The HUD's research button and the pet window's research: both open the dex, on the lead pet's species
-- or on the one asked for.
local ResearchUI = singleton("Hot.ResearchUI")

local kFirstSpecies = 1

function ResearchUI:Show()
    local lead = PetMgr.Instance():GetTeamPetInfo(1)
    local species = lead and not lead.isEgg and lead.petCfgId or kFirstSpecies
    self:ShowByDexInfo(PetConfig.GetConfig(species))
end

function ResearchUI:ShowByDexInfo(species)
    if species then
        PetDexInfoUI.Instance():ShowUI(species, false)
    end
end
