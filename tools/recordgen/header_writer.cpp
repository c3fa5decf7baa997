#include <fmt/core.h>

#include "recordgen/writers.h"

namespace wm::recordgen {
namespace {

std::string WriteMember(const Field& field) {
    const Message* embedded = field.message_type();
    const std::string type = embedded ? "wm::Ref<" + embedded->name() + ">" : KindOf(field).cppType;
    if (field.is_repeated()) {
        return fmt::format("    wm::List<{}> {};\n", type, field.name());
    }
    return fmt::format("    {} {}{{}};\n", type, field.name());
}

// The constructor and destructor are out of line, so that no includer compiles those of the members.
std::string WriteStruct(const Message& message) {
    std::string text = fmt::format(
        "\nstruct {0} final : wm::Record {{\n"
        "    static const wm::RecordType kType;\n"
        "    {0}();\n"
        "    ~{0}() override;\n",
        message.name());
    for (const Field* field : FieldsOf(message)) {
        text += WriteMember(*field);
    }
    return text + "};\n";
}

// Unscoped and, where it can be, unsigned: enumerated values travel in plain uint32 fields.
std::string WriteEnum(const Enum& enumeration) {
    std::string values;
    bool isSigned = false;
    for (int index = 0; index < enumeration.value_count(); ++index) {
        const auto& value = *enumeration.value(index);
        values += fmt::format("    {} = {},\n", value.name(), value.number());
        isSigned = isSigned || value.number() < 0;
    }
    return fmt::format("\nenum {0} : std::{1}int32_t {{\n{2}}};\n\nwm::EnumTable DescribeEnum({0});\n",
                       enumeration.name(), isSigned ? "" : "u", values);
}

std::string WriteIncludes(const File& file) {
    std::string text = file.enum_type_count() > 0 ? "#include \"engine/base/enum_names.h\"\n" : "";
    text += "#include \"protocol/record.h\"\n";
    for (int index = 0; index < file.dependency_count(); ++index) {
        text += fmt::format("#include \"{}\"\n", HeaderOf(*file.dependency(index)));
    }
    return text;
}

}  // namespace

std::string WriteHeader(const File& file) {
    std::string text =
        fmt::format("{}#pragma once\n\n{}\nnamespace MSG {{\n\n", kBanner, WriteIncludes(file));
    for (const Message* message : MessagesOf(file)) {
        text += fmt::format("struct {};\n", message->name());
    }
    for (const Enum* enumeration : EnumsOf(file)) {
        text += WriteEnum(*enumeration);
    }
    for (const Message* message : MessagesOf(file)) {
        text += WriteStruct(*message);
    }
    text += "\n}  // namespace MSG\n";
    for (const Enum* enumeration : EnumsOf(file)) {
        text += fmt::format("\nnamespace wm {{\nusing MSG::{0};\nusing enum MSG::{0};\n}}\n",
                            enumeration->name());
    }
    return text;
}

}  // namespace wm::recordgen
