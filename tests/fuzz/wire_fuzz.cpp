// The input is one byte that sets the size of the chunks, and then a stream of frames. A frame's type picks
// the record that its body is read as, and its CRC need not be right.
#include "fuzz/fuzz_target.h"
#include "net/frame_assembler.h"
#include "net/protocol_tools.h"
#include "protocol/reflection.h"

namespace wm {
namespace {

using fuzz::Require;

/// Whatever decodes can be printed, copied and written again, and then reads back the same.
void CheckBody(const RecordType& type, const Frame& frame) {
    const Ref<Record> record = ProtocolTools::ParseFrom(type, frame);
    if (!record) {
        return;
    }
    const Frame written(frame.Type(), EncodeRecord(*record));
    Require(written.IsIntact());
    const Ref<Record> again = ProtocolTools::ParseFrom(type, written);
    Require(again && EncodeRecord(*again) == written.Body());
    Require(DescribeRecord(*DeepCopy(record)) == DescribeRecord(*record));
}

void CheckStream(std::string_view stream, std::size_t chunkSize) {
    FrameAssembler assembler;
    std::size_t consumed = 0;
    for (std::size_t at = 0; at < stream.size(); at += chunkSize) {
        assembler.Append(stream.substr(at, chunkSize));
        while (const auto frame = assembler.Take()) {
            Require(stream.substr(consumed).starts_with(frame->Bytes()));
            consumed += frame->Bytes().size();
            CheckBody(*AllRecordTypes()[frame->Type() % AllRecordTypes().size()], *frame);
        }
    }
    // A mutation that changes a body's length spoils its frame, so what is left over is tried as a body too.
    if (const auto header = assembler.NextHeader()) {
        CheckBody(*AllRecordTypes()[header->type % AllRecordTypes().size()],
                  Frame(std::string(stream.substr(consumed))));
    }
}

void CheckInput(std::string_view input) {
    constexpr std::size_t kLargestChunk = 256;
    const std::size_t chunkSize = fuzz::TakeChoice(input, kLargestChunk) + 1;
    CheckStream(input, chunkSize);
}

}  // namespace
}  // namespace wm

WM_FUZZ_TARGET(wm::CheckInput)
