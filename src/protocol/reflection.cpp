/*
 * Reads, writes and copies the fields of a record whose type is known only at run time. Each
 * access finds the field's address in the record and then goes one of two ways: fields that hold
 * records use the function table in `embedded`, the others use WithType, which turns the field's
 * kind into a C++ type. Values travel as FieldValue, widened on the way out and narrowed on the
 * way in. DeepCopy is built on these same calls, so their checks apply to it too.
 */
#include "protocol/reflection.h"

#include "engine/base/checked.h"
#include "engine/base/format.h"
#include "protocol/codec.h"

namespace wm {
namespace {

[[noreturn]] void ThrowMismatch(const FieldInfo& field) {
    throw Error(Format("The value does not fit the field {0}", field.name));
}

void RequireRepeated(const FieldInfo& field, bool repeated) {
    if (field.IsRepeated() != repeated) {
        throw Error(Format(repeated ? "The field {0} is not a list" : "The field {0} is a list", field.name));
    }
}

/// Calls `action` with a default value of the C++ type of a field that holds no records.
template <class F>
auto WithType(const FieldInfo& field, F action) {
    // `action` is compiled for all six types, so it must return the same type for each. A kind
    // without a case of its own is handled as a string.
    switch (field.kind) {
        case FieldKind::Bool:
            return action(bool());
        case FieldKind::Int32:
            return action(std::int32_t());
        case FieldKind::UInt32:
            return action(std::uint32_t());
        case FieldKind::UInt64:
            return action(std::uint64_t());
        case FieldKind::Float:
            return action(float());
        default:
            return action(std::string());
    }
}

template <class T>
FieldValue Widen(const T& value) {
    // The braces make the compiler refuse a conversion that could lose digits. The types left over
    // are FieldValue alternatives already and pass unchanged.
    if constexpr (std::is_same_v<T, std::int32_t>) {
        return std::int64_t{value};
    } else if constexpr (std::is_same_v<T, std::uint32_t>) {
        return std::uint64_t{value};
    } else if constexpr (std::is_same_v<T, float>) {
        return double{value};
    } else {
        return value;
    }
}

template <class T>
constexpr bool kIsInteger = std::is_integral_v<T> && !std::is_same_v<T, bool>;

// Picks a conversion at compile time for each type the variant can hold. Integers convert as by a
// cast, so an int64_t of -1 put into a UInt32 field becomes 4294967295. A bool fits only a bool
// field and a string only a string field.
template <class T>
T Narrow(const FieldInfo& field, const FieldValue& value) {
    const auto convert = [&]<class Held>(const Held& held) -> T {
        if constexpr (std::is_same_v<T, Held>) {
            return held;
        } else if constexpr (kIsInteger<T> && std::is_same_v<Held, double>) {
            // A static_cast from a double whose whole part does not fit the integer type is
            // undefined behaviour, so this case is kept apart from the plain cast below.
            return Truncate<T>(held);
        } else if constexpr ((kIsInteger<T> || std::is_same_v<T, float>) &&
                             (kIsInteger<Held> || std::is_same_v<Held, double>)) {
            return static_cast<T>(held);
        } else {
            ThrowMismatch(field);
        }
    };
    return std::visit(convert, value);
}

// Lets an empty reference through, so a record field can be emptied. The type must be checked here
// because Embedded::Set casts without a check. The result refers into `value`, which has to
// outlive it.
const Ref<Record>& FittingRecord(const FieldInfo& field, const FieldValue& value) {
    const auto* record = std::get_if<Ref<Record>>(&value);
    if (!record || (*record && &(*record)->Descriptor() != field.embedded->type)) {
        ThrowMismatch(field);
    }
    return *record;
}

template <class T>
List<T>& ListOf(Record& record, const FieldInfo& field) {
    return *static_cast<List<T>*>(field.AddressIn(record));
}

template <class T>
const List<T>& ListOf(const Record& record, const FieldInfo& field) {
    return *static_cast<const List<T>*>(field.AddressIn(record));
}

// ElementCount also rejects a field that is not a list, so callers need no such check of their
// own.
void RequireElement(const Record& record, const FieldInfo& field, int index) {
    const int count = ElementCount(record, field);
    if (index < 0 || index >= count) {
        ThrowOutOfRange(index, count);
    }
}

void Resize(Record& record, const FieldInfo& field, int count) {
    if (field.embedded) {
        field.embedded->resize(field.AddressIn(record), count);
    } else {
        WithType(field, [&]<class T>(T) { ListOf<T>(record, field).resize(count); });
    }
}

Ref<Record> CopyRecord(const Record& record, int depth);

FieldValue CopyValue(FieldValue value, int depth) {
    const auto* record = std::get_if<Ref<Record>>(&value);
    return record && *record ? CopyRecord(**record, depth + 1) : value;
}

Ref<Record> CopyRecord(const Record& record, int depth) {
    // The outermost record has depth 0. The limit also ends the recursion when records refer to
    // each other in a circle.
    if (depth > kMaxRecordDepth) {
        throw Error("The record is nested too deeply to be copied");
    }
    const Ref<Record> copy = record.Descriptor().Create();
    for (const FieldInfo& field : record.Descriptor().fields) {
        if (!field.IsRepeated()) {
            SetField(*copy, field, CopyValue(GetField(record, field), depth));
            continue;
        }
        for (int index = 0; index < ElementCount(record, field); ++index) {
            AddElement(*copy, field, CopyValue(GetElement(record, field, index), depth));
        }
    }
    copy->AddUnknownFields(record.UnknownFields());
    return copy;
}

}  // namespace

FieldValue GetField(const Record& record, const FieldInfo& field) {
    RequireRepeated(field, false);
    const void* member = field.AddressIn(record);
    if (field.embedded) {
        return field.embedded->get(member);
    }
    return WithType(field, [&]<class T>(T) { return Widen(*static_cast<const T*>(member)); });
}

void SetField(Record& record, const FieldInfo& field, const FieldValue& value) {
    RequireRepeated(field, false);
    void* member = field.AddressIn(record);
    if (field.embedded) {
        field.embedded->set(member, FittingRecord(field, value));
    } else {
        WithType(field, [&]<class T>(T) { *static_cast<T*>(member) = Narrow<T>(field, value); });
    }
}

int ElementCount(const Record& record, const FieldInfo& field) {
    RequireRepeated(field, true);
    if (field.embedded) {
        return static_cast<int>(field.embedded->count(field.AddressIn(record)));
    }
    return WithType(field, [&]<class T>(T) { return ListOf<T>(record, field).Count(); });
}

FieldValue GetElement(const Record& record, const FieldInfo& field, int index) {
    RequireElement(record, field, index);
    if (field.embedded) {
        return field.embedded->get(field.embedded->slotAt(field.AddressIn(record), index));
    }
    return WithType(field, [&]<class T>(T) { return Widen<T>(ListOf<T>(record, field)[index]); });
}

void SetElement(Record& record, const FieldInfo& field, int index, const FieldValue& value) {
    RequireElement(record, field, index);
    if (field.embedded) {
        void* slot = field.embedded->slotAt(field.AddressIn(record), index);
        field.embedded->set(slot, FittingRecord(field, value));
    } else {
        WithType(field, [&]<class T>(T) { ListOf<T>(record, field)[index] = Narrow<T>(field, value); });
    }
}

void AddElement(Record& record, const FieldInfo& field, const FieldValue& value) {
    const int count = ElementCount(record, field);
    if (field.embedded) {
        // Checked before the list grows, so a record that does not fit throws without leaving an
        // extra slot behind.
        const Ref<Record>& element = FittingRecord(field, value);
        Resize(record, field, count + 1);
        SetElement(record, field, count, element);
    } else {
        WithType(field, [&]<class T>(T) { ListOf<T>(record, field).push_back(Narrow<T>(field, value)); });
    }
}

void RemoveElement(Record& record, const FieldInfo& field, int index) {
    RequireElement(record, field, index);
    const int last = ElementCount(record, field) - 1;
    // Moves the later elements down one place, then drops the last. Removing index 1 of 4 puts 2
    // into 1 and 3 into 2, then shrinks the list to 3. Records move as references, not as copies.
    for (; index < last; ++index) {
        SetElement(record, field, index, GetElement(record, field, index + 1));
    }
    Resize(record, field, last);
}

void ClearElements(Record& record, const FieldInfo& field) {
    // Resize does not check for itself that the field is a list.
    RequireRepeated(field, true);
    Resize(record, field, 0);
}

Ref<Record> DeepCopy(const Record& record) {
    return CopyRecord(record, 0);
}

}  // namespace wm
