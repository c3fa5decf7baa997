/*
 * Finds the server's messages by reading the protocol sources, and forges bodies for them through
 * reflection. `Deliver` encodes a forged record into a frame and dispatches it as if it had come
 * over the net. Forging recurses between `Forge` and `ValueFor`, and each choice comes from the
 * one picker, so the same picks give the same record.
 */
#include "support/game/record_forger.h"

#include "engine/io/files.h"

namespace wm::test {

// The comment above a record names the types that it is the body of.
List<MessageKind> ServerMessages() {
    List<MessageKind> kinds;
    List<std::filesystem::path> files(
        std::filesystem::recursive_directory_iterator(WM_SOURCE_DIR "/src/protocol"), {});
    // The iterator's order is unspecified; sorting keeps the list the same from run to run.
    files.Sort();
    for (const auto& file : files.FindAll([](const auto& path) { return path.extension() == ".proto"; })) {
        List<MsgTypes> named;
        for (const std::string& line : Split(Files::Read(file), '\n')) {
            // Splits "message Foo {" so that the record's name is `words[1]`.
            const List<std::string> words = SplitNonEmpty(line, " ,.;:()");
            if (line.starts_with("message ")) {
                for (const MsgTypes type : named) {
                    kinds.push_back({type, FindRecordType(words[1])});
                }
            }
            // The names gather over successive comment lines, and any other line drops them, so
            // only a comment directly above a record counts.
            if (!line.starts_with("//")) {
                named.clear();
                continue;
            }
            for (const std::string& word : words) {
                const bool isFromServer = word.starts_with("MSG_") && !word.ends_with("_REQ");
                if (const auto type = isFromServer ? ParseEnum<MsgTypes>(word) : std::nullopt) {
                    named.push_back(*type);
                }
            }
        }
    }
    return kinds;
}

void RecordForger::Deliver(const MessageKind& kind) {
    const Frame message(kind.type, EncodeRecord(*Forge(*kind.record, 0)));
    Guard(EnumName(kind.type), [&] { NetMgr::Instance().Dispatch(message); });
}

Ref<Record> RecordForger::Forge(const RecordType& type, int depth) {
    constexpr int kDeepest = 4;
    const Ref<Record> record = type.Create();
    for (const FieldInfo& field : type.fields) {
        // Records may nest without end, so those at depth 4 leave out their embedded ones.
        // Otherwise one pick in eight, the zero, leaves the field out.
        if ((field.embedded && depth >= kDeepest) || pick(8) == 0) {
            continue;
        }
        if (!field.IsRepeated()) {
            SetField(*record, field, ValueFor(field, depth));
        }
        // Up to seven elements in the outermost record and up to three further down, which keeps
        // the whole from growing too large; zero leaves the list empty.
        for (int count = field.IsRepeated() ? pick(depth == 0 ? 8 : 4) : 0; count > 0; --count) {
            AddElement(*record, field, ValueFor(field, depth));
        }
    }
    return record;
}

FieldValue RecordForger::ValueFor(const FieldInfo& field, int depth) {
    switch (field.kind) {
        case FieldKind::Record:
            return Forge(*field.embedded->type, depth + 1);
        case FieldKind::Bool:
            return pick(2) == 0;
        case FieldKind::Float:
            return OneOf<double>({0, 1.5, -3, 1e30, std::nan(""), -HUGE_VAL});
        case FieldKind::String:
        case FieldKind::Bytes:
            // Among these are an unclosed placeholder, a colour tag, bytes that are not UTF-8 and
            // a long text.
            return OneOf<std::string>({"", "1", "{0} {9", "[FF0000]x", "\xFF\xFE", std::string(300, 'w')});
        default:
            // A pick of 1 or 2 gives a small number from 0 to 5, a pick of 0 one of the extremes,
            // up to one past the largest signed 32-bit value.
            return pick(3) > 0 ? pick(6) : OneOf<std::int64_t>({-1, 100, 1010, 0x7FFFFFFF, 0x80000000});
    }
}

}  // namespace wm::test
