#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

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
    std::string_view UnknownFields() const { return unknownFields ? *unknownFields : std::string_view(); }
    void AddUnknownFields(std::string_view bytes);

protected:
    explicit Record(const RecordType& descriptor) : descriptor(&descriptor) {}
    Record(const Record& other);
    Record& operator=(const Record& other);

private:
    const RecordType* descriptor;
    // Made on first need: most records are small, and there are many of them.
    std::unique_ptr<std::string> unknownFields;
};

}  // namespace wm
