#include <fmt/core.h>

#include <set>

#include "recordgen/writers.h"

namespace wm::recordgen {
namespace {

const char* LabelOf(const Field& field) {
    if (field.is_repeated()) {
        return "Repeated";
    }
    return field.is_required() ? "Required" : "Optional";
}

std::string WriteFieldRow(const Field& field) {
    const Kind& kind = KindOf(field);
    std::string access;
    if (const Message* embedded = field.message_type()) {
        access =
            fmt::format(", &wm::tables::kIn{}<{}>", field.is_repeated() ? "List" : "Slot", embedded->name());
    }
    return fmt::format(
        "    {{{0}, offsetof({1}, {2}), wm::FieldKind::{3}, wm::FieldLabel::{4}, \"{2}\"{5}}},\n",
        KeyOf(field), field.containing_type()->name(), field.name(), kind.name, LabelOf(field), access);
}

std::string WriteRecordTable(const Message& message) {
    std::string text = "\n";
    std::string fields = "{}";
    if (message.field_count() > 0) {
        fields = "k" + message.name() + "Fields";
        text += fmt::format("constexpr wm::FieldInfo {}[] = {{\n", fields);
        for (const Field* field : FieldsOf(message)) {
            text += WriteFieldRow(*field);
        }
        text += "};\n";
    }
    text += "\n" + WriteEncoder(message);
    return text + fmt::format(
                      "constinit const wm::RecordType {0}::kType{{\"{0}\", {1}, sizeof({0}), "
                      "wm::tables::Allocate<{0}>, wm::tables::Encode<{0}>}};\n"
                      "{0}::{0}() : Record(kType) {{}}\n"
                      "{0}::~{0}() = default;\n",
                      message.name(), fields);
}

std::string WriteEnumTable(const Enum& enumeration) {
    std::string entries;
    for (int index = 0; index < enumeration.value_count(); ++index) {
        entries += fmt::format("    {{\"{0}\", {0}}},\n", enumeration.value(index)->name());
    }
    return fmt::format(
        "\nconstexpr wm::EnumTable::Entry k{0}Entries[] = {{\n{1}}};\n"
        "constexpr wm::RecordEnum k{0}Enum{{\"{0}\", k{0}Entries}};\n"
        "wm::EnumTable DescribeEnum({0}) {{\n"
        "    return wm::EnumTable({{std::begin(k{0}Entries), std::end(k{0}Entries)}});\n"
        "}}\n",
        enumeration.name(), entries);
}

std::string WriteOpening(const std::vector<const File*>& files) {
    std::string text = std::string(kBanner) + "#include \"protocol/table_support.h\"\n";
    for (const File* file : files) {
        text += fmt::format("#include \"{}\"\n", HeaderOf(*file));
    }
    return text + "\nnamespace MSG {\n";
}

std::string WriteListing(const char* type, const std::set<std::string>& names, const char* rowPattern) {
    std::string rows;
    for (const std::string& name : names) {
        rows += "        " + fmt::format(fmt::runtime(rowPattern), name) + ",\n";
    }
    return fmt::format(
        "\nstd::span<const wm::{0}* const> wm::All{0}s() {{\n"
        "    static constexpr const {0}* kAll[] = {{\n{1}    }};\n"
        "    return kAll;\n"
        "}}\n",
        type, rows);
}

}  // namespace

std::string WriteTables(const std::vector<const File*>& files) {
    std::string text = WriteOpening(files);
    text += WriteEncoderDeclarations(files);
    for (const File* file : files) {
        for (const Message* message : MessagesOf(*file)) {
            text += WriteRecordTable(*message);
        }
    }
    return text + "\n}  // namespace MSG\n";
}

std::string WriteIndex(const std::vector<const File*>& files) {
    std::string text = WriteOpening(files);
    std::set<std::string> records;
    std::set<std::string> enums;
    for (const File* file : files) {
        for (const Message* message : MessagesOf(*file)) {
            records.insert(message->name());
        }
        for (const Enum* enumeration : EnumsOf(*file)) {
            enums.insert(enumeration->name());
            text += WriteEnumTable(*enumeration);
        }
    }
    return text + "\n}  // namespace MSG\n" + WriteListing("RecordType", records, "&MSG::{}::kType") +
           WriteListing("RecordEnum", enums, "&MSG::k{}Enum");
}

}  // namespace wm::recordgen
