/*
 * Signs script libraries and checks their signatures with OpenSSL's Ed25519. The publisher's
 * functions turn failures into an `Error` through `Require`, whereas `Verify` answers false,
 * whatever the cause. Unique pointers free the OpenSSL keys and contexts on every path, including
 * the throwing ones.
 */
#include "engine/script/library_signature.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <memory>

#include "engine/base/error.h"

namespace wm::LibrarySignature {
namespace {

constexpr std::size_t kKeySize = 32;
constexpr std::size_t kSignatureSize = 64;

using Key = std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)>;
using Context = std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)>;

const unsigned char* Bytes(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

unsigned char* Room(std::string& text) {
    return reinterpret_cast<unsigned char*>(text.data());
}

void Require(bool succeeded) {
    if (!succeeded) {
        throw Error("The library's signing key cannot be used");
    }
}

Key OpenPrivateKey(std::string_view bytes) {
    Key key(EVP_PKEY_new_raw_private_key(EVP_PKEY_ED25519, nullptr, Bytes(bytes), bytes.size()),
            EVP_PKEY_free);
    // OpenSSL returns null for a key of the wrong length, for example 31 bytes.
    Require(key != nullptr);
    return key;
}

}  // namespace

bool Verify(std::string_view library, std::string_view signature, std::string_view publicKey) {
    const Key key(EVP_PKEY_new_raw_public_key(EVP_PKEY_ED25519, nullptr, Bytes(publicKey), publicKey.size()),
                  EVP_PKEY_free);
    const Context context(EVP_MD_CTX_new(), EVP_MD_CTX_free);
    // The null tests come first, so OpenSSL is not called without a key or context. Ed25519 hashes
    // internally, so no digest is named and the whole text goes in with one call. The result is
    // compared with 1 because errors can be negative, which would count as true.
    return key && context && EVP_DigestVerifyInit(context.get(), nullptr, nullptr, nullptr, key.get()) == 1 &&
           EVP_DigestVerify(context.get(), Bytes(signature), signature.size(), Bytes(library),
                            library.size()) == 1;
}

std::string NewPrivateKey() {
    std::string key(kKeySize, '\0');
    // An Ed25519 private key is any 32 random bytes, so nothing has to be adjusted afterwards.
    Require(RAND_priv_bytes(Room(key), kKeySize) == 1);
    return key;
}

std::string PublicKeyOf(std::string_view privateKey) {
    std::string key(kKeySize, '\0');
    std::size_t size = key.size();
    // `size` tells OpenSSL the room in the buffer and receives the length written. The temporary
    // key lives until the end of the whole expression.
    Require(EVP_PKEY_get_raw_public_key(OpenPrivateKey(privateKey).get(), Room(key), &size) == 1);
    return key;
}

std::string Sign(std::string_view library, std::string_view privateKey) {
    const Key key = OpenPrivateKey(privateKey);
    const Context context(EVP_MD_CTX_new(), EVP_MD_CTX_free);
    std::string signature(kSignatureSize, '\0');
    std::size_t size = signature.size();
    Require(context && EVP_DigestSignInit(context.get(), nullptr, nullptr, nullptr, key.get()) == 1);
    // The signature buffer already has its full 64 bytes, so one call suffices without first
    // asking for the size.
    Require(EVP_DigestSign(context.get(), Room(signature), &size, Bytes(library), library.size()) == 1);
    return signature;
}

}  // namespace wm::LibrarySignature
