#include <benchmark/benchmark.h>

#include "battle/fight_mgr.h"
#include "bench/support/usage.h"
#include "engine/base/clock.h"
#include "engine/render/pixel_buffers.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/scene_loop.h"
#include "protocol/activity/chat.pb.h"
#include "sandbox/features/pets.h"
#include "sandbox/server/wire_log.h"
#include "support/game/monkey.h"
#include "support/game/wire.h"
#include "ui/framework/ui_mgr.h"

namespace wm {
namespace {

constexpr int kMinutes = 60;
constexpr double kMinuteSeconds = 60;
/// Growth is measured over the last half hour.
constexpr int kLateMinute = 30;
constexpr int kCurveStep = 1;

constexpr std::uint32_t kSeed = 7;
/// Taken in turn, so that a skill whose points have run out in the monkey's fights does not hold the battle.
constexpr const char* kSkills[] = {"FightUI/SkillContainer/Skill2", "FightUI/SkillContainer/Skill1",
                                   "FightUI/SkillContainer/Skill3", "FightUI/SkillContainer/Skill4"};
constexpr char kNextPet[] = "FightPetDeathSelectUI/SwitchButton";
/// Of each minute; the rest of it is spent standing in the world.
constexpr int kActionsAMinute = 60;
/// A frame is drawn after this many actions, as the screen would show it.
constexpr int kActionsADrawing = 15;
/// With every function open, the monkey wanders from window to window; after this many actions away from
/// the world it is led back.
constexpr int kLongestStay = 120;

constexpr int kVillage = 1;
constexpr int kMeadow = 2;
/// Played in turn, a minute each.
constexpr int kScenes = 2;
constexpr int kMinutesABattle = 4;
constexpr int kChatLinesAMinute = 12;
constexpr std::uint32_t kWorldChannel = 6;
constexpr std::uint32_t kFirstTalker = 1000;
constexpr int kTalkers = 7;

/// In a fight, the next thing to tap is looked for after this many frames. A look searches the whole GUI,
/// which holds every window opened so far and costs more than the frames; the fight waits for the player
/// anyway.
constexpr int kFramesALook = 5;

/// A window is filled in the first of these, and laid out by the last.
constexpr int kOpeningFrames = 4;
constexpr float kAnimationSeconds = 1;

struct Sample {
    double residentMegabytes = 0;
    double heapMegabytes = 0;
    /// Within both: the driver's copies that the picture budget counts. Shown beside them, since the
    /// driver's share is what swings most from minute to minute.
    double picturesMegabytes = 0;
    /// Within the heap: the band buffers kept for the workers, which a scene change lets go of and the
    /// windows' pictures fill again.
    double keptMegabytes = 0;
    /// The process's peak so far, which tells the minute that reached it.
    double peakMegabytes = 0;

    static Sample Now() {
        constexpr double kMegabyte = 1024.0 * 1024.0;
        return {bench::ResidentMegabytes(), bench::HeapKilobytes() / 1024,
                static_cast<double>(Texture::DriverBytes()) / kMegabyte,
                static_cast<double>(PixelBuffers::KeptBytes()) / kMegabyte, bench::PeakResidentMegabytes()};
    }
};

double Median(List<double> values) {
    values.Sort([](double a, double b) { return a < b; });
    return values[values.Count() / 2];
}

/// How much the figure's trend grew from `late` on, in percent: the median of the later half of those samples
/// against that of the earlier. Resident memory swings by a fifth from minute to minute, with the scene and
/// with what the allocator has kept, so one minute against another says little.
double TrendGrowthPercent(const List<Sample>& samples, int late, double Sample::* figure) {
    const int middle = late + (samples.Count() - late) / 2;
    List<double> earlier;
    List<double> later;
    for (int minute = late; minute < samples.Count(); ++minute) {
        (minute < middle ? earlier : later).push_back(samples[minute].*figure);
    }
    return (Median(later) / Median(earlier) - 1) * 100;
}

/// The more that either figure's trend grew from `late` on.
double LateGrowthPercent(const List<Sample>& samples, int late) {
    return std::max(TrendGrowthPercent(samples, late, &Sample::residentMegabytes),
                    TrendGrowthPercent(samples, late, &Sample::heapMegabytes));
}

std::string Curve(const List<Sample>& samples) {
    List<std::string> points;
    for (int minute = 0; minute < samples.Count(); minute += kCurveStep) {
        const Sample& sample = samples[minute];
        points.push_back(Format("{0}:{1:F0}/{2:F0}/{3:F0}/{4:F0}", minute, sample.residentMegabytes,
                                sample.heapMegabytes, sample.picturesMegabytes, sample.keptMegabytes));
    }
    return "minute:resident/heap/pictures/kept MB " + Join(points, " ");
}

/// The minute in which the process reached its peak; -1 when that came before the hour, as every window
/// opened.
int PeakMinute(const List<Sample>& samples, double peakBeforeTheHour) {
    const double peak = samples.back().peakMegabytes;
    if (peak <= peakBeforeTheHour) {
        return -1;
    }
    int minute = 0;
    while (samples[minute].peakMegabytes < peak) {
        ++minute;
    }
    return minute;
}

/// A role that has played for months, with every function open, playing on.
class Veteran : public test::Monkey {
public:
    Veteran() {
        Log::SetPrintedLevel(LogLevel::Error);
        random.seed(kSeed);
        EnterWorld();
        Gm("veteran");
        Settle();
    }

    void OpenEveryWindow() {
        for (const std::string& name : UIMgr::WindowClassNames()) {
            BaseUI& window = *UIMgr::Instance().GetUI(name);
            if (window.IsVisible()) {
                continue;
            }
            window.SetVisible(true);
            Step(kOpeningFrames);
            Draw();
            RunFor(kAnimationSeconds);
            window.SetVisible(false);
            UIMgr::Instance().CloseAllUIExceptMainUI();
            RunFor(kAnimationSeconds);
        }
        static_cast<void>(WalkBackToTheWorld());
    }

    /// Where the monkey stands, for a failure.
    static std::string Whereabouts() {
        return Format("Open windows: {0}. Their ways out: {1}", OpenWindows(), WindowsWaysOut());
    }

    void PlayMinute(int minute) {
        const double end = Time::UnscaledNow() + kMinuteSeconds;
        Gm(Format("scene {0}", minute % kScenes == 0 ? kMeadow : kVillage));
        SendChatLines(minute);
        if (minute % kMinutesABattle == 0) {
            WinBattle();
        }
        Wander();
        Draw();
        // Standing in the world, in the longest frames that the clock takes, for the rest of the minute.
        while (Time::UnscaledNow() < end) {
            SceneLoop::RunFrame(Time::kLongestFrame);
        }
        // The minute is sampled as its last frame shows it, once a frame has ended after it: the picture is
        // drawn outside the frames, and the driver's budget is kept at a frame's end, as in a game.
        Draw();
        SceneLoop::RunFrame(Time::kLongestFrame);
        Server().Wire().Clear();
    }

private:
    void Draw() { static_cast<void>(Renderer::Capture()); }

    void Wander() {
        int stay = 0;
        for (int action = 0; action < kActionsAMinute; ++action) {
            Act();
            if (IsAtTheLogin()) {
                LogInAgain();
            }
            if (action % kActionsADrawing == 0) {
                Draw();
            }
            stay = IsInTheWorld() ? 0 : stay + 1;
            if (stay >= kLongestStay && !FightMgr::Instance().IsInFight()) {
                static_cast<void>(WalkBackToTheWorld());
                stay = 0;
            }
        }
        LeaveFight();
        static_cast<void>(WalkBackToTheWorld());
    }

    void SendChatLines(int minute) {
        MSG::MsgTalkMsgSync sync;
        for (int line = 0; line < kChatLinesAMinute; ++line) {
            const int index = minute * kChatLinesAMinute + line;
            auto talk = MakeRef<MSG::MsgTalkContent>();
            talk->chatId = Format("hour{0}", index);
            talk->type = kWorldChannel;
            talk->chatTalkType = 1;
            talk->time = 1700000000 + index;
            talk->srcPlayerInfo = MakeRef<MSG::MsgTalkPlayerInfo>();
            talk->srcPlayerInfo->playerId = kFirstTalker + index % kTalkers;
            talk->srcPlayerInfo->playerName = Format("Trainer {0}", index % kTalkers);
            talk->talkContent =
                Format("Line {0}: who is up for the gym after the berries by the mill?", index);
            sync.msgContents.push_back(talk);
        }
        test::Deliver(MSG_TALK_MSG_SYNC, sync);
    }

    void WinBattle() {
        Server().WithSession([](sandbox::Session& session) { sandbox::HealTeam(session); });
        Gm("fight 1 2");
        LeaveFight();
    }

    /// Fights on with its skills in turn, sends in the next pet after a faint, and takes the ways out of what
    /// the monkey opened over the battle and of its result, until the world is back.
    void LeaveFight() {
        WaitUntil("the world", [this] {
            Step(kFramesALook - 1);
            const char* skill = kSkills[skillTurn % std::size(kSkills)];
            if (CanTap(skill)) {
                Tap(skill);
                ++skillTurn;
            } else if (CanTap(kNextPet)) {
                Tap(kNextPet);
            } else if (!TapAwayTip()) {
                if (const Handle<Button> wayOut = FrontWayOut()) {
                    Tap(wayOut);
                }
            }
            return !FightMgr::Instance().IsInFight();
        });
        Settle();
    }

    void TestBody() override {}

    std::size_t skillTurn = 0;
};

// An hour of play by the stepped clock, drawn now and then, sampled at the end of every minute. The process
// holds the sandbox too, whose share is small.
void VeteranHour(benchmark::State& state) {
    Veteran veteran;
    List<Sample> samples;
    double peakBeforeTheHour = 0;
    for (auto _ : state) {
        try {
            veteran.OpenEveryWindow();
            peakBeforeTheHour = bench::PeakResidentMegabytes();
            for (int minute = 0; minute <= kMinutes; ++minute) {
                veteran.PlayMinute(minute);
                samples.push_back(Sample::Now());
            }
        } catch (const Error& error) {
            // The report outlives this function.
            static std::string failure;
            failure =
                Format("After {0} minutes: {1} {2}", samples.Count(), error.what(), Veteran::Whereabouts());
            state.SkipWithError(failure.c_str());
            return;
        }
    }
    state.SetLabel(Curve(samples));
    state.counters["peak resident MB"] = bench::PeakResidentMegabytes();
    state.counters["heap MB"] = samples.back().heapMegabytes;
    state.counters["late growth %"] = LateGrowthPercent(samples, kLateMinute);
    state.counters["peak minute"] = PeakMinute(samples, peakBeforeTheHour);
}
BENCHMARK(VeteranHour)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
}  // namespace wm
