#pragma once

#include <cstdint>
#include <string>
#include <string_view>

/// Little-endian integers in byte strings.
namespace wm::ByteTool {

/// Copies all of `str` into `value`, or nothing when it does not fit there.
bool WriteBytes(std::string& value, std::string_view str, int startIndex);

std::string ToBytes(std::uint32_t number);
std::string ToBytes(std::int32_t number);

/// Both throw when the four bytes are not all there.
std::uint32_t ReadUInt(std::string_view bytes, int offset);
std::int32_t ReadInt(std::string_view bytes, int offset);

}  // namespace wm::ByteTool
