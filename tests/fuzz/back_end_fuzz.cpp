// The input is one byte that chooses a request to the back end, and then the text of its reply.
#include "app/version/back_end_states.h"
#include "fuzz/fuzz_client.h"
#include "fuzz/fuzz_target.h"
#include "login/web/web_requests.h"
#include "sdk/sdk_fixture.h"
#include "ui/framework/ui_mgr.h"

namespace wm {
namespace {

// Pairs an endpoint with the call that asks it. The lambdas capture nothing, so they convert to
// plain function pointers and the table can be constexpr.
struct Request {
    const char* endpoint;
    void (*send)();
};

constexpr auto kIgnore = [](const auto&...) {};

// The first input byte modulo the 11 rows picks one, so 13 picks row 2, "sdk-params". Adding or
// moving rows changes what stored inputs mean.
constexpr Request kRequests[] = {
    {"backend-url", [] { WebReqBackEndAddr::Req(kIgnore); }},
    {"language", [] { WebReqLanguage::Req(kIgnore); }},
    {"sdk-params", [] { WebReqSdkParam::Req(kIgnore); }},
    {"res-url", [] { WebReqResAddr::Req(kIgnore); }},
    {"version", [] { DownloadPHPConfigState::ReqVersion(kIgnore); }},
    {"announcements", [] { WebReqBeforceNotice::Req(kIgnore); }},
    {"login-server", [] { WebReqLoginServerInfo::Req(kIgnore); }},
    {"player-servers", [] { WebReqPlayerServers::Req(kIgnore); }},
    {"servers", [] { WebReqGameServers::Req(1, kIgnore); }},
    {"order", [] { WebReqGetOrderId::Req(1, 1, "", kIgnore); }},
    {"account-brant", [] { WebReqLoginVerify::Req(0, "token", "account", "", kIgnore); }},
};

class BackEndClient : public test::SdkTest {
public:
    void Ask(const Request& request, std::string_view reply) {
        // The reply must be in place before the request is sent.
        web.Override(request.endpoint, std::string(reply));
        request.send();
        Exchange();
        // The same client serves every input, so windows that one reply opened are closed before
        // the next.
        UIMgr::Instance().CloseAllUI();
    }
};

void ReadReply(std::string_view input) {
    // Taking the choice also removes its byte, so this must come before the rest is passed on as
    // the reply.
    const Request& request = kRequests[fuzz::TakeChoice(input, std::size(kRequests))];
    fuzz::TheClient<BackEndClient>().Ask(request, input);
}

}  // namespace
}  // namespace wm

WM_FUZZ_TARGET(wm::ReadReply)
