/*
 * Packs a record into a frame, with the head in front of the encoded body, and decodes a frame's
 * body back into a record.
 */
#include "net/protocol_tools.h"

#include "protocol/record_type.h"

namespace wm {

std::optional<Frame> ProtocolTools::ToByteArray(MsgTypes uiType, const Record& instance, int& nLen) {
    std::string bytes;
    const bool fits = WriteFrame(uiType, instance, bytes);
    // Set even when the frame is refused as too large.
    nLen = static_cast<int>(bytes.size()) - HEAD_SIZE;
    return fits ? std::optional(Frame(std::move(bytes))) : std::nullopt;
}

bool ProtocolTools::WriteFrame(MsgTypes type, const Record& record, std::string& bytes) {
    // Reserves the head, which is filled in only once the body is known to fit.
    bytes.assign(HEAD_SIZE, '\0');
    AppendRecord(record, bytes);
    if (bytes.size() >= MAX_PACKET_SIZE) {
        return false;
    }
    Frame::WriteHead(bytes, type);
    return true;
}

Ref<Record> ProtocolTools::ParseFrom(const RecordType& type, const Frame& data) {
    const Ref<Record> record = type.Create();
    return DecodeRecord(data.Body(), *record) ? record : nullptr;
}

}  // namespace wm
