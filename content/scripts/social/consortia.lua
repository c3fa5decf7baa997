-- The guilds come with a later library; until then nobody is in one, and the chat's guild page says so.
local ConsortiaCommonModule = singleton("Hot.ConsortiaCommonModule")

function ConsortiaCommonModule:IsJoinConsortia()
    return false
end
