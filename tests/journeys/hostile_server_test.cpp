#include <random>

#include "engine/io/files.h"
#include "net/net_mgr.h"
#include "protocol/reflection.h"
#include "support/game/journey.h"
#include "support/game/thorough.h"

namespace wm {
namespace {

struct MessageKind {
    MsgTypes type;
    const RecordType* record;
};

// The comment above a record names the types that it is the body of.
List<MessageKind> ServerMessages() {
    List<MessageKind> kinds;
    List<std::filesystem::path> files(
        std::filesystem::recursive_directory_iterator(WM_SOURCE_DIR "/src/protocol"), {});
    files.Sort();
    for (const auto& file : files.FindAll([](const auto& path) { return path.extension() == ".proto"; })) {
        List<MsgTypes> named;
        for (const std::string& line : Split(Files::Read(file), '\n')) {
            const List<std::string> words = SplitNonEmpty(line, " ,.;:()");
            if (line.starts_with("message ")) {
                for (const MsgTypes type : named) {
                    kinds.push_back({type, FindRecordType(words[1])});
                }
            }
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

// Valid records with arbitrary values: mostly small ones, which name real rows and objects, and extremes.
class RecordForger {
public:
    Ref<Record> Forge(const RecordType& type, int depth = 0) {
        constexpr int kDeepest = 4;
        const Ref<Record> record = type.Create();
        for (const FieldInfo& field : type.fields) {
            if ((field.embedded && depth >= kDeepest) || Pick(8) == 0) {
                continue;
            }
            if (!field.IsRepeated()) {
                SetField(*record, field, ValueFor(field, depth));
            }
            for (int count = field.IsRepeated() ? Pick(depth == 0 ? 8 : 4) : 0; count > 0; --count) {
                AddElement(*record, field, ValueFor(field, depth));
            }
        }
        return record;
    }

    int Pick(int count) { return std::uniform_int_distribution(0, count - 1)(random); }

private:
    template <class T>
    T OneOf(const List<T>& values) {
        return values[Pick(values.Count())];
    }

    FieldValue ValueFor(const FieldInfo& field, int depth) {
        switch (field.kind) {
            case FieldKind::Record:
                return Forge(*field.embedded->type, depth + 1);
            case FieldKind::Bool:
                return Pick(2) == 0;
            case FieldKind::Float:
                return OneOf<double>({0, 1.5, -3, 1e30, std::nan(""), -HUGE_VAL});
            case FieldKind::String:
            case FieldKind::Bytes:
                return OneOf<std::string>(
                    {"", "1", "{0} {9", "[FF0000]x", "\xFF\xFE", std::string(300, 'w')});
            default:
                return Pick(3) > 0 ? Pick(6) : OneOf<std::int64_t>({-1, 100, 1010, 0x7FFFFFFF, 0x80000000});
        }
    }

    std::mt19937 random{test::ThoroughSeed().value_or(1)};
};

using test::Journey;

// Errors are expected. What this finds is crashes, hangs, the sanitizers' reports and runaway growth.
TEST_F(Journey, HostileServer) {
    constexpr int kMostNodes = 100000;
    constexpr int kMessagesPerFrame = 8;
    const int frames = test::ThoroughSeed() ? 20000 : 400;
    const List<MessageKind> kinds = ServerMessages();
    ASSERT_GT(kinds.Count(), 500);
    EnterWorld();
    test::AllowErrors("");
    Server().Stall();

    RecordForger forger;
    for (int frame = 0; frame < frames; ++frame) {
        for (int count = 0; count < kMessagesPerFrame; ++count) {
            const MessageKind& kind = kinds[forger.Pick(kinds.Count())];
            const Frame message(kind.type, EncodeRecord(*forger.Forge(*kind.record)));
            Guard(EnumName(kind.type), [&] { NetMgr::Instance().Dispatch(message); });
        }
        Step();
        ASSERT_LT(Node::LiveCount(), kMostNodes);
    }
}

}  // namespace
}  // namespace wm
