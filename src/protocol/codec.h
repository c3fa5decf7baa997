#pragma once

#include <string>
#include <string_view>

#include "protocol/record.h"

// The Protocol Buffers wire format, for every record. Callable from any thread.
namespace wm {

/// Records that are nested deeper are neither written nor read.
inline constexpr int kMaxRecordDepth = 64;

/// Throws when a list holds an empty `Ref` or the nesting is too deep.
std::string EncodeRecord(const Record& record);

/// The same, appended to `bytes` in the room that they have.
void AppendRecord(const Record& record, std::string& bytes);

/// Merges the bytes into `record`. False when they are malformed, nested too deeply or would take memory out
/// of all proportion to their length; the record is then half filled.
[[nodiscard]] bool DecodeRecord(std::string_view bytes, Record& record);

}  // namespace wm
