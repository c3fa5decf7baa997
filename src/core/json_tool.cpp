/*
 * Wraps the JSON library so that bad input ends in this module's own errors. Parse does the
 * reading and ParseObject adds a type check, while GetInt and GetString build on Find, which
 * treats a null member like a missing one.
 */
#include "core/json_tool.h"

#include <nlohmann/json.hpp>
#include <utility>

#include "engine/base/error.h"
#include "engine/base/format.h"

namespace wm::JsonTool {
namespace {

// Copying and writing a value recurse, so an endless nest would exhaust the stack.
constexpr int kDeepest = 64;

// The parser calls this as it goes, so the throw stops it before the whole nest is built.
// Returning true keeps the value.
bool LimitDepth(int depth, Json::parse_event_t, Json&) {
    if (depth > kDeepest) {
        throw Error("The JSON is nested too deeply");
    }
    return true;
}

}  // namespace

Json Parse(std::string_view text) {
    // The false turns off the library's syntax exceptions, whose messages can quote the input; a
    // malformed text gives a discarded value instead.
    Json value = Json::parse(text, LimitDepth, false);
    if (value.is_discarded()) {
        throw Error("Malformed JSON");
    }
    return value;
}

Json ParseObject(std::string_view text) {
    Json value = Parse(text);
    if (!value.is_object()) {
        throw Error("The JSON is not an object");
    }
    return value;
}

std::string Write(const Json& value) {
    // Without the replace handler, dump throws on invalid UTF-8.
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

const Json* Find(const Json& object, const std::string& name) {
    const auto found = object.find(name);
    // The pointer leads into the object and holds only while that object lives unchanged.
    return found == object.end() || found->is_null() ? nullptr : &*found;
}

std::optional<int> AsInt(const Json& value) {
    // Unsigned values need their own branch: read as signed 64-bit, 18446744073709551615 would
    // turn into -1 and seem to fit. A number such as 5.0 is a float and gives nothing.
    const bool fits = value.is_number_unsigned()
                          ? std::in_range<int>(value.get<std::uint64_t>())
                          : value.is_number_integer() && std::in_range<int>(value.get<std::int64_t>());
    return fits ? std::optional(value.get<int>()) : std::nullopt;
}

int GetInt(const Json& object, const std::string& name) {
    const Json* member = Find(object, name);
    if (!member || !AsInt(*member)) {
        throw Error(Format("The member \"{0}\" is not an integer", name));
    }
    return member->get<int>();
}

std::string GetString(const Json& object, const std::string& name) {
    const Json* member = Find(object, name);
    if (!member || !member->is_string()) {
        throw Error(Format("The member \"{0}\" is not a string", name));
    }
    return member->get<std::string>();
}

std::string TextOf(const Json& value) {
    return value.is_string() ? value.get<std::string>() : Write(value);
}

}  // namespace wm::JsonTool
