#pragma once

#include <string>
#include <string_view>

namespace wm {

/// The back end's text cipher: AES-CBC with PKCS#7 padding, in Base64. The key and the IV are used as the
/// bytes they are written in.
class AES {
public:
    static std::string Encrypt(std::string_view plainText, std::string_view key, std::string_view iv);

    /// Throws "decrypt error ..." on a text that was not encrypted with this key.
    static std::string Decrypt(std::string_view base64Text, std::string_view key, std::string_view iv);

    /// Only logs; the cipher itself refuses the sizes it cannot use.
    static void Validate_KeyIV_Length(std::string_view key, std::string_view iv);
};

}  // namespace wm
