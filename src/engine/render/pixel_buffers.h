#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace wm::PixelBuffers {

/// Two for each worker: a full-page window's first open unpacks its backdrop and atlases in two waves of
/// bands, and the second starts before the first has been handed over, so with one each it found none kept.
inline constexpr std::size_t kKept = 12;
/// A band's pixels are about a megabyte; smaller blocks the heap serves from pages it already has.
inline constexpr std::size_t kSmallestKept = std::size_t{512} << 10;
/// Room made for a band: pictures' bands differ in size, by up to half again, and a kept buffer too small
/// for the next picture's bands would be let go of for fresh pages. Pages past a band's size stay unmade.
inline constexpr std::size_t kBandRoom = std::size_t{1536} << 10;

/// An empty buffer with room for `bytes`. Room that large comes from a kept buffer, on pages already made:
/// fresh pages cost a band about two thirds of its unpacking. When no kept buffer is large enough, one is
/// let go of before new room is made, so that kept and lent buffers together stay as many as were ever
/// unpacking at once; room for more than a band lets every kept buffer go.
std::vector<std::uint8_t> Room(std::size_t bytes);

/// Takes `buffer` to lend again, leaving it empty, unless it is not of a band's size or enough are kept:
/// then it is left as it was for the caller to let go of. Returns whether it was taken.
bool Keep(std::vector<std::uint8_t>& buffer);

/// The bytes of room held by kept buffers.
std::size_t KeptBytes();

/// Lets go of every kept buffer: a scene is read with none beside it.
void Clear();

}  // namespace wm::PixelBuffers
