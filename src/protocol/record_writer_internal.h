#pragma once

#include <protozero/varint.hpp>

#include <bit>
#include <concepts>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>

#include "protocol/codec.h"

// What the generated encoders are written in. Each record's encoder writes its fields in tag order with
// the keys as constants; the write position is passed along rather than stored, which keeps it in a
// register. Single numbers are written unchecked, into room that the encoder made sure of beforehand for
// the run of them.
namespace wm {

static_assert(std::endian::native == std::endian::little, "keys and floats are copied as they lie in memory");

namespace encoding {

/// A key with the longest number or length.
inline constexpr std::size_t kLongestScalar = 2 + protozero::max_varint_length;
inline constexpr std::uint64_t kOneByteLimit = 0x80;

/// A key as the varint that it is on the wire, its first byte lowest. The generator keeps tags small enough.
template <std::uint32_t kKey>
struct Key {
    static_assert(kKey < kOneByteLimit * kOneByteLimit);
    static constexpr std::uint16_t kBytes =
        kKey < kOneByteLimit ? kKey : (kKey & 0x7F) | 0x80 | (kKey >> 7) << 8;
    static constexpr std::size_t kSize = kKey < kOneByteLimit ? 1 : 2;
};

template <std::uint32_t kKey>
[[gnu::always_inline]] inline char* PutKey(char* at) {
    std::memcpy(at, &Key<kKey>::kBytes, sizeof Key<kKey>::kBytes);
    return at + Key<kKey>::kSize;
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
    // Object and role numbers: the library's loop would take a turn for each byte.
    if (value < kOneByteLimit * kOneByteLimit * kOneByteLimit) [[likely]] {
        at[0] = static_cast<char>(value | kOneByteLimit);
        at[1] = static_cast<char>(value / kOneByteLimit | kOneByteLimit);
        at[2] = static_cast<char>(value / (kOneByteLimit * kOneByteLimit));
        return at + 3;
    }
    return at + protozero::add_varint_to_buffer(at, value);
}

[[gnu::always_inline]] inline char* PutNumber(char* at, float value) {
    std::memcpy(at, &value, sizeof value);
    return at + sizeof value;
}

template <std::uint32_t kKey, class T>
[[gnu::always_inline]] inline char* PutRequired(char* at, T value) {
    return PutNumber(PutKey<kKey>(at), value);
}

/// An optional field at its default is left out.
template <std::uint32_t kKey, class T>
[[gnu::always_inline]] inline char* PutOptional(char* at, T value) {
    return value == T() ? at : PutRequired<kKey>(at, value);
}

/// The most that a single number of this type takes, key included.
template <class T>
inline constexpr std::size_t kMostBytes = 2 + protozero::max_varint_length;
template <>
inline constexpr std::size_t kMostBytes<bool> = 2 + 1;
template <>
inline constexpr std::size_t kMostBytes<std::uint32_t> = 2 + 5;
template <>
inline constexpr std::size_t kMostBytes<float> = 2 + sizeof(float);

/// With many records, most of the time would go into waiting for their memory.
template <class T>
[[gnu::always_inline]] inline void Prefetch(const T& record) {
    constexpr std::size_t kCacheLine = 64;
    for (std::size_t offset = kCacheLine; offset < sizeof(T); offset += kCacheLine) {
        __builtin_prefetch(reinterpret_cast<const char*>(&record) + offset);
    }
}

}  // namespace encoding

/// The buffer of one message being written. Nearly every message fits in the room on the stack; a larger one
/// moves to a buffer kept for the next one on the same thread, so that it is neither allocated nor copied
/// while it grows again.
class RecordWriter {
public:
    RecordWriter();
    RecordWriter(const RecordWriter&) = delete;
    RecordWriter& operator=(const RecordWriter&) = delete;

    ~RecordWriter() {
        if (begin != local) [[unlikely]] {
            LeaveScratch();
        }
    }

    std::string_view Write(const Record& record);
    /// The same, as a new string. For `EncodeRecord` alone, into which it is inlined.
    std::string WriteString(const Record& record);

    [[gnu::always_inline]] char* Room(char* at, std::size_t count) {
        if (static_cast<std::size_t>(end - at) < count) [[unlikely]] {
            return Grow(at, count);
        }
        return at;
    }

    /// A required text is written even when it is empty.
    template <std::uint32_t kKey>
    [[gnu::always_inline]] char* PutRequired(char* at, const std::string& text) {
        at = encoding::PutNumber(encoding::PutKey<kKey>(Room(at, encoding::kLongestScalar)), text.size());
        return PutBytes(at, text);
    }

    template <std::uint32_t kKey>
    [[gnu::always_inline]] char* PutOptional(char* at, const std::string& text) {
        return text.empty() ? at : PutRequired<kKey>(at, text);
    }

    template <std::uint32_t kKey, class T>
    [[gnu::always_inline]] char* PutList(char* at, const List<T>& list) {
        const auto& items = list.Items();
        if constexpr (std::is_same_v<T, std::string>) {
            for (const std::string& text : items) {
                at = PutRequired<kKey>(at, text);
            }
        } else if (!items.empty()) {
            at = Room(at, items.size() * encoding::kMostBytes<T>);
            for (const T value : items) {
                at = encoding::PutRequired<kKey>(at, value);
            }
        }
        return at;
    }

    /// An empty slot is left out, also for a required record.
    template <std::uint32_t kKey, class T>
    [[gnu::always_inline]] char* PutSlot(char* at, const Ref<T>& slot, const char* name, int depth) {
        if (const T* record = slot.Get()) {
            RefuseAt(depth, name);
            return PutEmbedded<kKey>(at, *record, depth);
        }
        return at;
    }

    template <std::uint32_t kKey, class T>
    char* PutRecords(char* at, const List<Ref<T>>& list, const char* name, int depth) {
        constexpr std::size_t kAhead = 4;
        const auto& slots = list.Items();
        if (slots.empty()) {
            return at;
        }
        RefuseAt(depth, name);
        for (std::size_t index = 0; index < slots.size(); ++index) {
            if (index + kAhead < slots.size()) {
                __builtin_prefetch(slots[index + kAhead].Get());
            }
            const T* record = slots[index].Get();
            if (!record) [[unlikely]] {
                Refuse(name, "it lists an empty record");
            }
            at = PutEmbedded<kKey>(at, *record, depth);
        }
        return at;
    }

    [[gnu::always_inline]] char* PutUnknown(char* at, const Record& record) {
        const std::string_view unknown = record.UnknownFields();
        return unknown.empty() ? at : PutUnknownBytes(at, unknown);
    }

private:
    /// Gives the kept buffer back when it grew too large.
    [[gnu::noinline]] static void LeaveScratch();

    /// Moves to the kept buffer, made larger first when it is too small. This and the next are rare, and so
    /// keep the caller's registers: an encoder then saves none of its own on the way that it nearly always
    /// takes.
    [[gnu::noinline, clang::preserve_most]] char* Grow(char* at, std::size_t count);
    [[gnu::noinline, clang::preserve_most]] char* PutUnknownBytes(char* at, std::string_view bytes);

    char* PutBytes(char* at, std::string_view bytes) {
        at = Room(at, bytes.size());
        return bytes.empty() ? at : std::copy(bytes.begin(), bytes.end(), at);
    }

    /// The length precedes the body but is known only after it. It gets the room that the previous one at
    /// this depth took, and the body is moved when that proves wrong.
    template <std::uint32_t kKey, class T>
    [[gnu::always_inline]] char* PutEmbedded(char* at, const T& record, int depth) {
        at = encoding::PutKey<kKey>(Room(at, encoding::kLongestScalar));
        const std::size_t lengthAt = at - begin;
        const std::size_t guessed = 1 + extraLengthBytes[depth];
        at = EncodeFields(record, *this, at + guessed, depth + 1);
        return PutLength(at, lengthAt, guessed, depth);
    }

    [[gnu::always_inline]] char* PutLength(char* at, std::size_t lengthAt, std::size_t guessed, int depth) {
        const std::size_t length = at - begin - lengthAt - guessed;
        const std::size_t needed = length < encoding::kOneByteLimit ? 1 : protozero::length_of_varint(length);
        if (needed != guessed) [[unlikely]] {
            at = Room(at, needed) - guessed + needed;
            std::memmove(at - length, begin + lengthAt + guessed, length);
            extraLengthBytes[depth] = needed - 1;
        }
        encoding::PutNumber(begin + lengthAt, length);
        return at;
    }

    /// Records nested deeper are not written; nor, so, is a record that holds itself.
    static void RefuseAt(int depth, const char* name) {
        if (depth >= kMaxRecordDepth) [[unlikely]] {
            Refuse(name, "it is nested too deeply");
        }
    }

    [[noreturn, gnu::noinline]] static void Refuse(const char* name, const char* fault);

    /// By depth, kept from one message to the next on the same thread.
    std::uint8_t* extraLengthBytes;

    // Ahead of the room: behind it, they would lie 4 KiB after its first bytes, and reading them just after
    // a small message is written would wait as if for those bytes.
    char* begin = local;
    char* end = local + sizeof local;
    char local[4096];
};

}  // namespace wm
