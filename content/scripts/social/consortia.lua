-- The guilds come with a later library; until then nobody is in one, and the chat's guild page says so.
local ConsortiaCommonModule = singleton("Hot.ConsortiaCommonModule")

function ConsortiaCommonModule:IsJoinConsortia()
    return false
end

-- What the native rank lists and player cards ask of the guilds.
local ConsortiaMgr = singleton("Hot.ConsortiaMgr")

function ConsortiaMgr:IsJoinedConsortia()
    return false
end

function ConsortiaMgr:GetConsortiaName()
    return ""
end

local kBadges = 4

local ConsortiaTool = class("Hot.ConsortiaTool")

function ConsortiaTool.SetDadgeIcon(sprite, icon)
    sprite:SetSpriteName("ConsortiaBadge" .. tostring(icon % kBadges))
end

function ConsortiaTool.GetConsortiaHonor(baseInfo)
    return 0
end

local ConsortiaProxyModule = singleton("Hot.ConsortiaProxyModule")

function ConsortiaProxyModule:GetConsortiaInfoReq(consortiaId)
    Log.Info("A guild's details are not shown: guild " .. tostring(consortiaId))
end
