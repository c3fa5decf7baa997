#include "engine/script/script_class.h"
#include "net/net_mgr.h"
#include "protocol/codec.h"
#include "protocol/reflection.h"

namespace wm {
namespace {

/// A repeated field itself, not a copy.
struct RecordList {
    Ref<Record> record;
    const FieldInfo* field = nullptr;
};

/// Scripts count from 1.
int IndexOf(int position) {
    return std::max(position, 0) - 1;
}

const RecordType& RequiredType(std::string_view name) {
    const RecordType* type = FindRecordType(name);
    if (!type) {
        throw Error(Format("There is no record {0}", name));
    }
    return *type;
}

const FieldInfo& RequiredField(const Record& record, std::string_view name) {
    const FieldInfo* field = record.Descriptor().FindField(name);
    if (!field) {
        throw Error(Format("{0} has no field {1}", record.Descriptor().name, name));
    }
    return *field;
}

ScriptValue ToScript(const FieldValue& value) {
    return std::visit([](const auto& held) { return ScriptValue(held); }, value);
}

Ref<Record> ToRecord(const RecordType& type, const ScriptValue& value);

FieldValue ToField(const FieldInfo& field, const ScriptValue& value) {
    switch (field.kind) {
        case FieldKind::Bool:
            return value.As<bool>();
        case FieldKind::Int32:
            return std::int64_t{value.As<std::int32_t>()};
        case FieldKind::UInt32:
            return std::uint64_t{value.As<std::uint32_t>()};
        case FieldKind::UInt64:
            return value.As<std::uint64_t>();
        case FieldKind::Float:
            return value.As<double>();
        case FieldKind::Record:
            return ToRecord(*field.embedded->type, value);
        default:
            return value.As<std::string>();
    }
}

void WriteField(Record& record, std::string_view name, const ScriptValue& value) {
    const FieldInfo& field = RequiredField(record, name);
    if (!field.IsRepeated()) {
        SetField(record, field, ToField(field, value));
        return;
    }
    const std::vector<ScriptValue> elements = value.Elements();
    ClearElements(record, field);
    for (const ScriptValue& element : elements) {
        AddElement(record, field, ToField(field, element));
    }
}

/// A table becomes a new record with those fields.
Ref<Record> ToRecord(const RecordType& type, const ScriptValue& value) {
    if (!value.IsTable()) {
        return value.As<Ref<Record>>();
    }
    const Ref<Record> record = type.Create();
    for (const auto& [name, field] : value.Entries()) {
        WriteField(*record, name.AsText(), field);
    }
    return record;
}

ScriptValue ReadField(const Ref<Record>& record, std::string_view name) {
    const FieldInfo& field = RequiredField(*record, name);
    return field.IsRepeated() ? ScriptValue(RecordList{record, &field}) : ToScript(GetField(*record, field));
}

int CountOf(const RecordList& list) {
    return ElementCount(*list.record, *list.field);
}

Ref<ScriptSubscription> RegMsgAction(NetMgr& net, MsgTypes messageType, std::string_view recordName,
                                     Action<Ref<Record>> handler) {
    const RecordType* recordType = &RequiredType(recordName);
    const auto subscription = MakeRef<ScriptSubscription>();
    net.RegMsgAction(messageType, subscription.Get(),
                     [subscription, recordType, handler](const Frame& frame) {
                         const Ref<Record> record = recordType->Create();
                         handler(DecodeRecord(frame.Body(), *record) ? record : nullptr);
                     });
    return subscription;
}

}  // namespace

WM_SCRIPT_CLASS(Record) {
    type.Static("New", [](std::string_view name, const ScriptValue& fields) {
        return fields.IsTable() ? ToRecord(RequiredType(name), fields) : RequiredType(name).Create();
    });
    type.Method("DeepCopy", [](const Record& record) { return DeepCopy(record); });
    type.Method("Describe", &DescribeRecord);
    type.Indexer(&ReadField, &WriteField);
    for (const RecordEnum* enumeration : AllRecordEnums()) {
        ScriptClassInfo::AddEnum(enumeration->name, enumeration->entries);
    }
}

WM_SCRIPT_CLASS(RecordList) {
    const auto get = [](const RecordList& list, int position) {
        const bool isInside = position >= 1 && position <= CountOf(list);
        return isInside ? ToScript(GetElement(*list.record, *list.field, IndexOf(position))) : nullptr;
    };
    const auto set = [](const RecordList& list, int position, const ScriptValue& value) {
        SetElement(*list.record, *list.field, IndexOf(position), ToField(*list.field, value));
    };
    type.Indexer(get, set);
    type.Length(&CountOf);
    type.Method("Add", [](const RecordList& list, const ScriptValue& value) {
        AddElement(*list.record, *list.field, ToField(*list.field, value));
    });
    type.Method("RemoveAt", [](const RecordList& list, int position) {
        RemoveElement(*list.record, *list.field, IndexOf(position));
    });
}

WM_SCRIPT_CLASS(NetMgr) {
    type.Method("IsConnected", &NetMgr::IsConnected);
    type.Method("RegMsgAction", &RegMsgAction);
    type.Method("SendMsg", [](NetMgr& net, MsgTypes messageType, const Record& record) {
        net.SendMsg(messageType, record);
    });
}

}  // namespace wm
