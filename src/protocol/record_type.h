#pragma once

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

class RecordWriter;

/// Reaches a `Ref<T>` member (a slot) or a `List<Ref<T>>` member without knowing `T`.
struct EmbeddedAccess {
    const RecordType* type;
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
    /// Writes the fields of a record of this type at `at`, a record nested `depth` deep; tells where they
    /// end.
    char* (*encode)(const Record& record, RecordWriter& writer, char* at, int depth);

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
