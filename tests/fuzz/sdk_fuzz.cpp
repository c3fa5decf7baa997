// The input is one byte that chooses the channel, one that chooses the way in, and then a text of the SDK's.
#include "fuzz/fuzz_client.h"
#include "fuzz/fuzz_target.h"
#include "sdk/sdk_fixture.h"
#include "ui/framework/ui_mgr.h"

namespace wm {
namespace {

using enum QNSDKEnumChannelType;

constexpr std::array kChannels{BRANT_0, BNMS_IOS, OSTREL_IOS, SV, SV_IOS, MT};

enum class WayIn : int { Envelope, PublisherText, LoginResult, Count };

class SdkClient : public test::SdkTest {
public:
    void Receive(QNSDKEnumChannelType channel, WayIn way, const std::string& text) {
        // A host keeps every request, so each input gets a new one.
        host = std::make_shared<sandbox::SdkHost>(&web);
        HostBridge::SetHost(host);
        if (way == WayIn::LoginResult) {
            host->AnswerWith(sandbox::kSdkLogin, text);
        } else {
            host->Stall(sandbox::kSdkLogin);
            HostBridge::Send(way == WayIn::Envelope ? "connectSDKToOriel" : "Callback", text);
        }
        SDKMgr& sdk = StartChannel(channel);
        sdk.InitSDK([] {});
        sdk.Login();
        Exchange();
        UIMgr::Instance().CloseAllUI();
        sdk.GetNode()->DestroyNow();
    }
};

void ReadText(std::string_view input) {
    const auto channel = kChannels[fuzz::TakeChoice(input, kChannels.size())];
    const auto way = static_cast<WayIn>(fuzz::TakeChoice(input, static_cast<std::size_t>(WayIn::Count)));
    fuzz::TheClient<SdkClient>().Receive(channel, way, std::string(input));
}

}  // namespace
}  // namespace wm

WM_FUZZ_TARGET(wm::ReadText)
