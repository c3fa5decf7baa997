#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "protocol/system/msg_types.pb.h"

namespace wm {

/// One whole message as it travels: its length, its type and the CRC of its body, four little-endian bytes
/// each, and then the body.
class Frame {
public:
    static constexpr int kLengthOffset = 0;
    static constexpr int kTypeOffset = 4;
    static constexpr int kCrcOffset = 8;
    static constexpr int kHeadSize = 12;

    /// Takes the bytes as they are. Throws when they are fewer than a header.
    explicit Frame(std::string bytes);

    /// Puts a header before the body.
    Frame(MsgTypes type, std::string_view body);

    /// Fills in the header of the frame that `bytes` holds, whose body follows the first `kHeadSize` bytes.
    static void WriteHead(std::string& bytes, MsgTypes type);

    /// Takes a copy of the bytes, in the room that the frame has. Throws when they are fewer than a header.
    void Assign(std::string_view newBytes);

    MsgTypes Type() const;
    std::string_view Body() const { return std::string_view(bytes).substr(kHeadSize); }
    const std::string& Bytes() const { return bytes; }

    /// Whether the body has the CRC that the header announces.
    bool IsIntact() const;

private:
    std::string bytes;
};

}  // namespace wm
