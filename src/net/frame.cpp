/*
 * Builds and reads one message, a header followed by a body. The constructors and Assign make sure
 * that a whole header is there, and Type, IsIntact and Body count on that.
 */
#include "net/frame.h"

#include "net/byte_tool.h"
#include "net/crc32_utils.h"

namespace wm {

namespace {

void RequireHeader(std::string_view bytes) {
    if (bytes.size() < Frame::kHeadSize) {
        throw Error("The frame has no header");
    }
}

}  // namespace

Frame::Frame(std::string bytes) : bytes(std::move(bytes)) {
    // Checks the member, because the parameter of the same name has already been moved from.
    RequireHeader(this->bytes);
}

Frame::Frame(MsgTypes type, std::string_view body) : bytes(kHeadSize + body.size(), '\0') {
    ByteTool::WriteBytes(bytes, body, kHeadSize);
    WriteHead(bytes, type);
}

void Frame::WriteHead(std::string& bytes, MsgTypes type) {
    RequireHeader(bytes);
    const std::string_view body = std::string_view(bytes).substr(kHeadSize);
    // The length includes the header: a body of 5 bytes is announced as 17.
    ByteTool::WriteBytes(bytes, ByteTool::ToBytes(static_cast<std::int32_t>(bytes.size())), kLengthOffset);
    ByteTool::WriteBytes(bytes, ByteTool::ToBytes(std::uint32_t{type}), kTypeOffset);
    // The CRC covers the body alone, so the body must be in place before WriteHead is called.
    ByteTool::WriteBytes(bytes, ByteTool::ToBytes(CRC32Utils::Compute(body)), kCrcOffset);
}

void Frame::Assign(std::string_view newBytes) {
    // Checked before the copy, so input that is too short leaves the old frame as it was.
    RequireHeader(newBytes);
    bytes.assign(newBytes);
}

MsgTypes Frame::Type() const {
    return static_cast<MsgTypes>(ByteTool::ReadUInt(bytes, kTypeOffset));
}

bool Frame::IsIntact() const {
    return CRC32Utils::Compute(Body()) == ByteTool::ReadUInt(bytes, kCrcOffset);
}

}  // namespace wm
