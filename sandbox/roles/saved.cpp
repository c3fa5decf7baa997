/*
 * Converts any protocol record to JSON and back by walking the fields of its descriptor, so that a
 * record needs no code of its own. Embedded records recurse through the same functions.
 */
#include "sandbox/roles/saved.h"

#include "protocol/reflection.h"

namespace wm {
namespace {

nlohmann::json ToJson(const FieldValue& value) {
    return std::visit([](const auto& held) { return nlohmann::json(held); }, value);
}

FieldValue FromJson(const nlohmann::json& json, const FieldInfo& field) {
    switch (field.kind) {
        case FieldKind::Bool:
            return json.get<bool>();
        case FieldKind::Int32:
            return json.get<std::int64_t>();
        case FieldKind::UInt32:
        case FieldKind::UInt64:
            return json.get<std::uint64_t>();
        case FieldKind::Float:
            return json.get<double>();
        case FieldKind::String:
        case FieldKind::Bytes:
            return json.get<std::string>();
        case FieldKind::Record:
            break;
    }
    // A record has no plain value to return, so an empty one of the field's type is made and
    // filled from the nested object.
    const Ref<Record> embedded = field.embedded->type->Create();
    from_json(json, *embedded);
    return embedded;
}

}  // namespace

void to_json(nlohmann::json& json, const Record& record) {
    json = nlohmann::json::object();
    for (const FieldInfo& field : record.Descriptor().fields) {
        if (!field.IsRepeated()) {
            json[field.name] = ToJson(GetField(record, field));
            continue;
        }
        // A repeated field without elements writes no key at all, unlike a single field, which is
        // written even at its default.
        for (int index = 0; index < ElementCount(record, field); ++index) {
            json[field.name].push_back(ToJson(GetElement(record, field, index)));
        }
    }
}

void from_json(const nlohmann::json& json, Record& record) {
    for (const FieldInfo& field : record.Descriptor().fields) {
        const auto value = json.find(field.name);
        // A field that is missing or null keeps the value it has in `record`, so a fresh record
        // keeps its default there.
        if (value == json.end() || value->is_null()) {
            continue;
        }
        if (!field.IsRepeated()) {
            SetField(record, field, FromJson(*value, field));
            continue;
        }
        // `AddElement` appends, so elements already in the record would otherwise stay in front.
        ClearElements(record, field);
        for (const nlohmann::json& element : *value) {
            AddElement(record, field, FromJson(element, field));
        }
    }
}

}  // namespace wm
