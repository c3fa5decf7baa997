#include "engine/render/pixel_buffers.h"

#include "engine/render/packed_image.h"

#include <gtest/gtest.h>

namespace wm {
namespace {

constexpr std::size_t kBand = PixelBuffers::kSmallestKept;

std::vector<std::uint8_t> Lent(std::size_t bytes) {
    std::vector<std::uint8_t> buffer = PixelBuffers::Room(bytes);
    buffer.resize(bytes);
    return buffer;
}

class PixelBuffersTest : public testing::Test {
protected:
    void SetUp() override { PixelBuffers::Clear(); }
    void TearDown() override { PixelBuffers::Clear(); }
};

TEST_F(PixelBuffersTest, AKeptBufferIsLentAgainTheSmallestThatFitsFirst) {
    std::vector<std::uint8_t> band = Lent(kBand);
    std::vector<std::uint8_t> large = Lent(2 * PixelBuffers::kBandRoom);
    const std::uint8_t* bandPages = band.data();
    const std::uint8_t* largePages = large.data();
    ASSERT_TRUE(PixelBuffers::Keep(large));
    ASSERT_TRUE(PixelBuffers::Keep(band));
    EXPECT_TRUE(large.empty());
    EXPECT_EQ(large.capacity(), 0U);

    // Another picture's band, larger than the one before, still lands on its pages.
    const std::vector<std::uint8_t> next = PixelBuffers::Room(PixelBuffers::kBandRoom);
    EXPECT_EQ(next.data(), bandPages);
    EXPECT_TRUE(next.empty());
    const std::vector<std::uint8_t> larger = PixelBuffers::Room(PixelBuffers::kBandRoom + 1);
    EXPECT_EQ(larger.data(), largePages);
    EXPECT_EQ(PixelBuffers::KeptBytes(), 0U);
}

TEST_F(PixelBuffersTest, SmallBuffersAndThoseBeyondTheWorkersAreLeftToTheCaller) {
    std::vector<std::uint8_t> small = Lent(kBand - 1);
    EXPECT_FALSE(PixelBuffers::Keep(small));
    EXPECT_EQ(small.size(), kBand - 1);

    std::vector<std::vector<std::uint8_t>> bands;
    for (std::size_t band = 0; band <= PixelBuffers::kKept; ++band) {
        bands.push_back(Lent(kBand));
    }
    for (std::size_t band = 0; band < PixelBuffers::kKept; ++band) {
        EXPECT_TRUE(PixelBuffers::Keep(bands[band]));
    }
    EXPECT_FALSE(PixelBuffers::Keep(bands.back()));
    EXPECT_EQ(bands.back().size(), kBand);
    EXPECT_EQ(PixelBuffers::KeptBytes(), PixelBuffers::kKept * PixelBuffers::kBandRoom);
}

// Otherwise a run of larger bands would leave the smaller buffers standing beside their new room.
TEST_F(PixelBuffersTest, RoomLargerThanAnyKeptLetsTheLargestGo) {
    std::vector<std::uint8_t> band = Lent(kBand);
    std::vector<std::uint8_t> larger = Lent(2 * PixelBuffers::kBandRoom);
    const std::size_t bandRoom = band.capacity();
    ASSERT_TRUE(PixelBuffers::Keep(band));
    ASSERT_TRUE(PixelBuffers::Keep(larger));

    const std::vector<std::uint8_t> largest = PixelBuffers::Room(4 * PixelBuffers::kBandRoom);
    EXPECT_GE(largest.capacity(), 4 * PixelBuffers::kBandRoom);
    EXPECT_EQ(PixelBuffers::KeptBytes(), bandRoom);
}

// A kept buffer still holds the band before: the picture must come out as from fresh room.
TEST_F(PixelBuffersTest, APictureUnpackedIntoAKeptBufferIsAsFromFreshRoom) {
    constexpr int kSide = 400;
    Image picture = Image::Filled(kSide, kSide, {0.2F, 0.4F, 0.6F, 1});
    picture.pixels[7] = 3;
    const std::string packed = PackedImage::Encode(picture);
    const Image fresh = PackedImage::Decode(packed, {});

    std::vector<std::uint8_t> stale(fresh.pixels.size() + 100, 0xAB);
    const std::uint8_t* stalePages = stale.data();
    ASSERT_TRUE(PixelBuffers::Keep(stale));
    const Image reused = PackedImage::Decode(packed, {});
    EXPECT_EQ(reused.pixels.data(), stalePages);
    EXPECT_EQ(reused.pixels, fresh.pixels);
}

}  // namespace
}  // namespace wm
