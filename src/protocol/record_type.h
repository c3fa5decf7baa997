#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string_view>

#include "engine/base/enum_names.h"
#include "protocol/record.h"

// The tables that the generator writes for each record.
namespace wm {

enum class FieldKind : std::uint8_t { Bool, Int32, UInt32, UInt64, Float, String, Bytes, Record };
enum class FieldLabel : std::uint8_t { Required, Optional, Repeated };

/// Kind and label as one number, so that the codec decides with a single jump.
constexpr std::uint8_t ShapeOf(FieldKind kind, FieldLabel label) {
    constexpr int kLabelCount = 3;
    return static_cast<int>(kind) * kLabelCount + static_cast<int>(label);
}

/// A key as the varint that it is on the wire, its first byte lowest. The generator keeps tags small enough.
struct EncodedKey {
    constexpr explicit EncodedKey(std::uint32_t key)
        : bytes(key < 0x80 ? key : (key & 0x7F) | 0x80 | (key >> 7) << 8), size(key < 0x80 ? 1 : 2) {}

    std::uint16_t bytes;
    std::size_t size;
};

using RecordBatch = std::array<const Record*, 16>;

/// Reaches a `Ref<T>` member (a slot) or a `List<Ref<T>>` member without knowing `T`.
struct EmbeddedAccess {
    const RecordType* type;
    /// Copies the records of a slot or a list, from the `first` on, to `batch`. Tells how many there are in
    /// all.
    std::size_t (*peek)(const void* member, std::size_t first, RecordBatch& batch);
    Ref<Record> (*get)(const void* slot);
    void (*set)(void* slot, const Ref<Record>& record);
    /// The slot's record, made first when there is none.
    Record& (*fill)(void* slot);

    std::size_t (*count)(const void* list);
    void* (*slotAt)(const void* list, std::size_t index);
    void (*resize)(void* list, std::size_t count);
    /// Appends `count` new records, made together in one block that lives while any of them does.
    void (*grow)(void* list, std::size_t count);
};

struct FieldInfo {
    /// The tag and the wire type, as they precede the value on the wire.
    std::uint32_t key;
    std::uint16_t offset;
    FieldKind kind;
    FieldLabel label;
    const char* name;
    /// Null unless `kind` is `Record`.
    const EmbeddedAccess* embedded = nullptr;
    std::uint8_t shape = ShapeOf(kind, label);
    EncodedKey encodedKey{key};

    int Tag() const { return static_cast<int>(key >> 3); }
    bool IsRepeated() const { return label == FieldLabel::Repeated; }

    void* AddressIn(Record& record) const { return reinterpret_cast<char*>(&record) + offset; }
    const void* AddressIn(const Record& record) const {
        return reinterpret_cast<const char*>(&record) + offset;
    }
};

struct RecordType {
    /// Without the package: "MsgPetInfo".
    std::string_view name;
    /// By ascending tag.
    std::span<const FieldInfo> fields;
    std::size_t size;
    Record* (*allocate)();

    Ref<Record> Create() const;

    /// Null when there is no such field.
    const FieldInfo* FindField(std::string_view fieldName) const;
};

struct RecordEnum {
    std::string_view name;
    std::span<const EnumTable::Entry> entries;
};

/// Both are sorted by name.
std::span<const RecordType* const> AllRecordTypes();
std::span<const RecordEnum* const> AllRecordEnums();

/// Null when there is no such record.
const RecordType* FindRecordType(std::string_view name);

}  // namespace wm
