#include "net/frame.h"

#include "net/byte_tool.h"
#include "net/crc32_utils.h"

namespace wm {

Frame::Frame(std::string bytes) : bytes(std::move(bytes)) {
    if (this->bytes.size() < kHeadSize) {
        throw Error("The frame has no header");
    }
}

Frame::Frame(MsgTypes type, std::string_view body) : bytes(kHeadSize + body.size(), '\0') {
    ByteTool::WriteBytes(bytes, ByteTool::ToBytes(static_cast<std::int32_t>(bytes.size())), kLengthOffset);
    ByteTool::WriteBytes(bytes, ByteTool::ToBytes(std::uint32_t{type}), kTypeOffset);
    ByteTool::WriteBytes(bytes, ByteTool::ToBytes(CRC32Utils::Compute(body)), kCrcOffset);
    ByteTool::WriteBytes(bytes, body, kHeadSize);
}

MsgTypes Frame::Type() const {
    return static_cast<MsgTypes>(ByteTool::ReadUInt(bytes, kTypeOffset));
}

bool Frame::IsIntact() const {
    return CRC32Utils::Compute(Body()) == ByteTool::ReadUInt(bytes, kCrcOffset);
}

}  // namespace wm
