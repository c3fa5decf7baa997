#include <protozero/varint.hpp>

#include <bit>
#include <cstring>

#include "protocol/codec.h"
#include "protocol/record_type.h"

namespace wm {
namespace {

static_assert(std::endian::native == std::endian::little, "keys and floats are copied as they lie in memory");

/// A key with the longest number or length.
constexpr std::size_t kLongestScalar = 2 + protozero::max_varint_length;
constexpr std::uint64_t kOneByteLimit = 0x80;

[[gnu::always_inline]] inline char* PutKey(char* at, EncodedKey key) {
    std::memcpy(at, &key.bytes, sizeof key.bytes);
    return at + key.size;
}

/// A negative number is widened to 64 bits, and so takes ten bytes.
[[gnu::always_inline]] inline char* PutNumber(char* at, std::integral auto number) {
    const auto value = static_cast<std::uint64_t>(number);
    if (value < kOneByteLimit) [[likely]] {
        *at = static_cast<char>(value);
        return at + 1;
    }
    if (value < kOneByteLimit * kOneByteLimit) [[likely]] {
        at[0] = static_cast<char>(value | kOneByteLimit);
        at[1] = static_cast<char>(value / kOneByteLimit);
        return at + 2;
    }
    return at + protozero::add_varint_to_buffer(at, value);
}

char* PutNumber(char* at, float value) {
    std::memcpy(at, &value, sizeof value);
    return at + sizeof value;
}

/// With many records, most of the time would go into waiting for their memory.
[[gnu::always_inline]] inline void Prefetch(const Record& record) {
    constexpr std::size_t kCacheLine = 64;
    for (std::size_t offset = kCacheLine; offset < record.Descriptor().size; offset += kCacheLine) {
        __builtin_prefetch(reinterpret_cast<const char*>(&record) + offset);
    }
}

/// The buffer that a large message grew is kept for the next one on the same thread, so that it is neither
/// allocated nor copied while it grows again.
struct Scratch {
    std::unique_ptr<char[]> bytes;
    std::size_t capacity = 0;
};

/// Larger buffers are given back after use.
constexpr std::size_t kKeptScratch = 1 << 20;

thread_local Scratch scratch;

/// Writes in one pass, with no sizes computed beforehand. The write position is passed along rather than
/// stored, which keeps it in a register.
///
/// Single numbers are written unchecked: each record begins by making sure of `spare` bytes, enough for a
/// number in every field, and whatever writes more than that makes sure of them again.
class Encoder {
public:
    Encoder() = default;
    Encoder(const Encoder&) = delete;
    Encoder& operator=(const Encoder&) = delete;

    ~Encoder() {
        if (scratch.capacity > kKeptScratch) {
            scratch = {};
        }
    }

    std::string_view Encode(const Record& record) {
        const char* last = PutRecord(begin, record, 0);
        return {begin, last};
    }

private:
    char* Room(char* at, std::size_t count) {
        if (static_cast<std::size_t>(end - at) < count) [[unlikely]] {
            return Grow(at, count);
        }
        return at;
    }

    /// Moves to the kept buffer, made larger first when it is too small.
    [[gnu::noinline]] char* Grow(char* at, std::size_t count) {
        constexpr std::size_t kGrowth = 4;
        const std::size_t used = at - begin;
        if (scratch.capacity < used + count) {
            const std::size_t capacity = used * kGrowth + count;
            auto larger = std::make_unique_for_overwrite<char[]>(capacity);
            std::memcpy(larger.get(), begin, used);
            scratch = {std::move(larger), capacity};
        } else {
            std::memcpy(scratch.bytes.get(), begin, used);
        }
        begin = scratch.bytes.get();
        end = begin + scratch.capacity;
        return begin + used;
    }

    char* PutBytes(char* at, std::string_view bytes, std::size_t spare) {
        at = Room(at, bytes.size() + spare);
        return bytes.empty() ? at : std::copy(bytes.begin(), bytes.end(), at);
    }

    template <class T>
    [[gnu::always_inline]] char* Put(char* at, EncodedKey key, const T& value, std::size_t spare) {
        if constexpr (std::is_same_v<T, std::string>) {
            return PutBytes(PutNumber(PutKey(at, key), value.size()), value, spare);
        } else {
            return PutNumber(PutKey(at, key), value);
        }
    }

    template <class T, FieldLabel kLabel>
    [[gnu::always_inline]] char* PutField(char* at, EncodedKey key, const void* member, std::size_t spare) {
        if constexpr (kLabel == FieldLabel::Repeated) {
            const auto& items = static_cast<const List<T>*>(member)->Items();
            if (!items.empty()) {
                at = Room(at, items.size() * kLongestScalar + spare);
                for (const T& value : items) {
                    at = Put(at, key, value, spare + kLongestScalar);
                }
            }
            return at;
        } else {
            const T& value = *static_cast<const T*>(member);
            return kLabel == FieldLabel::Optional && value == T() ? at : Put(at, key, value, spare);
        }
    }

    /// The length precedes the body but is known only after it. It gets the room that the previous one at
    /// this depth took, and the body is moved when that proves wrong.
    [[gnu::always_inline]] char* PutEmbedded(char* at, EncodedKey key, const Record& record, int depth) {
        at = PutKey(Room(at, kLongestScalar), key);
        const std::size_t lengthAt = at - begin;
        const std::size_t guessed = 1 + extraLengthBytes[depth];
        at = PutRecord(at + guessed, record, depth + 1);
        const std::size_t length = at - begin - lengthAt - guessed;
        const std::size_t needed = length < kOneByteLimit ? 1 : protozero::length_of_varint(length);
        if (needed != guessed) [[unlikely]] {
            at = Room(at, needed) - guessed + needed;
            std::memmove(at - length, begin + lengthAt + guessed, length);
            extraLengthBytes[depth] = needed - 1;
        }
        PutNumber(begin + lengthAt, length);
        return at;
    }

    [[noreturn, gnu::noinline]] static void Refuse(const FieldInfo& field, const char* fault) {
        throw Error(std::string("The field ") + field.name + " cannot be sent: " + fault);
    }

    /// The one function that recurses, so that a list of small records costs no call for each.
    [[gnu::noinline]] char* PutRecords(char* at, const FieldInfo& field, const void* member,
                                       RecordBatch& batch, std::size_t count, int depth) {
        if (depth >= kMaxRecordDepth) {
            Refuse(field, "it is nested too deeply");
        }
        for (std::size_t index = 0, inBatch = 0; index < count; ++index, ++inBatch) {
            if (inBatch == batch.size()) [[unlikely]] {
                field.embedded->peek(member, index, batch);
                inBatch = 0;
            }
            const Record* record = batch[inBatch];
            if (!record) {
                Refuse(field, "it lists an empty record");
            }
            at = PutEmbedded(at, field.encodedKey, *record, depth);
        }
        return at;
    }

    [[gnu::always_inline]] char* PutRecord(char* at, const Record& record, int depth) {
        using enum FieldLabel;
        const auto fields = record.Descriptor().fields;
        const std::size_t spare = fields.size() * kLongestScalar;
        at = Room(at, spare);
        Prefetch(record);
        for (const FieldInfo& field : fields) {
            const void* member = field.AddressIn(record);
            // Most fields are of these two shapes, and branches are cheaper than the jump.
            if (field.shape == ShapeOf(FieldKind::UInt32, Required)) [[likely]] {
                at = PutField<std::uint32_t, Required>(at, field.encodedKey, member, spare);
                continue;
            }
            if (field.kind == FieldKind::UInt32 && field.label == Repeated) {
                at = PutField<std::uint32_t, Repeated>(at, field.encodedKey, member, spare);
                continue;
            }
            switch (field.shape) {
#define WM_PUT(kind, label, T)                                        \
    case ShapeOf(FieldKind::kind, label):                             \
        at = PutField<T, label>(at, field.encodedKey, member, spare); \
        break;
#define WM_PUT_ANY(kind, T) WM_PUT(kind, Required, T) WM_PUT(kind, Optional, T) WM_PUT(kind, Repeated, T)
                WM_PUT(UInt32, Optional, std::uint32_t)
                WM_PUT_ANY(Bool, bool)
                WM_PUT_ANY(Int32, std::int32_t)
                WM_PUT_ANY(UInt64, std::uint64_t)
                WM_PUT_ANY(Float, float)
                WM_PUT_ANY(String, std::string)
                WM_PUT_ANY(Bytes, std::string)
#undef WM_PUT_ANY
#undef WM_PUT
                default:
                    RecordBatch batch;
                    if (const std::size_t count = field.embedded->peek(member, 0, batch)) {
                        at = Room(PutRecords(at, field, member, batch, count, depth), spare);
                    }
            }
        }
        return record.UnknownFields().empty() ? at : PutBytes(at, record.UnknownFields(), 0);
    }

    std::uint8_t extraLengthBytes[kMaxRecordDepth]{};

    // Nearly every message fits, and then nothing is allocated.
    char local[4096];
    char* begin = local;
    char* end = local + sizeof local;
};

}  // namespace

std::string EncodeRecord(const Record& record) {
    Encoder encoder;
    return std::string(encoder.Encode(record));
}

void AppendRecord(const Record& record, std::string& bytes) {
    Encoder encoder;
    bytes.append(encoder.Encode(record));
}

}  // namespace wm
