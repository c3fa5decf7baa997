/*
 * Encrypts text to Base64 and back with OpenSSL's CBC ciphers, both ways through one routine that
 * takes the direction as a parameter. The length of the key picks the cipher, and a key or IV of
 * an unusable size ends in an exception before the cipher runs.
 */
#include "core/aes.h"

#include <openssl/evp.h>

#include <memory>

#include "core/base64.h"
#include "core/debug_log.h"
#include "engine/base/error.h"

namespace wm {
namespace {

constexpr std::size_t kBlockBytes = 16;

// The values are passed on as OpenSSL's direction flag, where 0 decrypts and 1 encrypts, so their
// order matters.
enum class Direction : int { Decrypt, Encrypt };

std::size_t Bits(std::string_view text) {
    return text.size() * 8;
}

// A key of 32 characters has 256 bits and selects AES-256; null marks a length that fits no
// cipher.
const EVP_CIPHER* CipherFor(std::string_view key) {
    switch (Bits(key)) {
        case 128:
            return EVP_aes_128_cbc();
        case 192:
            return EVP_aes_192_cbc();
        case 256:
            return EVP_aes_256_cbc();
        default:
            return nullptr;
    }
}

const unsigned char* Bytes(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

std::string Transform(Direction direction, std::string_view input, std::string_view key,
                      std::string_view iv) {
    AES::Validate_KeyIV_Length(key, iv);
    if (!CipherFor(key) || iv.size() != kBlockBytes) {
        throw Error("The cipher's key or IV has a wrong size");
    }
    const std::unique_ptr<EVP_CIPHER_CTX, void (*)(EVP_CIPHER_CTX*)> context(EVP_CIPHER_CTX_new(),
                                                                             EVP_CIPHER_CTX_free);
    // Padding adds 1 to 16 bytes, so one spare block is enough: encrypting 20 bytes gives 32,
    // within the 36 reserved.
    std::string output(input.size() + kBlockBytes, '\0');
    auto* bytes = reinterpret_cast<unsigned char*>(output.data());
    int body = 0;
    int tail = 0;
    if (!EVP_CipherInit(context.get(), CipherFor(key), Bytes(key), Bytes(iv), static_cast<int>(direction)) ||
        !EVP_CipherUpdate(context.get(), bytes, &body, Bytes(input), static_cast<int>(input.size())) ||
        !EVP_CipherFinal(context.get(), bytes + body, &tail)) {
        throw Error("The data does not end in valid padding");
    }
    output.resize(body + tail);
    return output;
}

}  // namespace

std::string AES::Encrypt(std::string_view plainText, std::string_view key, std::string_view iv) {
    return Base64::Encode(Transform(Direction::Encrypt, plainText, key, iv));
}

std::string AES::Decrypt(std::string_view base64Text, std::string_view key, std::string_view iv) {
    try {
        // Decoding stands inside the try as well, so bad Base64 gets the same prefix as a failed
        // decryption.
        return Transform(Direction::Decrypt, Base64::Decode(base64Text), key, iv);
    } catch (const Error& error) {
        throw Error(std::string("decrypt error ") + error.what());
    }
}

void AES::Validate_KeyIV_Length(std::string_view key, std::string_view iv) {
    if (!CipherFor(key) || !CipherFor(iv)) {
        DebugLog::LogFormat(
            "key或iv的長度不在128bits、192bits、256bits其中一個，輸入的key bits:{0},iv bits:{1}", Bits(key),
            Bits(iv));
    }
}

}  // namespace wm
