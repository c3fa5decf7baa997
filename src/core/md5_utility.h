#pragma once

#include <string>
#include <string_view>

namespace wm {

class MD5Utility {
public:
    /// The digest of the bytes as 32 lower-case digits.
    static std::string Md5(std::string_view bytes);

    /// The digest of a file's bytes as 32 lower-case digits. Throws when it cannot be read.
    static std::string GetFileInfoHashMd5String(const std::string& filePath);

    /// The digest of a text without its slashes: "9001-5098".
    static std::string GetFileHashMd5String_16(std::string_view text);

    /// The same digest in full: "90015098-3CD2-4FB0-D696-3F7D28E17F72".
    static std::string GetFileHashMd5String(std::string_view text);

    /// The name under which a bundle is stored in the package and on the resource server.
    static std::string GetABPathMD5String(std::string_view path);
};

}  // namespace wm
