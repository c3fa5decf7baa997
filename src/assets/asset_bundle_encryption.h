#pragma once

#include <array>
#include <cstdint>
#include <iosfwd>
#include <span>
#include <string>
#include <string_view>

namespace wm {

/// The scrambling that every bundle's archive travels in: a key header, the body's length, the body and
/// filler. It keeps casual eyes out and is no cipher. Callable from any thread; failures throw.
class AssetBundleEncryption {
public:
    static constexpr std::array<std::uint8_t, 7> KEYS_1{0x5B, 0xC3, 0x1E, 0x97, 0x6A, 0xE4, 0x2D};
    static constexpr std::array<std::uint8_t, 14> KEYS_2{0x84, 0x39, 0xF0, 0x4C, 0xA7, 0x12, 0xDB,
                                                         0x68, 0x9E, 0x05, 0x73, 0xBA, 0x41, 0xCF};

    static std::string ToBase64(std::string_view str);

    /// Writes the plain body of one archive. Of an archive that is cut short it writes what there is.
    static void DecryStream(std::istream& inputStream, std::string_view abLoadPath,
                            std::ostream& outputStream);
    static void DecryFile(const std::string& filePath, std::string_view abLoadPath,
                          std::ostream& outputStream);
    static void DecryFile(const std::string& filePath, std::string_view abLoadPath,
                          const std::string& outputFilePath);

    /// The same in memory, and in place when the archive is moved in.
    static std::string DecryBytes(std::string archive, std::string_view abLoadPath);

    /// Unscrambles the body where it stands, behind the header, and gives it.
    static std::span<char> DecryInPlace(std::span<char> archive, std::string_view abLoadPath);

    /// The packing side. Every call draws a new key; the file form also notes the archive in the packing log.
    static std::string EncryBytes(std::string plain, std::string_view abLoadPath);
    static void EncryFile(const std::string& filePath, std::string_view abLoadPath,
                          const std::string& outputFilePath);
};

/// What the start of a scrambled archive says about its body.
class ScrambledBody {
public:
    ScrambledBody(std::string_view fileKey, std::int64_t length);

    /// Consumes the key header and the length field.
    static ScrambledBody ReadHeader(std::istream& input, std::string_view abLoadPath);

    /// The key header and the length field, of the size that `pathKey` gives them.
    static ScrambledBody ParseHeader(std::string_view header, std::string_view pathKey);

    /// Scrambles or unscrambles the bytes that stand at `position` of the body.
    void Toggle(std::span<char> bytes, std::int64_t position) const;

    std::int64_t Length() const { return length; }

private:
    /// The keys combined, up to where they all start over together.
    std::string mask;
    std::int64_t length;
};

}  // namespace wm
