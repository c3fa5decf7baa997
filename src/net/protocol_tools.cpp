#include "net/protocol_tools.h"

#include "protocol/record_type.h"

namespace wm {

std::optional<Frame> ProtocolTools::ToByteArray(MsgTypes uiType, const Record& instance, int& nLen) {
    const std::string body = EncodeRecord(instance);
    nLen = static_cast<int>(body.size());
    if (body.size() + HEAD_SIZE >= MAX_PACKET_SIZE) {
        return std::nullopt;
    }
    return Frame(uiType, body);
}

Ref<Record> ProtocolTools::ParseFrom(const RecordType& type, const Frame& data) {
    const Ref<Record> record = type.Create();
    return DecodeRecord(data.Body(), *record) ? record : nullptr;
}

}  // namespace wm
