#include "recordgen/schema.h"

#include <algorithm>
#include <stdexcept>

namespace wm::recordgen {
namespace {

constexpr int kVarint = 0;
constexpr int kLengthDelimited = 2;
constexpr int kFixed32 = 5;

// The encoder writes keys of at most two bytes.
constexpr int kHighestTag = 2047;

constexpr Kind kKinds[] = {
    {Field::TYPE_BOOL, "Bool", "bool", kVarint},
    {Field::TYPE_INT32, "Int32", "std::int32_t", kVarint},
    {Field::TYPE_UINT32, "UInt32", "std::uint32_t", kVarint},
    {Field::TYPE_UINT64, "UInt64", "std::uint64_t", kVarint},
    {Field::TYPE_FLOAT, "Float", "float", kFixed32},
    {Field::TYPE_STRING, "String", "std::string", kLengthDelimited},
    {Field::TYPE_BYTES, "Bytes", "std::string", kLengthDelimited},
    {Field::TYPE_MESSAGE, "Record", nullptr, kLengthDelimited},
};

void Require(bool holds, const std::string& where, const std::string& rule) {
    if (!holds) {
        throw std::runtime_error(where + ": " + rule);
    }
}

}  // namespace

const Kind& KindOf(const Field& field) {
    const Kind* kind = std::ranges::find(kKinds, field.type(), &Kind::type);
    Require(kind != std::end(kKinds), field.full_name(), "the codec does not know this type");
    return *kind;
}

void RequireSupported(const File& file) {
    Require(file.package() == "MSG" && file.syntax() == File::SYNTAX_PROTO2, file.name(),
            "records are proto2, in the package MSG");
    for (const Message* message : MessagesOf(file)) {
        Require(message->nested_type_count() + message->enum_type_count() + message->oneof_decl_count() == 0,
                message->full_name(), "nested types, maps and oneofs are not supported");
        for (const Field* field : FieldsOf(*message)) {
            Require(field->number() <= kHighestTag, field->full_name(), "the tag is too high");
            Require(!field->has_default_value() && !field->is_packed(), field->full_name(),
                    "declared defaults and packed lists are not supported");
        }
    }
}

std::vector<const Message*> MessagesOf(const File& file) {
    std::vector<const Message*> messages;
    for (int index = 0; index < file.message_type_count(); ++index) {
        messages.push_back(file.message_type(index));
    }
    return messages;
}

std::vector<const Enum*> EnumsOf(const File& file) {
    std::vector<const Enum*> enums;
    for (int index = 0; index < file.enum_type_count(); ++index) {
        enums.push_back(file.enum_type(index));
    }
    return enums;
}

std::vector<const Field*> FieldsOf(const Message& message) {
    std::vector<const Field*> fields;
    for (int index = 0; index < message.field_count(); ++index) {
        fields.push_back(message.field(index));
    }
    std::ranges::sort(fields, {}, &Field::number);
    return fields;
}

std::string HeaderOf(const File& file) {
    return file.name().substr(0, file.name().rfind('.')) + ".pb.h";
}

}  // namespace wm::recordgen
