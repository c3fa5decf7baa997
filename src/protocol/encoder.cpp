#include <protozero/varint.hpp>

#include <bit>
#include <cstring>

#include "protocol/codec.h"
#include "protocol/record_type.h"

namespace wm {
namespace {

static_assert(std::endian::native == std::endian::little, "floats are copied as they lie in memory");

/// Enough for any key with any number or length.
constexpr std::size_t kLongestScalar = 16;
constexpr std::uint64_t kOneByteLimit = 0x80;

char* PutVarint(char* at, std::uint64_t value) {
    if (value < kOneByteLimit) [[likely]] {
        *at = static_cast<char>(value);
        return at + 1;
    }
    return at + protozero::add_varint_to_buffer(at, value);
}

/// A negative number is widened to 64 bits, and so takes ten bytes.
char* PutValue(char* at, std::integral auto value) {
    return PutVarint(at, static_cast<std::uint64_t>(value));
}

char* PutValue(char* at, float value) {
    std::memcpy(at, &value, sizeof value);
    return at + sizeof value;
}

/// Writes in one pass, with no sizes computed beforehand. The write position is passed along rather than
/// stored, which keeps it in a register.
class Encoder {
public:
    void Encode(const Record& record, std::string& out) {
        const char* last = PutRecord(begin, record, 0);
        out.append(begin, last - begin);
    }

private:
    char* Room(char* at, std::size_t count) {
        if (static_cast<std::size_t>(end - at) < count) [[unlikely]] {
            return Grow(at, count);
        }
        return at;
    }

    [[gnu::noinline]] char* Grow(char* at, std::size_t count) {
        constexpr std::size_t kGrowth = 4;
        const std::size_t used = at - begin;
        const std::size_t capacity = used * kGrowth + count;
        auto larger = std::make_unique_for_overwrite<char[]>(capacity);
        std::memcpy(larger.get(), begin, used);
        heap = std::move(larger);
        begin = heap.get();
        end = begin + capacity;
        return begin + used;
    }

    char* PutBytes(char* at, std::string_view bytes) {
        at = Room(at, bytes.size());
        std::memcpy(at, bytes.data(), bytes.size());
        return at + bytes.size();
    }

    template <class T>
    [[gnu::always_inline]] char* Put(char* at, std::uint32_t key, const T& value) {
        at = PutVarint(Room(at, kLongestScalar), key);
        if constexpr (std::is_same_v<T, std::string>) {
            return PutBytes(PutVarint(at, value.size()), value);
        } else {
            return PutValue(at, value);
        }
    }

    template <class T, FieldLabel kLabel>
    [[gnu::always_inline]] char* PutField(char* at, std::uint32_t key, const void* member) {
        if constexpr (kLabel == FieldLabel::Repeated) {
            for (const T& value : static_cast<const List<T>*>(member)->Items()) {
                at = Put(at, key, value);
            }
            return at;
        } else {
            const T& value = *static_cast<const T*>(member);
            return kLabel == FieldLabel::Optional && value == T() ? at : Put(at, key, value);
        }
    }

    /// Leaves one byte for the length, and moves the body up in the rarer case that it needs more.
    char* PutEmbedded(char* at, std::uint32_t key, const Record& record, int depth) {
        if (depth >= kMaxRecordDepth) {
            throw Error("The record is nested too deeply to be sent");
        }
        at = PutVarint(Room(at, kLongestScalar), key) + 1;
        const std::size_t start = at - begin;
        at = PutRecord(at, record, depth + 1);
        const std::size_t length = at - begin - start;
        if (length >= kOneByteLimit) {
            const int extra = protozero::length_of_varint(length) - 1;
            at = Room(at, extra) + extra;
            std::memmove(begin + start + extra, begin + start, length);
        }
        PutVarint(begin + start - 1, length);
        return at;
    }

    char* PutEmbeddedList(char* at, const FieldInfo& field, const void* list, int depth) {
        const EmbeddedAccess& access = *field.embedded;
        const std::size_t count = access.count(list);
        for (std::size_t index = 0; index < count; ++index) {
            const Record* element = access.peek(access.slotAt(list, index));
            if (!element) {
                throw Error(std::string("The list ") + field.name + " holds an empty record");
            }
            at = PutEmbedded(at, field.key, *element, depth);
        }
        return at;
    }

    char* PutRecord(char* at, const Record& record, int depth) {
        using enum FieldLabel;
        for (const FieldInfo& field : record.Descriptor().fields) {
            const void* member = field.AddressIn(record);
            // Most fields are of this shape, and a branch is cheaper than the jump.
            if (field.shape == ShapeOf(FieldKind::UInt32, Required)) [[likely]] {
                at = PutField<std::uint32_t, Required>(at, field.key, member);
                continue;
            }
            switch (field.shape) {
#define WM_PUT(kind, label, T)                          \
    case ShapeOf(FieldKind::kind, label):               \
        at = PutField<T, label>(at, field.key, member); \
        break;
#define WM_PUT_ANY(kind, T) WM_PUT(kind, Required, T) WM_PUT(kind, Optional, T) WM_PUT(kind, Repeated, T)
                WM_PUT(UInt32, Optional, std::uint32_t)
                WM_PUT(UInt32, Repeated, std::uint32_t)
                WM_PUT_ANY(Bool, bool)
                WM_PUT_ANY(Int32, std::int32_t)
                WM_PUT_ANY(UInt64, std::uint64_t)
                WM_PUT_ANY(Float, float)
                WM_PUT_ANY(String, std::string)
                WM_PUT_ANY(Bytes, std::string)
#undef WM_PUT_ANY
#undef WM_PUT
                case ShapeOf(FieldKind::Record, Repeated):
                    at = PutEmbeddedList(at, field, member, depth);
                    break;
                default:
                    if (const Record* embedded = field.embedded->peek(member)) {
                        at = PutEmbedded(at, field.key, *embedded, depth);
                    }
            }
        }
        return record.UnknownFields().empty() ? at : PutBytes(at, record.UnknownFields());
    }

    // Nearly every message fits, and then nothing is allocated.
    char local[1024];
    std::unique_ptr<char[]> heap;
    char* begin = local;
    char* end = local + sizeof local;
};

}  // namespace

void EncodeRecord(const Record& record, std::string& out) {
    Encoder encoder;
    encoder.Encode(record, out);
}

std::string EncodeRecord(const Record& record) {
    std::string bytes;
    EncodeRecord(record, bytes);
    return bytes;
}

}  // namespace wm
