-- Shows what the server reports, one record after the other.
local commands = require("battle/commands")
local field = require("battle/field")

local CommandShow = class("Hot.FightCommandShowRoomModule")

function CommandShow:Construct(room, onAllCommandsFinished)
    self.room = room
    self.onAllCommandsFinished = onAllCommandsFinished
    self.queue = {}
end

function CommandShow:IsHandling()
    return #self.queue > 0
end

function CommandShow:Enqueue(play, done)
    table.insert(self.queue, { play = play, done = done })
end

-- A show is over when its task is, so one that fails still gets its `done`.
function CommandShow:Run()
    while self.queue[1] do
        local show = self.queue[1]
        show.task = show.task or StartTask(show.play, self.room)
        if show.task:IsRunning() then
            return
        end
        table.remove(self.queue, 1)
        show.done()
    end
end

function CommandShow:Release()
    self.queue = {}
end

function CommandShow:HandleCommandResultSync(sync, done)
    self:Enqueue(function()
        FightUI.Instance():SetPetInfoVisible(true)
        for _, result in ipairs(sync.commendResults) do
            commands.Show(self.room, result)
        end
    end, function()
        NetMgr.Instance():SendMsg(MsgTypes.MSG_FIGHT_COMMAND_PERFORMANCE_FINISHED,
                                  Record.New("FightCommandPerformanceFinishReq"))
        self.room:RoundCounter()
        self.onAllCommandsFinished()
        done()
    end)
end

function CommandShow:HandlePetChangeInfo(change, done)
    self:Enqueue(function() field.ShowPetChange(self.room, change) end, done)
end

function CommandShow:HandleDeathChoose(choice, done)
    self:Enqueue(function()
        field.Replace(self.room, choice.campType, choice.posmap)
        field.ShowPetChange(self.room, choice.petChangeInfo)
    end, done)
end

-- No sample species has a mega form to show.
function CommandShow:HandleMega(_, done)
    self.room:GetPlayerCamp():SetMega()
    done()
end
