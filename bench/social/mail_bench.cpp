#include <benchmark/benchmark.h>

#include "bench/support/opening.h"
#include "bench/support/village.h"
#include "engine/base/format.h"
#include "protocol/activity/mail.pb.h"
#include "social/mail/mail_ui.h"
#include "support/game/window_bench.h"
#include "support/game/wire.h"

namespace wm {
namespace {

constexpr std::uint32_t kWeek = 7 * 24 * 3600;

using Game = test::WindowBench;

MSG::MailSync ManyMails(int count) {
    MSG::MailSync sync;
    for (int index = 0; index < count; ++index) {
        const auto mail = MakeRef<MSG::MailInfo>();
        mail->mailid = Format("m{0}", index);
        mail->title = Format("Letter {0} from the post office", index);
        mail->content = "Thank you for keeping Willowbrook tidy.";
        mail->sendtime = static_cast<std::uint32_t>(1000 + index);
        mail->leftTime = kWeek;
        sync.mailInfos.push_back(mail);
    }
    return sync;
}

// From the request to the end of that frame. The game loads the mailbox before the login, and the currency
// bar and the HUD, whose icon opens it, on its way into the world; the mails come after.
void OpenMailbox(benchmark::State& state) {
    Game game;
    bench::StandInTheVillage(game);
    test::Deliver(MSG_MAIL_SYNC, ManyMails(static_cast<int>(state.range())));
    MailUI& window = MailUI::Instance();
    bench::TimeOpenings(state, game,
                        {[&] { window.SetVisible(true); }, [&] { window.SetVisible(false); }, "MailUI"});
}

BENCHMARK(OpenMailbox)->Arg(10)->Arg(1000)->Iterations(20)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace wm
