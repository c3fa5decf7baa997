#pragma once

#include <string>
#include <string_view>

namespace wm {
inline namespace QNSDKFrameWork {

struct QNBase64EncodeMgr {
    static std::string Encode(std::string_view value);
};

struct QNMD5Mgr {
    /// In upper case.
    static std::string GetMD5(std::string_view input);
};

struct QNURLCodeMgr {
    /// Escapes every byte, letters and digits too.
    static std::string Encode(std::string_view text);
};

}  // namespace QNSDKFrameWork
}  // namespace wm
