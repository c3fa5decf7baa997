/*
 * Turns JSON values into strings and integers by way of their text, falling back to the caller's
 * default and telling onError why. The two integer readers share one template.
 */
#include "sdk/bridge/qn_sdk_json_value_mgr.h"

#include "engine/base/text.h"

namespace wm {
namespace {

constexpr char kMissing[] = "jsonData = null";

// Number is deduced from the default value, so the int and the std::int64_t reader each parse to
// their own type.
template <class Number>
Number GetNumber(const Json* value, Number defaultValue, const Action<const std::string&>& onError) {
    const std::string text = value ? JsonTool::TextOf(*value) : "";
    const std::optional<Number> number = TryParse<Number>(text);
    // A null pointer became an empty text above, so both are reported as missing; a text such as
    // abc gets the other message.
    if (!number) {
        onError(text.empty() ? kMissing : "ex:the value is not an integer of that size");
    }
    return number.value_or(defaultValue);
}

}  // namespace

std::string QNSDKAPIJsonDataGetValueMgr::getString(const Json* value, std::string defaultValue,
                                                   const OnError& onError) const {
    // Only a null pointer gets the default here; an empty text is returned without a report.
    if (!value) {
        onError(kMissing);
        return defaultValue;
    }
    return JsonTool::TextOf(*value);
}

int QNSDKAPIJsonDataGetValueMgr::getInt(const Json* value, int defaultValue, const OnError& onError) const {
    return GetNumber(value, defaultValue, onError);
}

std::int64_t QNSDKAPIJsonDataGetValueMgr::getLong(const Json* value, std::int64_t defaultValue,
                                                  const OnError& onError) const {
    return GetNumber(value, defaultValue, onError);
}

}  // namespace wm
