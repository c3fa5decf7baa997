#pragma once

#include <cstdint>
#include <string>

#include "engine/base/list.h"
#include "engine/base/ref.h"

namespace wm {

struct RecordType;

/// The base of the structs that are generated from the .proto files. A plain copy shares the embedded
/// records; `DeepCopy` (reflection.h) does not.
class Record {
public:
    virtual ~Record() = default;

    const RecordType& Descriptor() const { return *descriptor; }

    /// Received fields that the record does not declare, as they were on the wire. They are sent on again.
    std::string& UnknownFields() { return unknownFields; }
    const std::string& UnknownFields() const { return unknownFields; }

protected:
    explicit Record(const RecordType& descriptor) : descriptor(&descriptor) {}
    Record(const Record&) = default;
    Record& operator=(const Record&) = default;

private:
    const RecordType* descriptor;
    std::string unknownFields;
};

}  // namespace wm
