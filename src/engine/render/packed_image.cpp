#include "engine/render/packed_image.h"

#include <archive.h>
#include <archive_entry.h>
#include <zlib.h>

#include <array>
#include <cstring>
#include <memory>

#include "engine/base/format.h"

namespace wm::PackedImage {
namespace {

// Binary from its first byte, and unlike any PNG or JPEG start.
constexpr std::string_view kStart{"\x89WMP\r\n\x1A\n", 8};
// The start, the version of the form, then the checksum of all that follows it: the width, the height and the
// compressed pixels. A picture of another version, or of none, is refused: its bytes may mean anything.
constexpr std::size_t kVersionAt = kStart.size();
constexpr std::size_t kChecksumAt = kVersionAt + 4;
constexpr std::size_t kWidthAt = kChecksumAt + 4;
constexpr std::size_t kHeightAt = kWidthAt + 4;
constexpr std::size_t kHeaderSize = kHeightAt + 4;
// Against 19, the highest, this packs an atlas page 25 times sooner into a tenth more room, and unpacks
// a fifth faster.
constexpr std::string_view kCompression = "zstd:compression-level=9";

void PutNumber(std::string& bytes, std::uint32_t number) {
    for (int shift = 0; shift < 32; shift += 8) {
        bytes.push_back(static_cast<char>((number >> shift) & 0xFFU));
    }
}

std::uint32_t NumberAt(std::string_view bytes, std::size_t at) {
    std::uint32_t number = 0;
    for (int index = 3; index >= 0; --index) {
        number = (number << 8) | static_cast<std::uint8_t>(bytes[at + index]);
    }
    return number;
}

std::uint32_t ChecksumOf(std::string_view bytes) {
    return static_cast<std::uint32_t>(crc32_z(0, reinterpret_cast<const Bytef*>(bytes.data()), bytes.size()));
}

using Archive = std::unique_ptr<archive, int (*)(archive*)>;

void Check(bool succeeded, archive* stream, std::string_view doing) {
    if (!succeeded) {
        const char* reason = archive_error_string(stream);
        throw Error(Format("{0}: {1}", doing, reason ? reason : "its pixels end too soon"));
    }
}

la_ssize_t AppendTo(archive*, void* output, const void* bytes, std::size_t size) {
    static_cast<std::string*>(output)->append(static_cast<const char*>(bytes), size);
    return static_cast<la_ssize_t>(size);
}

std::string Compressed(const std::vector<std::uint8_t>& pixels) {
    std::string compressed;
    const Archive writer(archive_write_new(), archive_write_free);
    constexpr std::string_view kDoing = "Cannot pack the image";
    Check(archive_write_set_format_raw(writer.get()) == ARCHIVE_OK &&
              archive_write_add_filter_zstd(writer.get()) == ARCHIVE_OK &&
              archive_write_set_options(writer.get(), std::string(kCompression).c_str()) == ARCHIVE_OK &&
              archive_write_set_bytes_in_last_block(writer.get(), 1) == ARCHIVE_OK &&
              archive_write_open(writer.get(), &compressed, nullptr, AppendTo, nullptr) == ARCHIVE_OK,
          writer.get(), kDoing);
    const std::unique_ptr<archive_entry, void (*)(archive_entry*)> entry(archive_entry_new(),
                                                                         archive_entry_free);
    archive_entry_set_pathname(entry.get(), "pixels");
    archive_entry_set_filetype(entry.get(), AE_IFREG);
    archive_entry_set_size(entry.get(), static_cast<la_int64_t>(pixels.size()));
    Check(archive_write_header(writer.get(), entry.get()) == ARCHIVE_OK &&
              archive_write_data(writer.get(), pixels.data(), pixels.size()) ==
                  static_cast<la_ssize_t>(pixels.size()) &&
              archive_write_close(writer.get()) == ARCHIVE_OK,
          writer.get(), kDoing);
    return compressed;
}

// Exactly `size` bytes, or false.
bool ReadFully(archive* reader, std::uint8_t* to, std::size_t size) {
    while (size > 0) {
        const la_ssize_t read = archive_read_data(reader, to, size);
        if (read <= 0) {
            return false;
        }
        to += read;
        size -= static_cast<std::size_t>(read);
    }
    return true;
}

}  // namespace

bool IsPacked(std::string_view bytes) {
    return bytes.starts_with(kStart);
}

std::string Encode(const Image& image) {
    if (image.width <= 0 || image.height <= 0 ||
        image.pixels.size() != std::size_t{Image::kChannels} * image.width * image.height) {
        throw Error(Format("Cannot pack an image of {0} by {1} pixels", image.width, image.height));
    }
    std::string checked;
    PutNumber(checked, static_cast<std::uint32_t>(image.width));
    PutNumber(checked, static_cast<std::uint32_t>(image.height));
    checked += Compressed(image.pixels);
    std::string bytes(kStart);
    PutNumber(bytes, kVersion);
    PutNumber(bytes, ChecksumOf(checked));
    return bytes + checked;
}

std::optional<Image> SizeOf(std::string_view bytes) {
    if (!IsPacked(bytes) || bytes.size() < kHeaderSize) {
        return std::nullopt;
    }
    if (const std::uint32_t version = NumberAt(bytes, kVersionAt); version != kVersion) {
        throw Error(Format("The packed image is of version {0}, and this client reads version {1}", version,
                           kVersion));
    }
    const std::uint32_t width = NumberAt(bytes, kWidthAt);
    const std::uint32_t height = NumberAt(bytes, kHeightAt);
    if (width > Image::kLargestSide || height > Image::kLargestSide) {
        throw Error(Format("An image of {0} by {1} pixels is too large", width, height));
    }
    if (width == 0 || height == 0) {
        throw Error("The image is damaged");
    }
    return Image{static_cast<int>(width), static_cast<int>(height), {}};
}

// Each row is unpacked straight into its place, and premultiplied there while it is fresh in the cache.
Image Decode(std::string_view bytes, Image::Layout layout) {
    std::optional<Image> image = SizeOf(bytes);
    if (!image || NumberAt(bytes, kChecksumAt) != ChecksumOf(bytes.substr(kWidthAt))) {
        throw Error("The image is damaged");
    }
    const std::string_view compressed = bytes.substr(kHeaderSize);
    const Archive reader(archive_read_new(), archive_read_free);
    archive_read_support_format_raw(reader.get());
    archive_read_support_filter_zstd(reader.get());
    archive_entry* entry = nullptr;
    Check(archive_read_open_memory(reader.get(), compressed.data(), compressed.size()) == ARCHIVE_OK &&
              archive_read_next_header(reader.get(), &entry) == ARCHIVE_OK &&
              archive_filter_code(reader.get(), 0) == ARCHIVE_FILTER_ZSTD,
          reader.get(), "The image is damaged");
    const std::size_t rowSize = std::size_t{Image::kChannels} * image->width;
    image->pixels.resize(rowSize * image->height);
    for (int row = 0; row < image->height; ++row) {
        std::uint8_t* target =
            image->pixels.data() + (rowSize * (layout.bottomRowFirst ? image->height - 1 - row : row));
        Check(ReadFully(reader.get(), target, rowSize), reader.get(), "The image is damaged");
        if (layout.premultiplied) {
            Image::Premultiply(target, target, rowSize);
        }
    }
    std::array<std::uint8_t, 1> beyond{};
    if (archive_read_data(reader.get(), beyond.data(), beyond.size()) != 0) {
        throw Error("The image is damaged: it holds more pixels than its size");
    }
    return *std::move(image);
}

}  // namespace wm::PackedImage
