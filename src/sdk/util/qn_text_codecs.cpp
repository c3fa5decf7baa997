/*
 * Small text encoders: Base64 and MD5 pass to the core helpers, and percent escapes are built
 * here.
 */
#include "sdk/util/qn_text_codecs.h"

#include <fmt/core.h>

#include "core/base64.h"
#include "core/md5_utility.h"
#include "engine/base/text.h"

namespace wm {

std::string QNBase64EncodeMgr::Encode(std::string_view value) {
    return Base64::Encode(value);
}

std::string QNMD5Mgr::GetMD5(std::string_view input) {
    return ToUpper(MD5Utility::Md5(input));
}

std::string QNURLCodeMgr::Encode(std::string_view text) {
    std::string encoded;
    // Unsigned bytes keep each escape at two digits: 0xE4 gives %e4.
    for (const unsigned char byte : text) {
        encoded += fmt::format("%{:02x}", byte);
    }
    return encoded;
}

}  // namespace wm
