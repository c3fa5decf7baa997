#pragma once

#include "sdk/bridge/qn_sdk_access_mgr.h"
#include "sdk/bridge/qn_sdk_results.h"

namespace wm {

template <class Result>
using SDKReply = Action<bool, Ref<Result>>;

/// A pair of main id and sub id. The continuation belongs to the kind, not to a request: every reply goes to
/// the one that was given last.
template <class... Args>
class SDKRequestKind {
public:
    SDKRequestKind(std::uint8_t mainId, std::uint8_t subId) : mainId(mainId), subId(subId) {}

    void Request(const Action<Args...>& done, const std::string& payload, IQNSDKCallbackDealer dealer) {
        if (done) {
            continuation = done;
        }
        QNSDKAccessMgr::Instance().connectOrielToSDK(mainId, subId, std::move(dealer), payload);
    }

    void Deliver(Args... args) const { continuation(args...); }

private:
    std::uint8_t mainId;
    std::uint8_t subId;
    Action<Args...> continuation;
};

/// A kind whose reply only tells success from failure.
class SDKFlagKind : SDKRequestKind<bool> {
public:
    using SDKRequestKind::SDKRequestKind;

    void Send(const Action<bool>& done, const std::string& payload = {}) {
        Request(done, payload, [this](int errorCode, const std::string&) { Deliver(errorCode == 0); });
    }
};

enum class SDKFailureData : int { Drop, Read };

/// A kind whose reply carries a record.
template <class Result>
class SDKRecordKind : SDKRequestKind<bool, Ref<Result>> {
public:
    SDKRecordKind(std::uint8_t mainId, std::uint8_t subId, SDKFailureData onFailure = SDKFailureData::Drop)
        : SDKRequestKind<bool, Ref<Result>>(mainId, subId), onFailure(onFailure) {}

    void Send(const SDKReply<Result>& done, const std::string& payload = {}) {
        this->Request(done, payload, [this](int errorCode, const std::string& data) {
            const bool hasRecord = errorCode == 0 || onFailure == SDKFailureData::Read;
            this->Deliver(errorCode == 0, hasRecord ? ReadSDKResult<Result>(data) : nullptr);
        });
    }

private:
    SDKFailureData onFailure;
};

}  // namespace wm
