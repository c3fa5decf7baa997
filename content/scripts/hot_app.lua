-- The application object. The client starts it, and waits for its three flags before it goes on.
local HotApp = singleton("Hot.HotApp")

function HotApp:Construct()
    self.IsModuleFinished = false
    self.IsCfgLoadFinished = false
    self.IsUILoadFinished = false
end

function HotApp.Init()
    -- This library has no windows of its own to preload.
    HotApp.Instance().IsUILoadFinished = true
end

function HotApp:OnLoadAllConfigFinished()
    self.IsCfgLoadFinished = true
    self.IsModuleFinished = true
    if IsVestEdition() then
        TRVX.TRVXApp.Instance():Start()
    end
end
