/*
 * Loads RSA keys from Base64 DER and runs one-block encryption and decryption through OpenSSL's
 * EVP calls. The constructor decodes each non-empty key and hands it to its reader; the private
 * reader throws on a bad layout, while the public reader returns null, so a rejected public key
 * first shows as an error in encrypt. Both directions share Transform and differ in the pair of
 * EVP functions they pass to it. The layout checks written by hand come on top of OpenSSL's
 * parsing and narrow the forms that are accepted.
 */
#include "sdk/util/qn_rsa_crypto_service.h"

#include <openssl/evp.h>
#include <openssl/rsa.h>
#include <openssl/x509.h>

#include <optional>

#include "core/base64.h"
#include "engine/base/error.h"

namespace wm {
namespace {

using KeyPointer = std::shared_ptr<EVP_PKEY>;

const unsigned char* BytesOf(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

/// Where the content of a SEQUENCE with a long-form length begins; 0 for anything else.
std::size_t SequenceStart(std::string_view der) {
    // After the tag, 0x81 announces one length byte and 0x82 two, so the content begins at 3 or 4.
    // The length itself is not compared with the data here.
    if (der.starts_with("\x30\x81")) {
        return 3;
    }
    return der.starts_with("\x30\x82") ? 4 : 0;
}

/// Steps over a tag with a one- or two-byte long-form length, and returns that length; nothing for any
/// other form.
std::optional<std::size_t> ReadLongForm(std::string_view der, std::size_t& at, char tag) {
    if (at + 2 > der.size() || der[at] != tag) {
        return std::nullopt;
    }
    // Plain char may be signed, and 0x81 would then compare as a negative number.
    const auto byteAt = [&](std::size_t index) { return static_cast<unsigned char>(der[index]); };
    const std::size_t lengthBytes = byteAt(at + 1) == 0x81 ? 1 : byteAt(at + 1) == 0x82 ? 2 : 0;
    // This bounds the length bytes, not the content they announce, so callers test `at` again
    // before they read on.
    if (lengthBytes == 0 || at + 2 + lengthBytes > der.size()) {
        return std::nullopt;
    }
    std::size_t length = 0;
    for (std::size_t index = 0; index < lengthBytes; ++index) {
        length = length * 256 + byteAt(at + 2 + index);
    }
    // `at` moves on success alone, and to the start of the content: 30 82 01 22 read at 0 returns
    // 1 * 256 + 34 = 290 and leaves `at` at 4.
    at += 2 + lengthBytes;
    return length;
}

/// Long-form lengths throughout and the rsaEncryption identifier; any other layout is no key.
bool HasPublicKeyLayout(std::string_view der) {
    using namespace std::string_view_literals;
    // The sv suffix keeps the final zero byte in the view; built from a plain literal, it would
    // end one byte short.
    constexpr std::string_view kRsaAlgorithm =
        "\x30\x0D\x06\x09\x2A\x86\x48\x86\xF7\x0D\x01\x01\x01\x05\x00"sv;
    std::size_t at = 0;
    if (!ReadLongForm(der, at, '\x30') || der.substr(at, kRsaAlgorithm.size()) != kRsaAlgorithm) {
        return false;
    }
    at += kRsaAlgorithm.size();
    // A BIT STRING opens with its count of unused bits, which must be 0 here; `at++` steps over it
    // to the inner SEQUENCE.
    if (!ReadLongForm(der, at, '\x03') || at >= der.size() || der[at++] != '\0' ||
        !ReadLongForm(der, at, '\x30')) {
        return false;
    }
    // A 1024-bit modulus takes 129 bytes with its leading zero and so has a long-form length; a
    // 512-bit one takes 65, has a short form and is refused.
    const std::optional<std::size_t> modulus = ReadLongForm(der, at, '\x02');
    if (!modulus) {
        return false;
    }
    // The length comes from the data and may lead past the end, hence the size test before the
    // exponent's two header bytes are read.
    at += *modulus;
    return at + 2 <= der.size() && der[at] == '\x02' && static_cast<unsigned char>(der[at + 1]) < 0x80;
}

KeyPointer ReadPrivateKey(std::string_view der) {
    const std::size_t start = SequenceStart(der);
    // Input cut off inside its header, such as 30 82 alone, gives start 4 with size 2; substr
    // would throw std::out_of_range there.
    if (start == 0 || start > der.size()) {
        throw Error("Unexpected value read binr.ReadUInt16()");
    }
    constexpr std::string_view kVersionHeader = "\x02\x01";
    if (!der.substr(start).starts_with(kVersionHeader)) {
        throw Error("Unexpected version");
    }
    // The char overload matters: as a string literal, "\0" would be an empty prefix and match
    // everything.
    if (!der.substr(start + kVersionHeader.size()).starts_with('\0')) {
        throw Error("Unexpected value read binr.ReadByte()");
    }
    // The modulus follows at once; a key wrapped with its algorithm is no RSAPrivateKey.
    if (!der.substr(start + kVersionHeader.size() + 1).starts_with('\x02')) {
        throw Error("The private key is malformed");
    }
    // d2i_PrivateKey advances the pointer it is given, so it gets a local one.
    const unsigned char* bytes = BytesOf(der);
    KeyPointer key(d2i_PrivateKey(EVP_PKEY_RSA, nullptr, &bytes, static_cast<long>(der.size())),
                   EVP_PKEY_free);
    if (!key) {
        throw Error("The private key is malformed");
    }
    return key;
}

KeyPointer ReadPublicKey(std::string_view der) {
    const unsigned char* bytes = BytesOf(der);
    const KeyPointer key(d2i_PUBKEY(nullptr, &bytes, static_cast<long>(der.size())), EVP_PKEY_free);
    return key && HasPublicKeyLayout(der) && EVP_PKEY_is_a(key.get(), "RSA") == 1 ? key : nullptr;
}

std::string Transform(EVP_PKEY* key, decltype(EVP_PKEY_encrypt_init) begin, decltype(EVP_PKEY_encrypt) run,
                      std::string_view input) {
    const std::shared_ptr<EVP_PKEY_CTX> context(EVP_PKEY_CTX_new(key, nullptr), EVP_PKEY_CTX_free);
    std::string output(static_cast<std::size_t>(EVP_PKEY_get_size(key)), '\0');
    std::size_t size = output.size();
    // The chain stops at the first step that fails, and its order counts: padding can be set only
    // on a context that has been initialised for its operation.
    if (!context || begin(context.get()) <= 0 ||
        EVP_PKEY_CTX_set_rsa_padding(context.get(), RSA_PKCS1_PADDING) <= 0 ||
        run(context.get(), reinterpret_cast<unsigned char*>(output.data()), &size, BytesOf(input),
            input.size()) <= 0) {
        throw Error("The value does not fit the RSA key");
    }
    // The buffer starts at the key's full size, 256 bytes for 2048 bits; a decrypted text of 5
    // bytes is cut to 5 here.
    output.resize(size);
    return output;
}

}  // namespace

QNRSACryptoService::QNRSACryptoService(std::string_view privateKey, std::string_view publicKey) {
    if (!privateKey.empty()) {
        m_wPrivateKeyRsaProvider = ReadPrivateKey(Base64::Decode(privateKey));
    }
    if (!publicKey.empty()) {
        m_wPublicKeyRsaProvider = ReadPublicKey(Base64::Decode(publicKey));
    }
}

std::string QNRSACryptoService::encrypt(std::string_view value) const {
    if (!m_wPublicKeyRsaProvider) {
        throw Error("_publicKeyRsaProvider is null");
    }
    return Base64::Encode(
        Transform(m_wPublicKeyRsaProvider.get(), EVP_PKEY_encrypt_init, EVP_PKEY_encrypt, value));
}

std::string QNRSACryptoService::decrypt(std::string_view rsaValue) const {
    if (!m_wPrivateKeyRsaProvider) {
        throw Error("_privateKeyRsaProvider is null");
    }
    return Transform(m_wPrivateKeyRsaProvider.get(), EVP_PKEY_decrypt_init, EVP_PKEY_decrypt,
                     Base64::Decode(rsaValue));
}

}  // namespace wm
