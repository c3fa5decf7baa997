/*
 * Copies and gathers a record's unknown fields, allocating a string just when there are bytes to
 * hold.
 */
#include "protocol/record.h"

namespace wm {

Record::Record(const Record& other) : descriptor(other.descriptor) {
    AddUnknownFields(other.UnknownFields());
}

// The descriptor is left alone, since assignment does not change the target's type.
Record& Record::operator=(const Record& other) {
    unknownFields = other.unknownFields ? std::make_unique<std::string>(*other.unknownFields) : nullptr;
    return *this;
}

void Record::AddUnknownFields(std::string_view bytes) {
    if (unknownFields) {
        unknownFields->append(bytes);
    } else if (!bytes.empty()) {
        unknownFields = std::make_unique<std::string>(bytes);
    }
}

}  // namespace wm
