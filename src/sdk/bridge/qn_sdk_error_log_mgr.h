/*
 * Writes the SDK bridge's errors to the engine log in one format, with class and function before
 * the error.
 */
#pragma once

#include <string_view>

#include "engine/base/log.h"

namespace wm {
inline namespace QNSDKFrameWork {

class QNSDKErrorLogMgr {
public:
    static void LogError(std::string_view className, std::string_view functionName, std::string_view error) {
        Log::Error("QNSDKErrorLog-----{0}-{1}() :{2}", className, functionName, error);
    }
};

}  // namespace QNSDKFrameWork
}  // namespace wm
