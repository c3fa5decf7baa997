/*
 * Checks the store of byte buffers that unpacked pictures are written to, by following the address
 * of a buffer's pages into the store and out again. Keep takes a buffer over or leaves it with the
 * caller, and Room hands out an empty vector with capacity, from the store where one fits. The
 * store outlives a single test, so the fixture empties it before and after each.
 */
#include "engine/render/pixel_buffers.h"

#include "engine/render/packed_image.h"

#include <gtest/gtest.h>

namespace wm {
namespace {

constexpr std::size_t kBand = PixelBuffers::kSmallestKept;

// The size becomes exactly `bytes`, while the capacity is whatever Room chose, which may be more.
std::vector<std::uint8_t> Lent(std::size_t bytes) {
    std::vector<std::uint8_t> buffer = PixelBuffers::Room(bytes);
    buffer.resize(bytes);
    return buffer;
}

// Room of exactly that size, as a buffer made elsewhere has.
std::vector<std::uint8_t> WithRoom(std::size_t bytes) {
    std::vector<std::uint8_t> buffer;
    buffer.reserve(bytes);
    return buffer;
}

constexpr std::size_t kExtra = 1000;

class PixelBuffersTest : public testing::Test {
protected:
    void SetUp() override { PixelBuffers::Clear(); }
    void TearDown() override { PixelBuffers::Clear(); }
};

TEST_F(PixelBuffersTest, AKeptBufferIsLentAgainTheSmallestThatFitsFirst) {
    std::vector<std::uint8_t> band = WithRoom(kBand);
    std::vector<std::uint8_t> larger = WithRoom(kBand + kExtra);
    // The addresses are noted first, because Keep empties the vectors it takes.
    const std::uint8_t* bandPages = band.data();
    const std::uint8_t* largerPages = larger.data();
    // The larger goes in first, so that a store which simply lent the oldest buffer would fail
    // below.
    ASSERT_TRUE(PixelBuffers::Keep(larger));
    ASSERT_TRUE(PixelBuffers::Keep(band));
    EXPECT_EQ(larger.capacity(), 0U);

    const std::vector<std::uint8_t> first = PixelBuffers::Room(kBand);
    EXPECT_EQ(first.data(), bandPages);
    EXPECT_TRUE(first.empty());
    // One byte more than the smaller buffer holds, so it takes the larger.
    const std::vector<std::uint8_t> second = PixelBuffers::Room(kBand + 1);
    EXPECT_EQ(second.data(), largerPages);
    EXPECT_EQ(PixelBuffers::KeptBytes(), 0U);
}

// Another picture's bands, a little larger than the last, land on the pages its bands left.
TEST_F(PixelBuffersTest, RoomMadeForABandFitsTheLargestBand) {
    std::vector<std::uint8_t> band = Lent(kBand);
    const std::uint8_t* pages = band.data();
    ASSERT_TRUE(PixelBuffers::Keep(band));
    // Succeeds only if Room had given the smallest band the full kBandRoom; with room for kBand
    // alone the pages could not serve again.
    EXPECT_EQ(PixelBuffers::Room(PixelBuffers::kBandRoom).data(), pages);
}

TEST_F(PixelBuffersTest, BuffersNotOfABandsSizeAndThoseBeyondTheKeptAreLeftToTheCaller) {
    // One byte below and one above the sizes that are kept. A refused buffer must come back with
    // its contents.
    for (const std::size_t bytes : {kBand - 1, PixelBuffers::kBandRoom + 1}) {
        std::vector<std::uint8_t> other = Lent(bytes);
        EXPECT_FALSE(PixelBuffers::Keep(other));
        EXPECT_EQ(other.size(), bytes);
    }

    std::vector<std::vector<std::uint8_t>> bands;
    // One more than the store holds. All are lent before any is kept, otherwise each call would
    // take back the buffer just kept and the store would never fill.
    for (std::size_t band = 0; band <= PixelBuffers::kKept; ++band) {
        bands.push_back(Lent(kBand));
    }
    for (std::size_t band = 0; band < PixelBuffers::kKept; ++band) {
        EXPECT_TRUE(PixelBuffers::Keep(bands[band]));
    }
    EXPECT_FALSE(PixelBuffers::Keep(bands.back()));
    EXPECT_EQ(bands.back().size(), kBand);
    // Capacity is counted, not size: each buffer holds kBand bytes but has room for kBandRoom.
    EXPECT_EQ(PixelBuffers::KeptBytes(), PixelBuffers::kKept * PixelBuffers::kBandRoom);
}

// Otherwise a run of larger bands would leave the smaller buffers standing beside their new room.
TEST_F(PixelBuffersTest, RoomLargerThanAnyKeptLetsTheLargestGo) {
    std::vector<std::uint8_t> band = WithRoom(kBand);
    std::vector<std::uint8_t> larger = WithRoom(kBand + kExtra);
    ASSERT_TRUE(PixelBuffers::Keep(band));
    ASSERT_TRUE(PixelBuffers::Keep(larger));

    const std::vector<std::uint8_t> largest = PixelBuffers::Room(PixelBuffers::kBandRoom);
    EXPECT_GE(largest.capacity(), PixelBuffers::kBandRoom);
    // Of kBand and kBand + 1000, the larger was dropped and the smaller stays.
    EXPECT_EQ(PixelBuffers::KeptBytes(), kBand);
}

// A whole picture fits no kept buffer, and those kept would stand beside its pixels.
TEST_F(PixelBuffersTest, RoomForAWholePictureLetsEveryKeptBufferGo) {
    std::vector<std::uint8_t> band = WithRoom(kBand);
    std::vector<std::uint8_t> larger = WithRoom(PixelBuffers::kBandRoom);
    ASSERT_TRUE(PixelBuffers::Keep(band));
    ASSERT_TRUE(PixelBuffers::Keep(larger));

    const std::vector<std::uint8_t> whole = PixelBuffers::Room(PixelBuffers::kBandRoom + 1);
    EXPECT_GE(whole.capacity(), PixelBuffers::kBandRoom + 1);
    EXPECT_EQ(PixelBuffers::KeptBytes(), 0U);
}

// A kept buffer still holds the band before: the picture must come out as from fresh room.
TEST_F(PixelBuffersTest, APictureUnpackedIntoAKeptBufferIsAsFromFreshRoom) {
    constexpr int kSide = 400;
    Image picture = Image::Filled(kSide, kSide, {0.2F, 0.4F, 0.6F, 1});
    // One odd value breaks the even fill, so that the picture is not a single colour throughout.
    picture.pixels[7] = 3;
    const std::string packed = PackedImage::Encode(picture);
    const Image fresh = PackedImage::Decode(packed, {});

    // A little larger than needed and filled with a value that would show wherever the unpacking
    // leaves a byte unwritten.
    std::vector<std::uint8_t> stale(fresh.pixels.size() + 100, 0xAB);
    const std::uint8_t* stalePages = stale.data();
    ASSERT_TRUE(PixelBuffers::Keep(stale));
    const Image reused = PackedImage::Decode(packed, {});
    // Without this the comparison would prove nothing, as the pixels might lie in fresh room.
    EXPECT_EQ(reused.pixels.data(), stalePages);
    EXPECT_EQ(reused.pixels, fresh.pixels);
}

}  // namespace
}  // namespace wm
