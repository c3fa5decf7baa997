#pragma once

#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace wm {

/// Keeps its members in the order they were added.
using Json = nlohmann::ordered_json;

/// For JSON from outside, which may hold secrets: no error from here quotes a value.
namespace JsonTool {

/// Throws on a malformed text.
Json Parse(std::string_view text);

/// Throws on anything but an object.
Json ParseObject(std::string_view text);

/// Compact. Bytes that are not UTF-8 are replaced.
std::string Write(const Json& value);

/// Null when the value is no object, or the member is missing or null.
const Json* Find(const Json& object, const std::string& name);

/// Nothing unless the value is an integer within 32 bits.
std::optional<int> AsInt(const Json& value);

/// Both throw when the member is missing or of another type.
int GetInt(const Json& object, const std::string& name);
std::string GetString(const Json& object, const std::string& name);

/// A string as it is, anything else as it is written.
std::string TextOf(const Json& value);

}  // namespace JsonTool

}  // namespace wm
