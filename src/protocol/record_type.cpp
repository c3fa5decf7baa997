/*
 * Creates records and looks up fields and record types by name.
 */
#include "protocol/record_type.h"

#include <algorithm>

namespace wm {

Ref<Record> RecordType::Create() const {
    return Ref<Record>(std::shared_ptr<Record>(allocate()));
}

const FieldInfo* RecordType::FindField(std::string_view fieldName) const {
    // A linear search, because fields are ordered by tag, not by name.
    const auto found = std::ranges::find(fields, fieldName, &FieldInfo::name);
    return found == fields.end() ? nullptr : &*found;
}

const RecordType* FindRecordType(std::string_view name) {
    const auto types = AllRecordTypes();
    const auto found = std::ranges::lower_bound(types, name, {}, &RecordType::name);
    // The binary search yields the first name not below the wanted one, which may be a different
    // name or the end.
    return found != types.end() && (*found)->name == name ? *found : nullptr;
}

}  // namespace wm
