/*
 * Sends records to one client, with any planned fault applied on the way. Send encodes, logs,
 * consults the faults and then writes through SendRaw, which keeps the byte count that
 * GameServer::IsIdle compares.
 */
#include "sandbox/server/session.h"

#include "sandbox/server/frame_fault.h"
#include "sandbox/server/game_server.h"
#include "sandbox/server/line_cut.h"

namespace wm::sandbox {
namespace {

std::string Damage(const Frame& frame, Corruption corruption) {
    std::string bytes = frame.Bytes();
    switch (corruption) {
        case Corruption::Checksum:
            bytes[Frame::kCrcOffset] ^= 1;
            return bytes;
        case Corruption::Length:
            return bytes.replace(Frame::kLengthOffset, sizeof(std::int32_t), sizeof(std::int32_t), '\0');
        // The added byte announces a continuation that never comes. Building a new frame keeps the
        // header in step with the longer body.
        case Corruption::Body:
            // A key that never ends.
            return Frame(frame.Type(), std::string(frame.Body()) + '\x80').Bytes();
    }
    return bytes;
}

}  // namespace

void Session::Send(MsgTypes type, const Record& record) {
    if (!isOpen || LineCut::IsCut(*this)) {
        return;
    }
    int length = 0;
    const auto frame = ProtocolTools::ToByteArray(type, record, length);
    if (!frame) {
        throw Error(Format("The sandbox's {0} is too large: {1} bytes", type, length));
    }
    // Logged before any fault, so the log shows the frame whole even when it is dropped or
    // damaged.
    server.wire.Add({Direction::ToClient, id, *frame});
    const std::optional<FrameHit> hit = FrameFault::HitOnMessage(*this, type);
    if (hit == FrameHit::Stall) {
        // SendRaw keeps the late frame from being logged and counted twice.
        After(FrameFault::kStallSeconds, [bytes = frame->Bytes()](Session& late) { late.SendRaw(bytes); });
    } else if (hit != FrameHit::Drop) {
        // A frame fault goes first and leaves a corruption planned for the type to a later frame.
        const std::optional<Corruption> corruption = hit ? Corruption::Body : TakeCorruption(type);
        SendRaw(corruption ? Damage(*frame, *corruption) : frame->Bytes());
    }
    LineCut::CountFrame(*this);
}

std::optional<Corruption> Session::TakeCorruption(MsgTypes type) {
    const auto planned = server.corruptions.extract(type);
    return planned ? std::optional(planned.mapped()) : std::nullopt;
}

void Session::SendRaw(std::string_view bytes) {
    if (isOpen) {
        bytesSent += bytes.size();
        server.transport.Write(id, bytes);
    }
}

void Session::After(double seconds, std::function<void(Session&)> action) {
    // Holds the id rather than the session, which may be gone by then.
    server.After(seconds, [&server = server, id = id, action = std::move(action)] {
        if (const Ref<Session> session = server.FindSession(id)) {
            action(*session);
        }
    });
}

void Session::Close() {
    isOpen = false;
    server.transport.Close(id);
}

}  // namespace wm::sandbox
