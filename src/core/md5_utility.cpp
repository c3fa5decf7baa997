/*
 * Turns texts, files and bundle paths into MD5 names. Every digest goes through Md5; the two name
 * formats first pass their text through DigestOfName, and GetABPathMD5String builds a whole path
 * from both.
 */
#include "core/md5_utility.h"

#include <fmt/format.h>
#include <openssl/evp.h>
#include <openssl/md5.h>

#include <array>

#include "engine/base/error.h"
#include "engine/base/text.h"
#include "engine/io/files.h"

namespace wm {

namespace {

// Dropping the slashes makes "a/b", "a\b" and "ab" share one digest.
std::string DigestOfName(std::string_view text) {
    return ToUpper(MD5Utility::Md5(ReplaceAll(ReplaceAll(text, "/", ""), "\\", "")));
}

}  // namespace

std::string MD5Utility::Md5(std::string_view bytes) {
    std::array<unsigned char, MD5_DIGEST_LENGTH> digest{};
    if (!EVP_Digest(bytes.data(), bytes.size(), digest.data(), nullptr, EVP_md5(), nullptr)) {
        throw Error("MD5 is not available");
    }
    // The zero padding keeps 16 bytes at 32 digits, which the fixed cuts below count on: byte 10
    // gives "0a", not "a".
    return fmt::format("{:02x}", fmt::join(digest, ""));
}

std::string MD5Utility::GetFileInfoHashMd5String(const std::string& filePath) {
    return Md5(Files::Read(filePath));
}

std::string MD5Utility::GetFileHashMd5String_16(std::string_view text) {
    const std::string digits = DigestOfName(text);
    return fmt::format("{}-{}", digits.substr(0, 4), digits.substr(4, 4));
}

std::string MD5Utility::GetFileHashMd5String(std::string_view text) {
    const std::string digits = DigestOfName(text);
    return fmt::format("{}-{}-{}-{}-{}", digits.substr(0, 8), digits.substr(8, 4), digits.substr(12, 4),
                       digits.substr(16, 4), digits.substr(20));
}

std::string MD5Utility::GetABPathMD5String(std::string_view path) {
    if (path.empty()) {
        return {};
    }
    // A path with a backslash is split at backslashes alone; DigestOfName then drops any "/" left
    // within a part. "ui/icons/a" gives two folders of 9 characters and a last name of 36.
    const List<std::string> parts = Split(path, Contains(path, "\\") ? '\\' : '/');
    std::string hashed;
    for (std::size_t index = 0; index + 1 < parts.size(); ++index) {
        hashed += GetFileHashMd5String_16(parts[index]) + '/';
    }
    return hashed + GetFileHashMd5String(parts.back());
}

}  // namespace wm
