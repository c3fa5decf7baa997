/*
 * Sets up a game window test whose web requests and SDK calls end in a sandbox back end and a
 * sandbox SDK host. The constructor points the client at both, and tests then start a channel, run
 * frames with Exchange and read what the back end or the host received. Both stay reachable as
 * members, so a test can break or replace their answers.
 */
#pragma once

#include <nlohmann/json.hpp>

#include "app/game_data_center.h"
#include "core/client_config.h"
#include "engine/base/clock_restart.h"
#include "engine/io/http.h"
#include "login/web/php_url_mgr.h"
#include "sandbox/sdk/sdk_host.h"
#include "sandbox/web/web_back_end.h"
#include "sdk/bridge/qn_framework_scene_behaviour.h"
#include "sdk/bridge/qn_sdk_protocol_mgrs.h"
#include "sdk/qn_sdk_ad_mgr.h"
#include "sdk/qn_sdk_api_pay_mgr.h"
#include "sdk/qn_sdk_logic_mgr.h"
#include "sdk/sdk_mgr.h"
#include "support/game/window_test.h"

namespace wm::test {

/// The client's outside, without its start-up: the sandbox's back end and SDK host.
class SdkTest : public WindowTest {
protected:
    // Client and back end are given the same key and vector, so that both ends of the cipher
    // agree.
    static constexpr char kKey[] = "0123456789ABCDEF0123456789ABCDEF";
    static constexpr char kIv[] = "FEDCBA9876543210";

    SdkTest() {
        ClientConfig::Current().cipherKey = kKey;
        ClientConfig::Current().cipherIv = kIv;
        ClientConfig::Current().useSdk = true;
        Version().GamePHPURL = web.Url() + "/";
        PhpUrlMgr::Instance().Init();
        HostBridge::SetHost(host);
        Node::Create("Launch")->Add<QNFrameWorkSceneBehaviour>();
        // Waiting for a real HTTP reply must not use up game time, or tests that count seconds
        // would depend on the machine's speed.
        HoldClockWhile([] { return Http::UnansweredCount() > 0; });
        // Log-outs are counted from the start of the game's time.
        Time::Restart();
    }

    static GameVersionInfo& Version() { return GameDataCenter::Instance().GetVersionInfo(); }

    // The channel type is set first, so it is in place when the component starts.
    static SDKMgr& StartChannel(QNSDKEnumChannelType channel) {
        Version().channelType = channel;
        return *Node::Create("SDKMgr")->Add<SDKMgr>();
    }

    /// Enough frames for a few exchanges in a row.
    void Exchange() { Step(8); }

    // Reads the newest request of the kind, so at least one must have been sent.
    Json LastRequest(sandbox::SdkKind kind) const { return Json::parse(host->Requests(kind).back()); }

    // The order matters: web is built from accounts, and host is given the address of web. Members
    // are destroyed in reverse, so each outlives the one built on it.
    sandbox::Accounts accounts;
    sandbox::WebBackEnd web{accounts, kKey, kIv};
    std::shared_ptr<sandbox::SdkHost> host = std::make_shared<sandbox::SdkHost>(&web);
};

}  // namespace wm::test
