/*
 * Renders a record as one line of text by walking its field table. DescribeFields, DescribeField
 * and DescribeValue call each other for embedded records, passing the depth along. Secret fields
 * are replaced before their values are read.
 */
#include <fmt/format.h>

#include "engine/base/text.h"
#include "protocol/codec.h"
#include "protocol/reflection.h"

namespace wm {
namespace {

// `extValue` accompanies a login token and may repeat the password; the last two authorise a payment.
constexpr std::string_view kSecretWords[] = {"token", "pwd", "password", "extvalue", "signinfo", "orderinfo"};

// Matches parts of names in any case, so `loginToken` is hidden. Other kinds are not matched; a
// Bytes field shows its size alone.
bool IsSecret(const FieldInfo& field) {
    const std::string name = ToLower(field.name);
    return field.kind == FieldKind::String &&
           std::ranges::any_of(kSecretWords, [&](std::string_view word) { return Contains(name, word); });
}

// Not fmt's "{:?}", which aborts on some texts that are not UTF-8.
std::string Quote(std::string_view text) {
    std::string quoted = "\"";
    // Unsigned, so that bytes from 0x80 up do not compare as less than a space: UTF-8 text passes
    // unchanged, while a newline becomes \x0A.
    for (const unsigned char byte : text) {
        if (byte < ' ' || byte == '"' || byte == '\\') {
            quoted += fmt::format("\\x{:02X}", byte);
        } else {
            quoted += static_cast<char>(byte);
        }
    }
    return quoted + '"';
}

std::string DescribeFields(const Record& record, int depth);

std::string DescribeValue(const FieldInfo& field, const FieldValue& value, int depth) {
    const auto describe = [&]<class T>(const T& held) -> std::string {
        if constexpr (std::is_same_v<T, Ref<Record>>) {
            return held ? DescribeFields(*held, depth + 1) : "none";
        } else if constexpr (std::is_same_v<T, std::string>) {
            // Bytes carry whole messages, secrets and all. Texts are escaped, so that they cannot forge
            // lines.
            return field.kind == FieldKind::Bytes ? fmt::format("<{} bytes>", held.size()) : Quote(held);
        } else if constexpr (std::is_same_v<T, double>) {
            // Narrowed to print the short form: 0.1F widened to double would read
            // 0.10000000149011612.
            return fmt::format("{}", static_cast<float>(held));
        } else {
            return fmt::format("{}", held);
        }
    };
    return std::visit(describe, value);
}

std::string DescribeField(const Record& record, const FieldInfo& field, int depth) {
    // Comes before the test for lists, so a secret list hides its length too.
    if (IsSecret(field)) {
        return "<hidden>";
    }
    if (!field.IsRepeated()) {
        return DescribeValue(field, GetField(record, field), depth);
    }
    List<std::string> elements;
    for (int index = 0; index < ElementCount(record, field); ++index) {
        elements.push_back(DescribeValue(field, GetElement(record, field, index), depth));
    }
    return "[" + Join(elements, ", ") + "]";
}

std::string DescribeFields(const Record& record, int depth) {
    // Ends the recursion for a record that holds itself.
    if (depth > kMaxRecordDepth) {
        return "{...}";
    }
    List<std::string> fields;
    for (const FieldInfo& field : record.Descriptor().fields) {
        fields.push_back(fmt::format("{}: {}", field.name, DescribeField(record, field, depth)));
    }
    return "{" + Join(fields, ", ") + "}";
}

}  // namespace

// Gives the type's name and then its fields, as in `MsgPetInfo {name: value, ...}`.
std::string DescribeRecord(const Record& record) {
    return fmt::format("{} {}", record.Descriptor().name, DescribeFields(record, 0));
}

}  // namespace wm
