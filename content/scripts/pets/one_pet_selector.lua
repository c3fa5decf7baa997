-- Chooses one pet through the common pet-select window; a locked pet is forbidden.
local OnePetSelector = singleton("Hot.OnePetSelector", ICommonPetSelector)

local function ClearList(list)
    for index = #list, 1, -1 do
        list[index] = nil
    end
end

function OnePetSelector:Construct()
    self.panel = nil
    self.chosen = {}
end

function OnePetSelector:Show()
    CommonPetSelectUI.Instance():Show(self)
end

function OnePetSelector:GetParentGOName()
    return "OnePetContainer"
end

function OnePetSelector:InitContainer(panel)
    self.panel = panel
    if panel then
        panel:Find("ConfirmButton"):GetComponent(Button):SetOnClick(function() CommonPetSelectUI.Instance():Close() end)
    end
end

function OnePetSelector:OnPreOpen()
    if self.panel then
        self.panel:SetActive(true)
    end
end

function OnePetSelector:OnPreClose()
    if self.panel then
        self.panel:SetActive(false)
    end
end

function OnePetSelector:Clear()
end

function OnePetSelector:Fliter(pet)
    return true
end

function OnePetSelector:IsForbid(pet)
    return pet.isLock
end

-- Both change the chosen ids in place, and tell whether they did.
function OnePetSelector:OnAdd(selected, pet)
    if pet.isLock or (#selected == 1 and selected[1] == pet.petObjId) then
        return false
    end
    ClearList(selected)
    selected[1] = pet.petObjId
    return true
end

function OnePetSelector:OnRemove(selected, pet)
    if #selected == 0 then
        return false
    end
    ClearList(selected)
    return true
end

function OnePetSelector:RefreshContainer(selected, isReposition)
    self.chosen = selected
end
