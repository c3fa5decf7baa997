#pragma once

#include "sdk/bridge/qn_sdk_access_mgr.h"
#include "sdk/bridge/qn_sdk_results.h"

namespace wm {

template <class Result>
using SDKReply = Action<bool, Ref<Result>>;

/// A pair of main id and sub id with the continuation that was given last: it belongs to the kind, not to a
/// request, so every reply of the kind goes to it.
template <class... Args>
class SDKRequestKind {
public:
    SDKRequestKind(std::uint8_t mainId, std::uint8_t subId) : mainId(mainId), subId(subId) {}

    /// An empty `done` keeps the one given before.
    void Request(const Action<Args...>& done, Ref<IQNSDKCallbackDealer> dealer,
                 const std::string& payload = {}) {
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
using SDKFlagKind = SDKRequestKind<bool>;

/// A kind whose reply carries a record.
template <class Result>
using SDKRecordKind = SDKRequestKind<bool, Ref<Result>>;

template <class ReturnOperation>
struct SDKReturnOperation;

template <class Manager>
struct SDKReturnOperation<void (Manager::*)(bool)> {
    using Mgr = Manager;
};

template <class Manager, class Record>
struct SDKReturnOperation<void (Manager::*)(bool, Ref<Record>)> {
    using Mgr = Manager;
    using Result = Record;
};

/// The return dealer of a kind that only reports success: hands the flag to the manager's return operation.
template <auto retSID>
class QNSDKFlagDealer final : public IQNSDKCallbackDealer {
public:
    void onSuc(const std::string&) override { Return(true); }
    void onFail(int, const std::string&) override { Return(false); }

private:
    static void Return(bool isSuc) { (SDKReturnOperation<decltype(retSID)>::Mgr::Instance().*retSID)(isSuc); }
};

enum class SDKFailureData : int { Drop, Read };

/// The return dealer of a kind whose reply carries a record: reads it from the reply's data, on a failure
/// only when the kind asks for it.
template <auto retSID, SDKFailureData onFailure = SDKFailureData::Drop>
class QNSDKRecordDealer final : public IQNSDKCallbackDealer {
public:
    void onSuc(const std::string& data) override { Return(true, Read(data)); }
    void onFail(int, const std::string& data) override {
        Return(false, onFailure == SDKFailureData::Read ? Read(data) : nullptr);
    }

private:
    using Operation = SDKReturnOperation<decltype(retSID)>;

    static Ref<typename Operation::Result> Read(const std::string& data) {
        return ReadSDKResult<typename Operation::Result>(data);
    }
    static void Return(bool isSuc, Ref<typename Operation::Result> result) {
        (Operation::Mgr::Instance().*retSID)(isSuc, std::move(result));
    }
};

}  // namespace wm
