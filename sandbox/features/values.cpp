/*
 * Wraps one key and its number in a value sync and sends it; nothing is stored, so the caller must
 * supply the current number.
 */
#include "sandbox/features/values.h"

#include "protocol/system/value.pb.h"
#include "sandbox/server/session.h"

namespace wm::sandbox {

void SendValue(Session& session, std::uint32_t valueKey, std::uint32_t valueNumber) {
    const auto value = MakeRef<MSG::MsgValueInfo>();
    value->valueKey = valueKey;
    value->valueNumber = valueNumber;
    MSG::MsgValueInfoSync sync;
    sync.valueInfo.push_back(value);
    session.Send(MSG_VALUE_INFO_SYNC, sync);
}

}  // namespace wm::sandbox
