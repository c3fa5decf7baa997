#include "engine/render/pixel_buffers.h"

#include <algorithm>
#include <mutex>
#include <utility>

namespace wm::PixelBuffers {
namespace {

// Workers lend while the main thread keeps what the driver has taken.
struct Kept {
    std::mutex mutex;
    std::vector<std::vector<std::uint8_t>> buffers;
};

Kept& TheKept() {
    static auto& kept = *new Kept;
    return kept;
}

bool ByRoom(const std::vector<std::uint8_t>& one, const std::vector<std::uint8_t>& other) {
    return one.capacity() < other.capacity();
}

}  // namespace

std::vector<std::uint8_t> Room(std::size_t bytes) {
    std::vector<std::uint8_t> room;
    if (bytes > kBandRoom) {
        // No kept buffer fits a whole picture, and those kept would stand in the heap beside its pixels and
        // its copy in the driver: a scene's map, the largest moment of its loading.
        Clear();
    } else if (bytes >= kSmallestKept) {
        Kept& kept = TheKept();
        const std::scoped_lock lock(kept.mutex);
        std::vector<std::vector<std::uint8_t>>& buffers = kept.buffers;
        // The smallest that fits, so that a large one stays for a large band; or, when none fits, the
        // largest, whose pages go back as the new room is made.
        auto chosen =
            std::ranges::find_if(buffers, [&](const auto& buffer) { return buffer.capacity() >= bytes; });
        if (chosen == buffers.end()) {
            chosen = std::ranges::max_element(buffers, ByRoom);
        }
        if (chosen != buffers.end()) {
            room = std::move(*chosen);
            buffers.erase(chosen);
        }
    }
    if (room.capacity() < bytes) {
        // Let go of first: held through the new room, the old pages would stand beside it.
        std::vector<std::uint8_t>().swap(room);
        room.reserve(bytes >= kSmallestKept ? std::max(bytes, kBandRoom) : bytes);
    }
    return room;
}

bool Keep(std::vector<std::uint8_t>& buffer) {
    // A whole large picture's buffer, kept, would stand in the heap for as long as six bands'.
    if (buffer.capacity() < kSmallestKept || buffer.capacity() > kBandRoom) {
        return false;
    }
    Kept& kept = TheKept();
    const std::scoped_lock lock(kept.mutex);
    if (kept.buffers.size() >= kKept) {
        return false;
    }
    buffer.clear();
    // Kept smallest first, so that the first to fit is the smallest.
    const auto at = std::ranges::upper_bound(kept.buffers, buffer, ByRoom);
    kept.buffers.insert(at, std::exchange(buffer, {}));
    return true;
}

std::size_t KeptBytes() {
    Kept& kept = TheKept();
    const std::scoped_lock lock(kept.mutex);
    std::size_t bytes = 0;
    for (const std::vector<std::uint8_t>& buffer : kept.buffers) {
        bytes += buffer.capacity();
    }
    return bytes;
}

void Clear() {
    Kept& kept = TheKept();
    std::vector<std::vector<std::uint8_t>> buffers;
    {
        const std::scoped_lock lock(kept.mutex);
        buffers.swap(kept.buffers);
    }
}

}  // namespace wm::PixelBuffers
