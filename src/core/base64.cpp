/*
 * Converts between bytes and Base64 with OpenSSL's block functions, and adds the sizing and
 * padding checks around them.
 */
#include "core/base64.h"

#include <openssl/evp.h>

#include "engine/base/error.h"
#include "engine/base/text.h"

namespace wm::Base64 {
namespace {

constexpr std::size_t kGroupBytes = 3;
constexpr std::size_t kGroupLetters = 4;
constexpr std::size_t kMostPadding = 2;

unsigned char* Bytes(std::string& text) {
    return reinterpret_cast<unsigned char*>(text.data());
}

}  // namespace

std::string Encode(std::string_view bytes) {
    // One group more than the full ones covers a remainder, and the last byte takes the
    // terminating zero that OpenSSL writes.
    std::string text((bytes.size() / kGroupBytes + 1) * kGroupLetters + 1, '\0');
    const auto* input = reinterpret_cast<const unsigned char*>(bytes.data());
    text.resize(EVP_EncodeBlock(Bytes(text), input, static_cast<int>(bytes.size())));
    return text;
}

std::string Decode(std::string_view text) {
    std::string letters = Join(SplitNonEmpty(text), "");
    const std::size_t padding = letters.size() - std::min(letters.find('='), letters.size());
    const bool isPaddedWell = padding <= kMostPadding && letters.ends_with(std::string(padding, '='));
    std::string bytes(letters.size(), '\0');
    // OpenSSL counts padding as decoded bytes: "TQ==" gives 3, and taking off 2 leaves one. A
    // failure gives -1, which is below every padding count.
    const int count = EVP_DecodeBlock(Bytes(bytes), Bytes(letters), static_cast<int>(letters.size()));
    if (!isPaddedWell || count < static_cast<int>(padding) || letters.size() % kGroupLetters != 0) {
        throw Error("The text is not Base64");
    }
    bytes.resize(count - padding);
    return bytes;
}

}  // namespace wm::Base64
