// The input is one byte that chooses the layout asked for, and then a picture's file: packed, PNG or JPEG, as
// a damaged or forged package holds it. A picture is refused with an error or read whole, and its start never
// tells another size than its pixels have.
#include "engine/base/error.h"
#include "engine/render/image.h"
#include "engine/render/image_start.h"
#include "fuzz/fuzz_target.h"

namespace wm {
namespace {

constexpr std::size_t kLayouts = 4;

void ReadPicture(std::string_view input) {
    const std::size_t choice = fuzz::TakeChoice(input, kLayouts);
    const Image::Layout layout{.bottomRowFirst = (choice & 1U) != 0, .premultiplied = (choice & 2U) != 0};
    std::optional<Image> start;
    try {
        start = SizeFromStart(input);
    } catch (const Error&) {
        start.reset();
    }
    try {
        const Image image = Image::Decode(input, layout);
        fuzz::Require(image.width > 0 && image.height > 0 && image.width <= Image::kLargestSide &&
                      image.height <= Image::kLargestSide);
        fuzz::Require(image.pixels.size() == std::size_t{Image::kChannels} * image.width * image.height);
        fuzz::Require(!start || (start->width == image.width && start->height == image.height));
    } catch (const Error&) {
        // Refused, as a damaged picture is.
    }
}

}  // namespace
}  // namespace wm

WM_FUZZ_TARGET(wm::ReadPicture)
