-- The talk entries that injectors offer.
local entries = {}

-- A list of one entry of the injector, which carries the number back to it when chosen.
function entries.One(injector, number)
    local item = NpcTalkItem.New()
    item.itemParam.param1 = number
    item:SetTalkInjector(injector)
    return { item }
end

return entries
