#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/render/image.h"

namespace wm {

/// The form in which the packer stores its own pictures: the pixels as the driver takes them, the bottom row
/// first, compressed, so that unpacking them costs a fraction of a PNG's inflating and unfiltering. A header
/// gives the form's version, the size and whether every pixel is opaque, and pixels that do not fill that
/// size exactly are refused; the bundle that holds the picture checks its bytes, so a damaged one is refused
/// before it reaches the unpacking.
namespace PackedImage {

/// Written into each picture; the client reads no other. A change to the form raises it, and the content is
/// packed again.
inline constexpr std::uint32_t kVersion = 3;

bool IsPacked(std::string_view bytes);

std::string Encode(const Image& image);

/// The size from the header, with the pixels left empty; none when the bytes are too short to tell. Throws
/// for a picture too large to draw.
std::optional<Image> SizeOf(std::string_view bytes);

/// Throws when the bytes are damaged.
Image Decode(std::string_view bytes, Image::Layout layout);

}  // namespace PackedImage

}  // namespace wm
