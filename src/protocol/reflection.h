#pragma once

#include <cstdint>
#include <string>
#include <variant>

#include "protocol/record_type.h"

// Access to any record through its table: for scripts, copies and the log. A `field` must be one of the
// record's own, from `record.Descriptor()`.
namespace wm {

/// Signed fields read as `int64_t`, unsigned ones as `uint64_t`, floats as `double`.
using FieldValue = std::variant<bool, std::int64_t, std::uint64_t, double, std::string, Ref<Record>>;

/// For fields that are not repeated. Any number fits any numeric field, converted as by a cast; another
/// mismatch throws, as does a record of the wrong type.
FieldValue GetField(const Record& record, const FieldInfo& field);
void SetField(Record& record, const FieldInfo& field, const FieldValue& value);

/// For repeated fields. Indices start at 0, and one out of range throws.
int ElementCount(const Record& record, const FieldInfo& field);
FieldValue GetElement(const Record& record, const FieldInfo& field, int index);
void SetElement(Record& record, const FieldInfo& field, int index, const FieldValue& value);
void AddElement(Record& record, const FieldInfo& field, const FieldValue& value);
void RemoveElement(Record& record, const FieldInfo& field, int index);
void ClearElements(Record& record, const FieldInfo& field);

/// A copy that shares nothing with the original.
Ref<Record> DeepCopy(const Record& record);

/// Empty for an empty `record`.
template <class T>
Ref<T> DeepCopy(const Ref<T>& record) {
    return record ? DeepCopy(*record).template As<T>() : nullptr;
}

/// One line for the log, such as `WalkReq {sceneid: 3, x: 1.5}`. Passwords and tokens are left out.
std::string DescribeRecord(const Record& record);

}  // namespace wm
