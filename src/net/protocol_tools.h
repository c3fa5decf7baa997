#pragma once

#include <optional>
#include <string>

#include "net/frame.h"
#include "protocol/codec.h"

namespace wm::ProtocolTools {

inline constexpr int HEAD_SIZE = Frame::kHeadSize;

/// No frame reaches this size.
inline constexpr int MAX_PACKET_SIZE = 800 * 1024;

/// The record's frame, or nothing when it would be too large. `nLen` receives the length of the body.
std::optional<Frame> ToByteArray(MsgTypes uiType, const Record& instance, int& nLen);

/// The same into `bytes`, in the room that they have: false when it is too large.
bool WriteFrame(MsgTypes type, const Record& record, std::string& bytes);

/// The frame's record, or an empty `Ref` when the body does not decode.
template <class T>
Ref<T> ParseFrom(const Frame& data) {
    const Ref<T> record = MakeRef<T>();
    return DecodeRecord(data.Body(), *record) ? record : nullptr;
}

Ref<Record> ParseFrom(const RecordType& type, const Frame& data);

}  // namespace wm::ProtocolTools
