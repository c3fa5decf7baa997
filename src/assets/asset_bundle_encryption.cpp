#include "assets/asset_bundle_encryption.h"

#include <openssl/evp.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <limits>
#include <random>
#include <sstream>

#include "engine/base/error.h"

namespace wm {

namespace {

constexpr auto& kKeys1 = AssetBundleEncryption::KEYS_1;
constexpr auto& kKeys2 = AssetBundleEncryption::KEYS_2;
constexpr std::int64_t kBlockSize = 1024;
constexpr std::size_t kLengthDigits = 4;
constexpr std::uint32_t kLengthBase = 255;
constexpr std::uint32_t kLongestBody = std::numeric_limits<std::int32_t>::max();
constexpr const char* kEndsInHeader = "The scrambled archive ends within its header";
// What the packing side has scrambled, a line of load name and body length each.
constexpr const char* kPackingLog = "d:\\encrylog.txt";

char TableByte(std::size_t position) {
    return static_cast<char>(kKeys1[position % kKeys1.size()] ^ kKeys2[position % kKeys2.size()]);
}

std::uint32_t LengthMask(std::string_view fileKey) {
    return static_cast<std::uint8_t>(TableByte(0) ^ fileKey.front());
}

std::string PathKey(std::string_view abLoadPath) {
    if (abLoadPath.empty()) {
        throw Error("A scrambled archive needs a load name");
    }
    return AssetBundleEncryption::ToBase64(abLoadPath);
}

/// Turns the file key into the key header, and back.
std::string ToggleKey(std::string key, std::string_view pathKey) {
    for (std::size_t index = 0; index < key.size(); ++index) {
        key[index] = static_cast<char>(key[index] ^ pathKey[index] ^ TableByte(index));
    }
    return key;
}

std::string ReadHeaderBytes(std::istream& input, std::size_t count) {
    std::string bytes(count, '\0');
    if (!input.read(bytes.data(), std::ssize(bytes))) {
        throw Error(kEndsInHeader);
    }
    return bytes;
}

std::string LengthField(std::uint32_t value) {
    std::string digits(kLengthDigits, '\0');
    for (auto digit = digits.rbegin(); digit != digits.rend(); ++digit) {
        *digit = static_cast<char>(value % kLengthBase);
        value /= kLengthBase;
    }
    return digits;
}

std::string RandomBytes(std::size_t count) {
    thread_local std::mt19937 generator{std::random_device{}()};
    std::uniform_int_distribution<std::uint32_t> draw(0, kLengthBase - 1);
    std::string bytes(count, '\0');
    std::ranges::generate(bytes, [&] { return static_cast<char>(draw(generator)); });
    return bytes;
}

void XorInto(char* bytes, const char* mask, std::size_t count) {
    std::size_t index = 0;
    for (; index + sizeof(std::uint64_t) <= count; index += sizeof(std::uint64_t)) {
        std::uint64_t word;
        std::uint64_t maskWord;
        std::memcpy(&word, bytes + index, sizeof word);
        std::memcpy(&maskWord, mask + index, sizeof word);
        word ^= maskWord;
        std::memcpy(bytes + index, &word, sizeof word);
    }
    for (; index < count; ++index) {
        bytes[index] ^= mask[index];
    }
}

template <class Stream>
Stream Open(const std::string& path) {
    Stream stream(path, std::ios::binary);
    if (!stream) {
        throw Error("Cannot open " + path);
    }
    return stream;
}

void Flush(std::ostream& output) {
    if (!output.flush()) {
        throw Error("Cannot write the archive");
    }
}

}  // namespace

ScrambledBody::ScrambledBody(std::string_view fileKey, std::int64_t length)
    : mask(fileKey.size() * kKeys2.size(), '\0'), length(length) {
    static_assert(kKeys2.size() % kKeys1.size() == 0);
    // The tables run on from the header; the file key starts again.
    for (std::size_t index = 0; index < mask.size(); ++index) {
        mask[index] = static_cast<char>(fileKey[index % fileKey.size()] ^ TableByte(fileKey.size() + index));
    }
}

ScrambledBody ScrambledBody::ReadHeader(std::istream& input, std::string_view abLoadPath) {
    const std::string pathKey = PathKey(abLoadPath);
    return ParseHeader(ReadHeaderBytes(input, pathKey.size() + kLengthDigits), pathKey);
}

ScrambledBody ScrambledBody::ParseHeader(std::string_view header, std::string_view pathKey) {
    const std::string fileKey = ToggleKey(std::string(header.substr(0, pathKey.size())), pathKey);
    std::uint32_t length = 0;
    for (const char digit : header.substr(pathKey.size(), kLengthDigits)) {
        length = length * kLengthBase + static_cast<std::uint8_t>(digit);
    }
    length ^= LengthMask(fileKey);
    if (length > kLongestBody) {
        throw Error("The scrambled archive gives a negative length");
    }
    return {fileKey, length};
}

void ScrambledBody::Toggle(std::span<char> bytes, std::int64_t position) const {
    for (std::size_t start = static_cast<std::size_t>(position) % mask.size(); !bytes.empty(); start = 0) {
        const std::size_t count = std::min(bytes.size(), mask.size() - start);
        XorInto(bytes.data(), mask.data() + start, count);
        bytes = bytes.subspan(count);
    }
}

std::string AssetBundleEncryption::ToBase64(std::string_view str) {
    std::string text(4 * ((str.size() + 2) / 3), '\0');
    EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()),
                    reinterpret_cast<const unsigned char*>(str.data()), static_cast<int>(str.size()));
    return text;
}

void AssetBundleEncryption::DecryStream(std::istream& inputStream, std::string_view abLoadPath,
                                        std::ostream& outputStream) {
    const ScrambledBody body = ScrambledBody::ReadHeader(inputStream, abLoadPath);
    std::array<char, kBlockSize> buffer;
    for (std::int64_t position = 0; position < body.Length() && inputStream;) {
        inputStream.read(buffer.data(), std::min(kBlockSize, body.Length() - position));
        const std::streamsize count = inputStream.gcount();
        body.Toggle({buffer.data(), static_cast<std::size_t>(count)}, position);
        outputStream.write(buffer.data(), count);
        position += count;
    }
    Flush(outputStream);
}

void AssetBundleEncryption::DecryFile(const std::string& filePath, std::string_view abLoadPath,
                                      std::ostream& outputStream) {
    auto input = Open<std::ifstream>(filePath);
    DecryStream(input, abLoadPath, outputStream);
}

void AssetBundleEncryption::DecryFile(const std::string& filePath, std::string_view abLoadPath,
                                      const std::string& outputFilePath) {
    auto output = Open<std::ofstream>(outputFilePath);
    DecryFile(filePath, abLoadPath, output);
}

std::span<char> AssetBundleEncryption::DecryInPlace(std::span<char> archive, std::string_view abLoadPath) {
    const std::string pathKey = PathKey(abLoadPath);
    const std::size_t headerSize = pathKey.size() + kLengthDigits;
    if (archive.size() < headerSize) {
        throw Error(kEndsInHeader);
    }
    const ScrambledBody body = ScrambledBody::ParseHeader({archive.data(), headerSize}, pathKey);
    const std::span<char> bytes = archive.subspan(
        headerSize, std::min(archive.size() - headerSize, static_cast<std::size_t>(body.Length())));
    body.Toggle(bytes, 0);
    return bytes;
}

std::string AssetBundleEncryption::DecryBytes(std::string archive, std::string_view abLoadPath) {
    const std::span<char> body = DecryInPlace(archive, abLoadPath);
    archive.erase(0, static_cast<std::size_t>(body.data() - archive.data()));
    archive.resize(body.size());
    return archive;
}

std::string AssetBundleEncryption::EncryBytes(std::string plain, std::string_view abLoadPath) {
    if (plain.size() > kLongestBody) {
        throw Error("The file is too long to scramble");
    }
    const std::string pathKey = PathKey(abLoadPath);
    const std::string fileKey = RandomBytes(pathKey.size());
    const auto length = static_cast<std::uint32_t>(plain.size());
    ScrambledBody(fileKey, length).Toggle(plain, 0);
    return ToggleKey(fileKey, pathKey) + LengthField(length ^ LengthMask(fileKey)) + plain +
           RandomBytes(pathKey.size());
}

void AssetBundleEncryption::EncryFile(const std::string& filePath, std::string_view abLoadPath,
                                      const std::string& outputFilePath) {
    std::ostringstream plain;
    plain << Open<std::ifstream>(filePath).rdbuf();
    const std::size_t length = plain.view().size();
    auto output = Open<std::ofstream>(outputFilePath);
    output << EncryBytes(std::move(plain).str(), abLoadPath);
    Flush(output);
    std::ofstream(kPackingLog, std::ios::app) << abLoadPath << ':' << length << '\n';
}

}  // namespace wm
