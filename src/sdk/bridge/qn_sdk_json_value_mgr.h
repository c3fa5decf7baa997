#pragma once

#include <cstdint>
#include <string>

#include "core/json_tool.h"
#include "core/singleton.h"
#include "engine/base/callback.h"

namespace wm {
inline namespace QNSDKFrameWork {

/// Reads a JSON value through its text. One that is missing or unreadable is reported and gives the default.
class QNSDKAPIJsonDataGetValueMgr : public QNSingleton<QNSDKAPIJsonDataGetValueMgr> {
public:
    using OnError = Action<const std::string&>;

    std::string getString(const Json* value, std::string defaultValue, const OnError& onError = {}) const;
    int getInt(const Json* value, int defaultValue, const OnError& onError = {}) const;
    std::int64_t getLong(const Json* value, std::int64_t defaultValue, const OnError& onError = {}) const;
};

}  // namespace QNSDKFrameWork
}  // namespace wm
