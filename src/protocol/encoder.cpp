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
    return at + protozero::add_varint_to_buffer(at, value);
}

char* PutNumber(char* at, float value) {
    std::memcpy(at, &value, sizeof value);
    return at + sizeof value;
}

/// Writes in one pass, with no sizes computed beforehand. The write position is passed along rather than
/// stored, which keeps it in a register.
///
/// Single numbers are written unchecked: each record begins by making sure of `spare` bytes, enough for a
/// number in every field, and whatever writes more than that makes sure of them again.
class Encoder {
public:
    std::string Encode(const Record& record) {
        char* last = PutRecord(begin, record, 0);
        return std::string(begin, last);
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

    char* PutBytes(char* at, std::string_view bytes, std::size_t spare) {
        at = Room(at, bytes.size() + spare);
        return std::copy(bytes.begin(), bytes.end(), at);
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

    /// Leaves one byte for the length, and moves the body up in the rarer case that it needs more.
    [[gnu::always_inline]] char* PutEmbedded(char* at, EncodedKey key, const Record& record, int depth) {
        at = PutKey(Room(at, kLongestScalar), key) + 1;
        const std::size_t start = at - begin;
        at = PutRecord(at, record, depth + 1);
        const std::size_t length = at - begin - start;
        if (length >= kOneByteLimit) [[unlikely]] {
            const int extra = protozero::length_of_varint(length) - 1;
            at = Room(at, extra) + extra;
            std::memmove(begin + start + extra, begin + start, length);
        }
        PutNumber(begin + start - 1, length);
        return at;
    }

    [[noreturn, gnu::noinline]] static void Refuse(const FieldInfo& field, const char* fault) {
        throw Error(std::string("The field ") + field.name + " cannot be sent: " + fault);
    }

    /// The one function that recurses, so that a list of small records costs no call for each.
    [[gnu::noinline]] char* PutRecords(char* at, const FieldInfo& field, const void* member, int depth) {
        const EmbeddedAccess& access = *field.embedded;
        const bool isList = field.IsRepeated();
        const std::size_t count = isList ? access.count(member) : 1;
        for (std::size_t index = 0; index < count; ++index) {
            const Record* record = isList ? access.peekAt(member, index) : access.peek(member);
            if (record && depth < kMaxRecordDepth) [[likely]] {
                at = PutEmbedded(at, field.encodedKey, *record, depth);
            } else if (record || isList) {
                Refuse(field, record ? "it is nested too deeply" : "it lists an empty record");
            }
        }
        return at;
    }

    [[gnu::always_inline]] char* PutRecord(char* at, const Record& record, int depth) {
        using enum FieldLabel;
        const auto fields = record.Descriptor().fields;
        const std::size_t spare = fields.size() * kLongestScalar;
        at = Room(at, spare);
        for (const FieldInfo& field : fields) {
            const void* member = field.AddressIn(record);
            // Most fields are of these two shapes, and a branch is cheaper than the jump.
            if (field.shape == ShapeOf(FieldKind::UInt32, Required)) [[likely]] {
                at = PutField<std::uint32_t, Required>(at, field.encodedKey, member, spare);
                continue;
            }
            if (field.shape == ShapeOf(FieldKind::UInt32, Repeated)) {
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
                    at = Room(PutRecords(at, field, member, depth), spare);
            }
        }
        return record.UnknownFields().empty() ? at : PutBytes(at, record.UnknownFields(), 0);
    }

    // Nearly every message fits, and then nothing is allocated.
    char local[4096];
    std::unique_ptr<char[]> heap;
    char* begin = local;
    char* end = local + sizeof local;
};

}  // namespace

std::string EncodeRecord(const Record& record) {
    Encoder encoder;
    return encoder.Encode(record);
}

}  // namespace wm
