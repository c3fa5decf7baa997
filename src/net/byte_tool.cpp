/*
 * Converts 32-bit integers to and from four bytes, lowest byte first, whatever the byte order of
 * the machine, and copies byte strings into place. The signed versions go through the unsigned
 * ones, and Fits is the bounds check for both reading and writing.
 */
#include "net/byte_tool.h"

#include <climits>

#include "engine/base/error.h"

namespace wm {
namespace {

constexpr int kWordSize = sizeof(std::uint32_t);

bool Fits(std::size_t total, int offset, std::size_t count) {
    // The sign is checked before the cast, which would turn -1 into a huge number. Four bytes at
    // offset 8 fit a total of 12; at offset 9 they do not.
    return offset >= 0 && static_cast<std::size_t>(offset) + count <= total;
}

}  // namespace

bool ByteTool::WriteBytes(std::string& value, std::string_view str, int startIndex) {
    if (!Fits(value.size(), startIndex, str.size())) {
        return false;
    }
    // Replaces as many bytes as it inserts, so the size of the string stays the same.
    value.replace(startIndex, str.size(), str);
    return true;
}

std::string ByteTool::ToBytes(std::uint32_t number) {
    std::string bytes;
    for (int index = 0; index < kWordSize; ++index) {
        // Index 0 takes the lowest eight bits: 258 becomes the bytes 2, 1, 0, 0.
        bytes.push_back(static_cast<char>(number >> index * CHAR_BIT));
    }
    return bytes;
}

std::string ByteTool::ToBytes(std::int32_t number) {
    return ToBytes(static_cast<std::uint32_t>(number));
}

std::uint32_t ByteTool::ReadUInt(std::string_view bytes, int offset) {
    if (!Fits(bytes.size(), offset, kWordSize)) {
        ThrowOutOfRange(offset, bytes.size());
    }
    std::uint32_t number = 0;
    for (int index = 0; index < kWordSize; ++index) {
        // Goes through unsigned char, as a plain char may be signed and a byte from 128 up would
        // then fill the higher bits with ones.
        number |= std::uint32_t{static_cast<unsigned char>(bytes[offset + index])} << index * CHAR_BIT;
    }
    return number;
}

std::int32_t ByteTool::ReadInt(std::string_view bytes, int offset) {
    return static_cast<std::int32_t>(ReadUInt(bytes, offset));
}

}  // namespace wm
