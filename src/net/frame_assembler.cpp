#include "net/frame_assembler.h"

#include "net/byte_tool.h"
#include "net/protocol_tools.h"

namespace wm {

void FrameAssembler::Append(std::string_view chunk) {
    if (IsBroken()) {
        return;
    }
    buffer.erase(0, taken);
    taken = 0;
    buffer.append(chunk);
}

std::optional<FrameAssembler::Header> FrameAssembler::NextHeader() const {
    if (WaitingBytes() < ProtocolTools::HEAD_SIZE) {
        return std::nullopt;
    }
    const std::string_view waiting = std::string_view(buffer).substr(taken);
    return Header{ByteTool::ReadInt(waiting, Frame::kLengthOffset),
                  ByteTool::ReadUInt(waiting, Frame::kTypeOffset)};
}

bool FrameAssembler::IsBroken() const {
    const auto header = NextHeader();
    return header &&
           (header->length < ProtocolTools::HEAD_SIZE || header->length >= ProtocolTools::MAX_PACKET_SIZE);
}

std::optional<Frame> FrameAssembler::Take() {
    const auto header = NextHeader();
    if (!header || IsBroken() || WaitingBytes() < static_cast<std::size_t>(header->length)) {
        return std::nullopt;
    }
    Frame frame(buffer.substr(taken, header->length));
    taken += header->length;
    return frame;
}

void FrameAssembler::Clear() {
    buffer.clear();
    taken = 0;
}

}  // namespace wm
