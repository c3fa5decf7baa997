#pragma once

#include <memory>
#include <string>
#include <string_view>

struct evp_pkey_st;

namespace wm {
inline namespace QNSDKFrameWork {

/// RSA with PKCS #1 version 1.5 padding. Keys and encrypted texts are in Base64.
class QNRSACryptoService {
public:
    /// DER: an RSAPrivateKey and a SubjectPublicKeyInfo; either may be empty. A malformed private key throws,
    /// and a malformed public key counts as none.
    QNRSACryptoService(std::string_view privateKey, std::string_view publicKey);

    /// One block: the value may be as long as the modulus less 11 bytes.
    std::string encrypt(std::string_view value) const;
    std::string decrypt(std::string_view rsaValue) const;

private:
    std::shared_ptr<evp_pkey_st> m_wPrivateKeyRsaProvider;
    std::shared_ptr<evp_pkey_st> m_wPublicKeyRsaProvider;
};

}  // namespace QNSDKFrameWork
}  // namespace wm
