-- The small steps that the battle's shows are made of. Those that wait must run inside a task.
local steps = {}

local kLineSeconds = 1.9

-- Calls `begin` with a callback, and waits for that.
function steps.WaitFor(begin)
    local isOver = false
    begin(function() isOver = true end)
    WaitUntil(function() return isOver end)
end

-- Plays a show in a task of its own, so that the caller goes on even if it fails.
function steps.Attempt(play, room)
    local task = StartTask(play, room)
    WaitUntil(function() return not task:IsRunning() end)
end

-- Calls `apply` in each frame with the progress, which ends at 1.
function steps.Animate(seconds, apply)
    local start = Time.Now()
    repeat
        WaitFrame()
        local progress = math.min((Time.Now() - start) / seconds, 1)
        apply(progress)
    until progress == 1
end

-- Puts up a line and plays `during` beside it. Waits for both.
function steps.Narrate(during, key, ...)
    local text = MsgCfgTool.GetMsgCfgFormat(key, ...)
    steps.WaitFor(function(done)
        FightInfoUI.Instance():AddText(text, done, kLineSeconds)
        during()
    end)
end

function steps.Say(key, ...)
    steps.Narrate(function() end, key, ...)
end

function steps.Sound(name)
    SoundMgr.Instance():PlaySFX(name)
end

function steps.Effect(room, name, position)
    room:GetResourceModule():GetResourcePool():PlayOnceEffect(name, name, position)
end

return steps
