#pragma once

#include <optional>

#include "net/frame.h"

namespace wm {

/// Cuts a byte stream into frames.
class FrameAssembler {
public:
    struct Header {
        std::int32_t length;
        std::uint32_t type;
    };

    /// A broken stream takes no more bytes.
    void Append(std::string_view chunk);

    /// The header of the next frame, once it is there.
    std::optional<Header> NextHeader() const;

    /// True when the next frame announces an impossible length. There is no telling where the one after it
    /// begins, so the stream stays broken until `Clear`.
    bool IsBroken() const;

    /// Removes the next frame, once all of it is there, and hands it over in room that the frames after it
    /// reuse: it holds until the next `Take`. Its CRC is the caller's to check.
    const Frame* Take();

    std::size_t WaitingBytes() const { return buffer.size() - taken; }
    void Clear();

private:
    std::string buffer;
    std::size_t taken = 0;
    // A steady stream, such as the walks of the players around, is copied into the same room again.
    std::optional<Frame> lastTaken;
};

}  // namespace wm
