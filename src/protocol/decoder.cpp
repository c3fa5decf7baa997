/*
 * Parses wire bytes into a record by looking up each key in the record's field table and writing
 * the value at the field's offset. Input is a small cursor passed by value; functions that read
 * ahead hand back the position they reached, and the caller must store it. Declared fields go
 * through the shape switch, while other keys are either unpacked into a list or kept as raw bytes.
 * Embedded records recurse through one Decoder, which holds the memory allowance for the whole
 * message. Malformed input throws from any depth and becomes false in DecodeRecord.
 */
#include <protozero/types.hpp>
#include <protozero/varint.hpp>

#include <algorithm>
#include <cstring>

#include "protocol/codec.h"
#include "protocol/record_type.h"

namespace wm {
namespace {

// Two bytes on the wire can stand for a record of hundreds, so the memory for embedded records is rationed.
constexpr std::size_t kBaseAllowance = 4 << 20;
// A message of 100 bytes may thus spend 4194304 + 100 * 16 = 4195904 bytes on embedded records.
constexpr std::size_t kAllowancePerByte = 16;

// Throws the library's own exception type, so that one catch in DecodeRecord covers both its
// errors and ours.
[[noreturn]] void Refuse() {
    throw protozero::exception();
}

/// The bytes that are left of one record. Reading past them throws.
struct Input {
    const char* at;
    const char* end;

    bool Empty() const { return at == end; }

    [[gnu::always_inline]] std::uint64_t Varint() {
        // The short path looks at two bytes, so a lone last byte goes to the library, which checks
        // the end itself.
        if (end - at >= 2) [[likely]] {
            // As a signed char, a byte with the continuation bit set is negative, so the sign
            // tells whether the number goes on.
            const int first = static_cast<signed char>(at[0]);
            if (first >= 0) [[likely]] {
                at += 1;
                return first;
            }
            const int second = static_cast<signed char>(at[1]);
            if (second >= 0) {
                at += 2;
                // The bytes AC 02 give (0xAC & 0x7F) | 2 << 7 = 44 + 256 = 300.
                return (first & 0x7F) | second << 7;
            }
        }
        // Through a copy: a position whose address is taken cannot stay in a register.
        const char* next = at;
        const std::uint64_t value = protozero::decode_varint(&next, end);
        at = next;
        return value;
    }

    Input Take(std::uint64_t count) {
        // Compares the count with what is left instead of advancing first: a huge count would
        // carry the pointer out of the buffer.
        if (count > static_cast<std::uint64_t>(end - at)) {
            Refuse();
        }
        at += count;
        return {at - count, at};
    }

    [[gnu::always_inline]] Input Delimited() { return Take(Varint()); }

    template <class T>
    [[gnu::always_inline]] T Read() {
        if constexpr (std::is_same_v<T, std::string>) {
            const Input text = Delimited();
            return std::string(text.at, text.end);
        } else if constexpr (std::is_same_v<T, float>) {
            float value;
            // Copied rather than cast, since a float on the wire may lie at any alignment.
            std::memcpy(&value, Take(sizeof value).at, sizeof value);
            return value;
        } else {
            // Narrowing keeps the low bits. A negative Int32 travels widened to 64 bits, so -1
            // arrives as ten bytes and is cut back to -1 here. For bool, any value but zero is
            // true.
            return static_cast<T>(Varint());
        }
    }

    /// Steps over the next key if it is `key`.
    [[gnu::always_inline]] bool Accept(std::uint32_t key) {
        // Reads the key on a copy, so that on a mismatch the cursor still stands before the key
        // and the main loop can read it.
        Input ahead = *this;
        if (Empty() || ahead.Varint() != key) {
            return false;
        }
        *this = ahead;
        return true;
    }
};

/// Reads all the consecutive entries of a list. They are gathered in batches, so that a short list is
/// allocated once.
template <class T>
const char* ReadRun(Input input, std::uint32_t key, void* member) {
    // The key of the first entry has already been read by the caller, so the run starts at a
    // value.
    constexpr std::size_t kBatch = 32;
    auto& items = static_cast<List<T>*>(member)->Items();
    T batch[kBatch];
    bool more = true;
    while (more) {
        std::size_t count = 0;
        // When the batch fills up, `more` may still be true: the next key is then already
        // consumed, and the outer loop goes on with its value. A run of 40 entries is read as 32
        // and then 8.
        while (more && count < kBatch) {
            batch[count++] = input.Read<T>();
            more = input.Accept(key);
        }
        // Entries from an earlier run of the same field are kept, and the new ones follow them.
        if (items.empty()) {
            items.assign(batch, batch + count);
        } else {
            items.insert(items.end(), batch, batch + count);
        }
    }
    return input.at;
}

// A packed list is one length-delimited block of bare values without keys. A value cut off by the
// end of the block throws.
template <class T>
void ReadPacked(Input input, void* member) {
    while (!input.Empty()) {
        static_cast<List<T>*>(member)->push_back(input.Read<T>());
    }
}

/// We never pack a list of numbers, but the format lets a peer do so.
bool TryReadPacked(Input input, FieldKind kind, void* member) {
    switch (kind) {
        case FieldKind::Bool:
            ReadPacked<bool>(input, member);
            return true;
        case FieldKind::Int32:
            ReadPacked<std::int32_t>(input, member);
            return true;
        case FieldKind::UInt32:
            ReadPacked<std::uint32_t>(input, member);
            return true;
        case FieldKind::UInt64:
            ReadPacked<std::uint64_t>(input, member);
            return true;
        case FieldKind::Float:
            ReadPacked<float>(input, member);
            return true;
        // Strings, bytes and records are length-delimited one by one, so a block of them cannot be
        // told from a single entry.
        default:
            return false;
    }
}

/// Reads a field, key included, whose key is not in the record's table.
[[gnu::noinline]] const char* ReadUndeclared(Input input, Record& record) {
    // Remembered so that the key is kept along with the value when the field is stored as unknown.
    const char* start = input.at;
    const std::uint64_t key = input.Varint();
    // Tags start at 1, and a key has to fit in 32 bits.
    if (key > UINT32_MAX || key >> 3 == 0) {
        Refuse();
    }
    switch (static_cast<protozero::pbf_wire_type>(key & 7)) {
        case protozero::pbf_wire_type::varint:
            input.Varint();
            break;
        case protozero::pbf_wire_type::fixed32:
            input.Take(sizeof(std::uint32_t));
            break;
        case protozero::pbf_wire_type::fixed64:
            input.Take(sizeof(std::uint64_t));
            break;
        case protozero::pbf_wire_type::length_delimited: {
            const Input content = input.Delimited();
            const auto fields = record.Descriptor().fields;
            // Searched by tag, because a packed list differs from the table in its wire type. A
            // UInt32 list with tag 3 has the key 3 << 3 | 0 = 24, but arrives packed as 3 << 3 | 2
            // = 26.
            const auto field = std::ranges::find(fields, static_cast<int>(key >> 3), &FieldInfo::Tag);
            if (field != fields.end() && field->IsRepeated() &&
                TryReadPacked(content, field->kind, field->AddressIn(record))) {
                return input.at;
            }
            break;
        }
        // Groups and undefined wire types are refused: neither has a length here by which to step
        // over it.
        default:
            Refuse();
    }
    record.AddUnknownFields({start, input.at});
    return input.at;
}

/// Fields nearly always come in order, so the search goes on from the field after the previous one.
const FieldInfo* FindField(std::span<const FieldInfo> fields, const FieldInfo* from, std::uint64_t key) {
    const FieldInfo* last = fields.data() + fields.size();
    for (const FieldInfo* field = from; field != last; ++field) {
        if (field->key == key) [[likely]] {
            return field;
        }
    }
    // Wraps round to the fields before `from`, for peers that send them out of order.
    for (const FieldInfo* field = fields.data(); field != from; ++field) {
        if (field->key == key) {
            return field;
        }
    }
    return nullptr;
}

class Decoder {
public:
    explicit Decoder(std::size_t length) : allowance(kBaseAllowance + length * kAllowancePerByte) {}

    void ReadRecord(Input input, Record& record, int depth) {
        using enum FieldLabel;
        const auto fields = record.Descriptor().fields;
        // May come to point one past the last field; FindField then searches from the beginning.
        const FieldInfo* next = fields.data();
        while (!input.Empty()) {
            const char* start = input.at;
            const FieldInfo* field = FindField(fields, next, input.Varint());
            if (!field) [[unlikely]] {
                // Starts again from the key, which ReadUndeclared needs both for its wire type and
                // for the stored bytes.
                input.at = ReadUndeclared({start, input.end}, record);
                continue;
            }
            next = field + 1;
            void* member = field->AddressIn(record);
            // Most fields are of this shape, and a branch is cheaper than the jump.
            if (field->shape == ShapeOf(FieldKind::UInt32, Required)) [[likely]] {
                *static_cast<std::uint32_t*>(member) = input.Read<std::uint32_t>();
                continue;
            }
            switch (field->shape) {
// Required and optional fields share a case, as the label makes no difference to reading: a
// repeated occurrence overwrites the earlier value. A missing required field is not reported.
#define WM_READ(kind, T)                                  \
    case ShapeOf(FieldKind::kind, Required):              \
    case ShapeOf(FieldKind::kind, Optional):              \
        *static_cast<T*>(member) = input.Read<T>();       \
        break;                                            \
    case ShapeOf(FieldKind::kind, Repeated):              \
        input.at = ReadRun<T>(input, field->key, member); \
        break;
                WM_READ(Bool, bool)
                WM_READ(Int32, std::int32_t)
                WM_READ(UInt32, std::uint32_t)
                WM_READ(UInt64, std::uint64_t)
                WM_READ(Float, float)
                WM_READ(String, std::string)
                WM_READ(Bytes, std::string)
#undef WM_READ
                case ShapeOf(FieldKind::Record, Repeated):
                    input.at = ReadEmbeddedRun(input, *field, member, depth);
                    break;
                default:
                    // Singular records. When the field occurs twice, `fill` hands back the same
                    // record and the second occurrence is merged into it; the allowance is charged
                    // both times.
                    Spend(*field, 1, depth);
                    ReadRecord(input.Delimited(), field->embedded->fill(member), depth + 1);
            }
        }
    }

private:
    void Spend(const FieldInfo& field, std::size_t count, int depth) {
        // Charged before anything is allocated. The allowance is never given back, so it bounds
        // the sum over all nested records of the message.
        const std::size_t cost = count * field.embedded->type->size;
        // `depth` is that of the holding record, and the outermost has 0. A record at depth 63 may
        // still hold others; one at depth 64 may not.
        if (cost > allowance || depth >= kMaxRecordDepth) {
            Refuse();
        }
        allowance -= cost;
    }

    // Walks the run on its own copy of the cursor, checking just the lengths and keys, not the
    // contents. The caller's position is unchanged, so the same entries can then be read.
    static std::size_t CountRun(Input input, std::uint32_t key) {
        std::size_t count = 0;
        do {
            input.Delimited();
            ++count;
        } while (input.Accept(key));
        return count;
    }

    const char* ReadEmbeddedRun(Input input, const FieldInfo& field, void* list, int depth) {
        const EmbeddedAccess& access = *field.embedded;
        const std::size_t count = CountRun(input, field.key);
        Spend(field, count, depth);
        // Taken before the list grows: new records go after those already there.
        std::size_t index = access.count(list);
        // One allocation for the run's records rather than one for each: most of a large sync's time went to
        // the heap.
        access.grow(list, count);
        // Accepts the same keys as CountRun did, so the index stays within the slots just added.
        do {
            ReadRecord(input.Delimited(), access.fill(access.slotAt(list, index++)), depth + 1);
        } while (input.Accept(field.key));
        return input.at;
    }

    std::size_t allowance;
};

}  // namespace

// Empty input succeeds and leaves the record as it was. Exceptions of other types, such as a
// failed allocation, pass through to the caller.
bool DecodeRecord(std::string_view bytes, Record& record) {
    try {
        Decoder(bytes.size()).ReadRecord({bytes.data(), bytes.data() + bytes.size()}, record, 0);
        return true;
    } catch (const protozero::exception&) {
        return false;
    }
}

}  // namespace wm
