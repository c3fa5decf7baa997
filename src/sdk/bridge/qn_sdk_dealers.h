#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>

#include "core/singleton.h"
#include "engine/base/callback.h"
#include "engine/base/ref.h"

namespace wm {
inline namespace QNSDKFrameWork {

/// Deals with the reply to one request.
class IQNSDKCallbackDealer {
public:
    virtual ~IQNSDKCallbackDealer() = default;
    virtual void onSuc(const std::string& data) = 0;
    /// `errorCode` is never 0.
    virtual void onFail(int errorCode, const std::string& data) = 0;
};

/// Deals with the data of one kind of push.
class IQNSDKToOrielDealer {
public:
    virtual ~IQNSDKToOrielDealer() = default;
    virtual void sdkToOriel(const std::string& data) = 0;
};

/// Numbers above this one are push keys.
inline constexpr int kLastSDKSerial = 99'999;

/// Callbacks by serial. One stays registered after its reply, until the serials come round again.
template <class Dealer>
class QNSerialTable : public QNSingleton<QNSerialTable<Dealer>> {
public:
    /// 0 for an empty dealer.
    int regCallback(Dealer dealer) {
        if (!dealer) {
            return 0;
        }
        const int serial = makeNewSerialize();
        m_dicCallbackDic[serial] = std::move(dealer);
        return serial;
    }

    Dealer popCallbackDealer(int serial) const {
        const auto found = m_dicCallbackDic.find(serial);
        return found == m_dicCallbackDic.end() ? Dealer() : found->second;
    }

private:
    int makeNewSerialize() {
        const int serial = m_iSerialize;
        m_iSerialize = m_iSerialize % kLastSDKSerial + 1;
        return serial;
    }

    /// The next serial.
    int m_iSerialize = 1;
    std::unordered_map<int, Dealer> m_dicCallbackDic;
};

using QNSDKCallBackDealerMgr = QNSerialTable<Ref<IQNSDKCallbackDealer>>;
using QNCallbackSysMgr = QNSerialTable<Action<const std::string&>>;

/// The dealers of the host's pushes.
class QNSDKToOrielDealerMgr : public QNSingleton<QNSDKToOrielDealerMgr> {
public:
    /// The push key.
    static int makeSerialize(std::uint8_t mainId, std::uint8_t subId);

    /// The push key, or 0 for an empty dealer. Throws when the key has a dealer.
    int regCallback(std::uint8_t mainId, std::uint8_t subId, Ref<IQNSDKToOrielDealer> dealer);
    Ref<IQNSDKToOrielDealer> popCallbackDealer(int pushKey) const;
    Ref<IQNSDKToOrielDealer> popCallbackDealer(std::uint8_t mainId, std::uint8_t subId) const;

    /// Always 1: the push keys are not counted.
    int serialize() const { return m_iSerialize; }

private:
    int m_iSerialize = 1;
    std::unordered_map<int, Ref<IQNSDKToOrielDealer>> m_dicCallbackDic;
};

}  // namespace QNSDKFrameWork
}  // namespace wm
