-- The throw of a capture ball, and what comes of it.
local field = require("battle/field")
local steps = require("battle/steps")

local capture = {}

local kFlightSeconds = 0.7
local kArcHeight = 1.2
local kFarScale = 1.7
local kAbovePet = Vec3(0, 0.6, 0)
local kAboveGround = Vec3(0, 0.35, 0)
local kTakeInSeconds = 0.5
local kBurstSeconds = 0.4
local kShakeSeconds = 0.9
local kShakes = { eVKBallAnimaType.RotateBig, eVKBallAnimaType.RotateMiddle, eVKBallAnimaType.RotateSmall }

-- The ball is enlarged for as long as the camera is far from it.
local function Enlarge(ball, share)
    ball:GetBallGO():SetLocalScale(Vec3(1, 1, 1) * (1 + (kFarScale - 1) * share))
end

local function Fly(ball, to)
    local from = ball:GetBallGO():Position()
    steps.Sound("SFX_THROW")
    steps.Animate(kFlightSeconds, function(progress)
        local lift = Vec3(0, 4 * kArcHeight * progress * (1 - progress), 0)
        Enlarge(ball, progress)
        ball:SetPosition(from + (to - from) * progress + lift)
    end)
end

local function TakeIn(ball, pet)
    steps.WaitFor(function(landed)
        ball:GetVKBallAnimation():PlayCapureAnima(landed)
        WaitSeconds(kTakeInSeconds)
        field.Vanish(pet, "Capture")
        steps.Animate(kTakeInSeconds, function(progress) Enlarge(ball, 1 - progress) end)
    end)
end

local function Shake(ball, count)
    for shake = 1, math.min(count, #kShakes) do
        steps.Sound("SFX_BALL_SHAKE")
        ball:GetVKBallAnimation():TriggerAnimator(kShakes[shake])
        WaitSeconds(kShakeSeconds)
    end
end

local function BreakFree(room, ball, pet)
    steps.Sound("SFX_BALL_OPEN")
    steps.Effect(room, "CaptureBreak", ball:GetBallGO():Position() + kAboveGround)
    ball:GetBallGO():SetActive(false)
    WaitSeconds(kBurstSeconds)
    -- The fall's shadow is the show's to take away; the ball's removal leaves it.
    ball:GetVKBallAnimation():Release()
    room:GetBallModule():RemoveVKBallInfo(ball)
    room:GetResourceModule():GetCameraCtrl():SetTrigger("Reset")
    field.Appear(pet)
    steps.Say("BattleShow_BreaksFree", pet:GetName(true))
end

function capture.Show(room, itemId, outcome)
    local pet = field.PetAt(room, room:GetEnemyCampType(), 1)
    local balls = room:GetBallModule()
    if not pet then
        Log.Warning("A throw is not shown: there is no wild pet to aim at")
        balls:RemoveThrowBallInfo()
        return
    end
    if not outcome.success and outcome.shakeCount == 0 then
        balls:RemoveThrowBallInfo()
        steps.Say("BattleShow_BallMisses")
        return
    end
    local ball = balls:CreateVKBallInfo(itemId, false)
    if not ball then
        -- Without its model the throw is told, not shown.
        balls:RemoveThrowBallInfo()
        if outcome.success then
            field.Vanish(pet, "Capture")
            steps.Say("BattleShow_Caught", pet:GetName(false))
        else
            steps.Say("BattleShow_BreaksFree", pet:GetName(true))
        end
        return
    end
    Fly(ball, field.Centre(pet) + kAbovePet)
    TakeIn(ball, pet)
    Shake(ball, outcome.shakeCount)
    if outcome.success then
        steps.Sound("SFX_CAUGHT")
        steps.Effect(room, "CaptureSuccess", ball:GetBallGO():Position() + kAboveGround)
        steps.Say("BattleShow_Caught", pet:GetName(false))
    else
        BreakFree(room, ball, pet)
    end
end

return capture
