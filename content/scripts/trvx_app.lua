-- The vest edition's start-up ends by handing over to the library, which leads on to the login.
local TRVXApp = singleton("TRVX.TRVXApp")

function TRVXApp:Start()
    local process = TRVXProcessMgr.Instance()
    process:Init()
    process:Start()
end
