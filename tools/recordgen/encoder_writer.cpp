#include <fmt/core.h>

#include <set>

#include "recordgen/writers.h"

namespace wm::recordgen {
namespace {

constexpr std::size_t kKeyLimit = 0x80;
constexpr std::size_t kLongestVarint = 10;

std::size_t KeySize(const Field& field) {
    return KeyOf(field) < kKeyLimit ? 1 : 2;
}

/// The most bytes that a single number takes, key included; 0 for a field whose length varies.
std::size_t MostBytes(const Field& field) {
    if (field.is_repeated()) {
        return 0;
    }
    switch (field.type()) {
        case Field::TYPE_BOOL:
            return KeySize(field) + 1;
        case Field::TYPE_UINT32:
            return KeySize(field) + 5;
        case Field::TYPE_FLOAT:
            return KeySize(field) + sizeof(float);
        case Field::TYPE_INT32:
        case Field::TYPE_UINT64:
            return KeySize(field) + kLongestVarint;
        default:
            return 0;
    }
}

std::string WritePut(const Field& field) {
    const std::string label = field.is_required() ? "Required" : "Optional";
    const unsigned key = KeyOf(field);
    if (field.message_type()) {
        return fmt::format("    at = writer.Put{0}<{1}>(at, record.{2}, \"{2}\", depth);\n",
                           field.is_repeated() ? "Records" : "Slot", key, field.name());
    }
    if (field.is_repeated()) {
        return fmt::format("    at = writer.PutList<{}>(at, record.{});\n", key, field.name());
    }
    if (MostBytes(field) == 0) {
        return fmt::format("    at = writer.Put{}<{}>(at, record.{});\n", label, key, field.name());
    }
    return fmt::format("    at = wm::encoding::Put{}<{}>(at, record.{});\n", label, key, field.name());
}

std::string WriteSignature(const Message& message, bool isDepthUsed) {
    return fmt::format("char* EncodeFields(const {}& record, wm::RecordWriter& writer, char* at, int{})",
                       message.name(), isDepthUsed ? " depth" : "");
}

bool HasEmbedded(const Message& message) {
    const std::vector<const Field*> fields = FieldsOf(message);
    return std::ranges::any_of(fields, [](const Field* field) { return field->message_type() != nullptr; });
}

}  // namespace

unsigned KeyOf(const Field& field) {
    return static_cast<unsigned>(field.number()) << 3 | KindOf(field).wireType;
}

std::string WriteEncoderDeclarations(const std::vector<const File*>& files) {
    std::set<const Message*> encoded;
    for (const File* file : files) {
        for (const Message* message : MessagesOf(*file)) {
            encoded.insert(message);
            for (const Field* field : FieldsOf(*message)) {
                if (field->message_type()) {
                    encoded.insert(field->message_type());
                }
            }
        }
    }
    std::set<std::string> declarations;
    for (const Message* message : encoded) {
        declarations.insert(WriteSignature(*message, true) + ";\n");
    }
    std::string text = "\n";
    for (const std::string& declaration : declarations) {
        text += declaration;
    }
    return text;
}

// Each run of single numbers is written into room made for all of them at once.
std::string WriteEncoder(const Message& message) {
    const std::vector<const Field*> fields = FieldsOf(message);
    std::string text = WriteSignature(message, HasEmbedded(message)) + " {\n";
    text += "    wm::encoding::Prefetch(record);\n";
    for (std::size_t first = 0; first < fields.size();) {
        std::size_t last = first;
        std::size_t room = 0;
        while (last < fields.size() && MostBytes(*fields[last]) > 0) {
            room += MostBytes(*fields[last++]);
        }
        if (room > 0) {
            text += fmt::format("    at = writer.Room(at, {});\n", room);
        }
        for (; first < last; ++first) {
            text += WritePut(*fields[first]);
        }
        if (first < fields.size()) {
            text += WritePut(*fields[first++]);
        }
    }
    return text + "    return writer.PutUnknown(at, record);\n}\n";
}

}  // namespace wm::recordgen
