#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>

#include "core/singleton.h"
#include "engine/base/callback.h"

namespace wm {

/// Deals with the reply to one request: its error code, 0 for success, and its data.
using IQNSDKCallbackDealer = Action<int, const std::string&>;

/// Deals with the data of one kind of push.
using IQNSDKToOrielDealer = Action<const std::string&>;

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

using QNSDKCallBackDealerMgr = QNSerialTable<IQNSDKCallbackDealer>;
using QNCallbackSysMgr = QNSerialTable<Action<const std::string&>>;

/// The dealers of the host's pushes.
class QNSDKToOrielDealerMgr : public QNSingleton<QNSDKToOrielDealerMgr> {
public:
    /// The push key.
    static int makeSerialize(std::uint8_t mainId, std::uint8_t subId);

    /// The push key, or 0 for an empty dealer. Throws when the key has a dealer.
    int regCallback(std::uint8_t mainId, std::uint8_t subId, IQNSDKToOrielDealer dealer);
    IQNSDKToOrielDealer popCallbackDealer(int pushKey) const;
    IQNSDKToOrielDealer popCallbackDealer(std::uint8_t mainId, std::uint8_t subId) const;

private:
    std::unordered_map<int, IQNSDKToOrielDealer> m_dicCallbackDic;
};

}  // namespace wm
