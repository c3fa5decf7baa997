/*
 * Wraps game requests in JSON envelopes for the SDK host and sorts the host's envelopes back to
 * their dealers. Going out, a dealer is registered under a serial, which travels in the envelope's
 * callback field. Coming in, that field decides between the reply table, keyed by serial, and the
 * push table, keyed by main and sub id. Both tables are singletons, so a dealer registered there
 * outlives the call that sent the request.
 */
#include "sdk/bridge/qn_sdk_access_mgr.h"

#include <nlohmann/json.hpp>

#include "core/json_tool.h"
#include "engine/platform/host_bridge.h"
#include "sdk/bridge/qn_sdk_error_log_mgr.h"
#include "sdk/bridge/qn_sdk_results.h"

namespace wm {
namespace {

// Serials start at 1, so a reply that echoes this number finds no dealer.
constexpr int kNoReply = -1;

void LogIncoming(std::string_view error) {
    QNSDKErrorLogMgr::LogError("QNSDKAccessMgr", "connectSDKToOriel", error);
}

std::string makeRealData(std::uint8_t mainId, std::uint8_t subId, int serial, const std::string& payload) {
    // The payload goes in as a string, so JSON in it is nested as escaped text.
    return JsonTool::Write({{"mainId", mainId}, {"subId", subId}, {"callback", serial}, {"data", payload}});
}

/// False when there is no dealer.
bool Dispatch(const QNSDKCallBackData& incoming) {
    // Serials run from 1 to 99999: 42 is looked up as a reply, 100005 as the push of main id 1,
    // sub id 5.
    if (incoming.callback != 0 && incoming.callback <= kLastSDKSerial) {
        const auto dealer = QNSDKCallBackDealerMgr::Instance().popCallbackDealer(incoming.callback);
        if (dealer && incoming.errorcode != 0) {
            dealer->onFail(incoming.errorcode, incoming.data);
        } else if (dealer) {
            dealer->onSuc(incoming.data);
        }
        return static_cast<bool>(dealer);
    }
    const auto dealer = QNSDKToOrielDealerMgr::Instance().popCallbackDealer(incoming.callback);
    if (dealer) {
        dealer->sdkToOriel(incoming.data);
    }
    return static_cast<bool>(dealer);
}

}  // namespace

void QNAndroidSDKAccess::connectOrielToSDK(const std::string& text) {
    if (text.empty()) {
        QNSDKErrorLogMgr::LogError("_QNAndroidSDKAccess", "connectOrielToSDK", "_jsonStr == null");
        return;
    }
    HostBridge::Call("connectOrielToSDK", text);
}

void QNIOSSDKAccess::connectOrielToSDK(const std::string& text) {
    if (text.empty()) {
        QNSDKErrorLogMgr::LogError("_QNIOSSDKAccess", "connectOrielToSDK", "_jsonStr == null");
    }
}

void QNSDKAccessMgr::connectOrielToSDK(std::uint8_t mainId, std::uint8_t subId,
                                       Ref<IQNSDKCallbackDealer> dealer, const std::string& payload) {
    // Without a host there is nobody to answer, so no serial is taken.
    if (!m_wSDKAccessInterface || !HostBridge::HasHost()) {
        QNSDKErrorLogMgr::LogError("QNSDKAccessMgr", "connectOrielToSDK", "null == _m_wSDKAccessInterface");
        return;
    }
    // Registering comes first because the envelope carries the serial, and because a reply that
    // arrives during the call then finds its dealer.
    const int serial = dealer ? QNSDKCallBackDealerMgr::Instance().regCallback(std::move(dealer)) : kNoReply;
    m_wSDKAccessInterface->connectOrielToSDK(makeRealData(mainId, subId, serial, payload));
}

void QNSDKAccessMgr::connectSDKToOriel(const std::string& text) {
    // Dispatch is inside the try as well, so a std::exception thrown by a dealer is logged here
    // and doesn't reach the host.
    try {
        const auto incoming = ReadSDKResult<QNSDKCallBackData>(text);
        if (!incoming) {
            LogIncoming("null == returnData");
        } else if (!Dispatch(*incoming)) {
            LogIncoming("null == dealer");
        }
    } catch (const std::exception& error) {
        // The text may hold a session token.
        LogIncoming(
            Format("Get SDK Return Data Error! data: ({0} bytes) Error Msg: {1}", text.size(), error.what()));
    }
}

}  // namespace wm
