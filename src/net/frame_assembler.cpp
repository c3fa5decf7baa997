/*
 * Gathers the chunks of a stream in one buffer and cuts whole frames out of it. The caller appends
 * what has arrived and then calls Take until it returns null. Take copies a frame out and moves
 * the `taken` mark; the used bytes are erased by the next Append, so a burst of small frames does
 * not shift the buffer once per frame.
 */
#include "net/frame_assembler.h"

#include "net/byte_tool.h"
#include "net/protocol_tools.h"

namespace wm {
namespace {

constexpr std::size_t kKeptFrameRoom = 64 << 10;

}  // namespace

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
    // A length below the header size could not carry Take past the frame; a length of 0 would
    // yield the same bytes forever.
    return header &&
           (header->length < ProtocolTools::HEAD_SIZE || header->length >= ProtocolTools::MAX_PACKET_SIZE);
}

const Frame* FrameAssembler::Take() {
    const auto header = NextHeader();
    // IsBroken comes before the cast, so a negative length is turned away before it could become a
    // huge size.
    if (!header || IsBroken() || WaitingBytes() < static_cast<std::size_t>(header->length)) {
        return nullptr;
    }
    const std::string_view bytes = std::string_view(buffer).substr(taken, header->length);
    taken += header->length;
    // The room of a large frame is given back rather than kept for small ones.
    if (lastTaken && lastTaken->Bytes().capacity() <= kKeptFrameRoom) {
        lastTaken->Assign(bytes);
    } else {
        lastTaken.emplace(std::string(bytes));
    }
    return &*lastTaken;
}

void FrameAssembler::Clear() {
    // Leaves lastTaken alone, so a frame that a caller is still handling survives a Clear.
    buffer.clear();
    taken = 0;
}

}  // namespace wm
