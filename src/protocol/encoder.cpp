#include "protocol/codec.h"
#include "protocol/record_type.h"
#include "protocol/record_writer_internal.h"

namespace wm {
namespace {

/// Larger buffers are given back after use.
constexpr std::size_t kKeptScratch = 1 << 20;

struct Scratch {
    std::unique_ptr<char[]> bytes;
    std::size_t capacity = 0;
};

thread_local Scratch scratch;

// Apart from the scratch, which needs a destructor and so a check on every use.
constinit thread_local std::uint8_t extraLengthBytes[kMaxRecordDepth]{};

}  // namespace

RecordWriter::RecordWriter() : extraLengthBytes(wm::extraLengthBytes) {}

void RecordWriter::LeaveScratch() {
    if (scratch.capacity > kKeptScratch) {
        scratch.bytes.reset();
        scratch.capacity = 0;
    }
}

std::string_view RecordWriter::Write(const Record& record) {
    const char* last = record.Descriptor().encode(record, *this, begin, 0);
    return {begin, last};
}

namespace {

/// Copies a fixed length, which needs no call, and cuts the string to the message's.
template <std::size_t kLength>
std::string CopyAndCut(const char* bytes, std::size_t length) {
    std::string text(bytes, kLength);
    text.resize(length);
    return text;
}

}  // namespace

[[gnu::always_inline]] inline std::string RecordWriter::WriteString(const Record& record) {
    const std::string_view bytes = Write(record);
    // Most messages are short. The room on the stack holds either fixed length, whatever the message took of
    // it, and each gets the heap block that the exact lengths rounded up to it would get.
    constexpr std::size_t kShort = 23;
    constexpr std::size_t kLong = 39;
    static_assert(sizeof local >= kLong);
    if (bytes.size() <= std::string().capacity() || bytes.size() > kLong || begin != local) {
        return std::string(bytes);
    }
    return bytes.size() <= kShort ? CopyAndCut<kShort>(begin, bytes.size())
                                  : CopyAndCut<kLong>(begin, bytes.size());
}

char* RecordWriter::Grow(char* at, std::size_t count) {
    constexpr std::size_t kGrowth = 4;
    const std::size_t used = at - begin;
    if (scratch.capacity < used + count) {
        const std::size_t capacity = used * kGrowth + count;
        auto larger = std::make_unique_for_overwrite<char[]>(capacity);
        std::memcpy(larger.get(), begin, used);
        scratch.bytes = std::move(larger);
        scratch.capacity = capacity;
    } else {
        std::memcpy(scratch.bytes.get(), begin, used);
    }
    begin = scratch.bytes.get();
    end = begin + scratch.capacity;
    return begin + used;
}

char* RecordWriter::PutUnknownBytes(char* at, std::string_view bytes) {
    return PutBytes(at, bytes);
}

void RecordWriter::Refuse(const char* name, const char* fault) {
    throw Error(std::string("The field ") + name + " cannot be sent: " + fault);
}

std::string EncodeRecord(const Record& record) {
    RecordWriter writer;
    return writer.WriteString(record);
}

void AppendRecord(const Record& record, std::string& bytes) {
    RecordWriter writer;
    bytes.append(writer.Write(record));
}

}  // namespace wm
