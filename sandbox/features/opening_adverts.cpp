#include "protocol/activity/open_ad.pb.h"
#include "sandbox/features/welfare_rewards.h"
#include "sandbox/roles/online.h"
#include "sandbox/roles/saved.h"
#include "sandbox/server/game_server.h"
#include "sandbox/server/gm_commands.h"

// The day's adverts greet a role at its first login of the day, once the store that they lead to is open.
namespace wm::sandbox {
namespace {

constexpr std::uint32_t kStorePage = 1;
constexpr std::uint32_t kWelcomePage = 5;
constexpr std::uint32_t kToStore = 1;
constexpr std::uint32_t kSecretStore = 1;
constexpr std::uint32_t kStoreLevel = 5;

struct Adverts {
    static constexpr char kSection[] = "adverts";
    std::uint32_t lastDay = 0;
};
WM_SANDBOX_SAVED(Adverts, lastDay);

Ref<MSG::MsgOpenGameADInfo> Advert(std::uint32_t page, bool isShowButton, std::uint32_t type,
                                   std::uint32_t param1) {
    auto advert = MakeRef<MSG::MsgOpenGameADInfo>();
    advert->index = page;
    advert->isShowButton = isShowButton;
    advert->type = type;
    advert->param1 = param1;
    return advert;
}

void PushAdverts(Session& session) {
    MSG::MsgOpenGameADSync sync;
    sync.adInfos = {Advert(kStorePage, true, kToStore, kSecretStore), Advert(kWelcomePage, false, 0, 0)};
    session.Send(MSG_OPEN_GAMEAD_SYNC, sync);
}

void GreetOncePerDay(Session& session) {
    Adverts& adverts = RoleOf(session).Section<Adverts>();
    if (RoleOf(session).level < kStoreLevel || adverts.lastDay == ServerDay(session)) {
        return;
    }
    adverts.lastDay = ServerDay(session);
    PushAdverts(session);
}

void AdvertCommand(Session& session, const GmArguments&) {
    PushAdverts(session);
}

// After the functions and the rest of the world: the client keeps only the adverts whose feature is open.
WM_SANDBOX_HOOK_AT(EnterWorld, 100, GreetOncePerDay);
WM_SANDBOX_GM(advert, AdvertCommand);

}  // namespace
}  // namespace wm::sandbox
