/*
 * Checks the record codec against libprotobuf for the messages of the protocol. SetUp parses the
 * .proto files under src/protocol at run time and counts their messages. For each record type,
 * RoundTrip has TwinFiller put the same random values into a record and a dynamic message,
 * requires equal bytes from both and lets each side read them back. One filler with a fixed seed
 * serves all rounds of the test, so the values vary between rounds but come from the same random
 * sequence in each run.
 */
#include <google/protobuf/compiler/importer.h>
#include <google/protobuf/dynamic_message.h>
#include <gtest/gtest.h>

#include <random>

#include "protocol/codec.h"
#include "protocol/reflection.h"

namespace wm {
namespace {

namespace pb = google::protobuf;
using Field = pb::FieldDescriptor;

/// Puts the same random values into one of our records and into libprotobuf's message, field by name.
class TwinFiller {
public:
    // Equal field counts and a lookup of each of our fields by name together show that neither
    // side has a field the other lacks.
    void Fill(Record& ours, pb::Message& theirs, int depth) {
        const pb::Descriptor& descriptor = *theirs.GetDescriptor();
        ASSERT_EQ(ours.Descriptor().name, descriptor.name());
        ASSERT_EQ(std::ssize(ours.Descriptor().fields), descriptor.field_count());
        for (const FieldInfo& field : ours.Descriptor().fields) {
            const Field* twin = descriptor.FindFieldByName(field.name);
            ASSERT_TRUE(twin) << field.name;
            for (int left = CountFor(*twin, depth); left > 0; --left) {
                const FieldValue value = AddValue(theirs, *twin, depth);
                (field.IsRepeated() ? AddElement : SetField)(ours, field, value);
            }
        }
    }

private:
    int CountFor(const Field& field, int depth) {
        constexpr int kDeepest = 6;
        // Ends the recursion, even for a required message field. RoundTrip therefore needs the
        // Partial calls, which accept a message without its required fields.
        if (field.message_type() && depth >= kDeepest) {
            return 0;
        }
        if (field.is_repeated()) {
            // One in eight lists of plain values may get up to 99 elements, the others up to 3.
            const bool isLong = !field.message_type() && random() % 8 == 0;
            return random() % (isLong ? 100 : 4);
        }
        return field.is_required() || random() % 2 == 0;
    }

    FieldValue AddValue(pb::Message& message, const Field& field, int depth) {
        const pb::Reflection& access = *message.GetReflection();
        const auto put = [&](auto set, auto add, auto value) {
            (access.*(field.is_repeated() ? add : set))(&message, &field, value);
            return value;
        };
        // Varints of every length. An optional field at its default is an absent one, which `CountFor`
        // covers.
        const std::uint64_t bits = random() >> random() % 64 | field.is_optional();
        using R = pb::Reflection;
        // An optional field has the lowest bit of bits set, which keeps its value off the default:
        // a bool is true, a 32-bit cast stays odd, and an odd number modulo 100 leaves a text of
        // at least one letter.
        switch (field.cpp_type()) {
            case Field::CPPTYPE_BOOL:
                return put(&R::SetBool, &R::AddBool, bits % 2 == 1);
            case Field::CPPTYPE_INT32:
                return std::int64_t{put(&R::SetInt32, &R::AddInt32, static_cast<std::int32_t>(bits))};
            case Field::CPPTYPE_UINT32:
                return std::uint64_t{put(&R::SetUInt32, &R::AddUInt32, static_cast<std::uint32_t>(bits))};
            case Field::CPPTYPE_UINT64:
                return put(&R::SetUInt64, &R::AddUInt64, bits);
            case Field::CPPTYPE_FLOAT:
                return double{put(&R::SetFloat, &R::AddFloat, static_cast<std::int32_t>(bits) / 7.0F)};
            case Field::CPPTYPE_STRING: {
                const std::string text = TextOf(bits % 100);
                field.is_repeated() ? access.AddString(&message, &field, text)
                                    : access.SetString(&message, &field, text);
                return text;
            }
            // Only message fields may arrive here, as message_type() is null for the others. A
            // scalar type new to the protocol needs a case of its own.
            default: {
                const Ref<Record> record = FindRecordType(field.message_type()->name())->Create();
                Fill(*record,
                     field.is_repeated() ? *access.AddMessage(&message, &field)
                                         : *access.MutableMessage(&message, &field),
                     depth + 1);
                return record;
            }
        }
    }

    // The length counts letters, not bytes: 99 of the three-byte one make 297. The NUL is given an
    // explicit length, as a view made from the literal alone would be empty.
    std::string TextOf(std::size_t length) {
        constexpr std::string_view kLetters[] = {"a", "Z", "é", "语", {"\0", 1}};
        std::string text;
        while (length-- > 0) {
            text += kLetters[random() % std::size(kLetters)];
        }
        return text;
    }

    std::mt19937_64 random{1};
};

class EveryRecord : public testing::Test {
protected:
    void SetUp() override {
        const std::filesystem::path root = WM_SOURCE_DIR "/src";
        tree.MapPath("", root);
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root / "protocol")) {
            if (entry.path().extension() == ".proto") {
                const pb::FileDescriptor* file = importer.Import(entry.path().lexically_relative(root));
                ASSERT_TRUE(file) << entry.path();
                declaredCount += file->message_type_count();
            }
        }
    }

    void RoundTrip(const RecordType& type) {
        const pb::Descriptor* descriptor =
            importer.pool()->FindMessageTypeByName("MSG." + std::string(type.name));
        ASSERT_TRUE(descriptor);
        const std::unique_ptr<pb::Message> theirs(factory.GetPrototype(descriptor)->New());
        const Ref<Record> ours = type.Create();
        filler.Fill(*ours, *theirs, 0);
        const std::string theirBytes = theirs->SerializePartialAsString();

        const std::string ourBytes = EncodeRecord(*ours);
        ASSERT_EQ(ourBytes, theirBytes);
        ASSERT_TRUE(theirs->ParsePartialFromString(ourBytes));
        ASSERT_EQ(theirs->SerializePartialAsString(), theirBytes);

        const Ref<Record> decoded = type.Create();
        ASSERT_TRUE(DecodeRecord(theirBytes, *decoded));
        ASSERT_EQ(DescribeRecord(*decoded), DescribeRecord(*ours));
        ASSERT_EQ(EncodeRecord(*DeepCopy(decoded)), theirBytes);
    }

    // The order matters: importer points to tree, and factory works on descriptors from the
    // importer's pool, so each has to be destroyed before the one it depends on.
    pb::compiler::DiskSourceTree tree;
    pb::compiler::Importer importer{&tree, nullptr};
    pb::DynamicMessageFactory factory;
    TwinFiller filler;
    int declaredCount = 0;
};

TEST_F(EveryRecord, AgreesWithLibprotobufInBothDirections) {
    constexpr int kRounds = 8;
    // A message without a record makes the counts differ. A record without a message fails in
    // RoundTrip, where its descriptor is not found.
    EXPECT_EQ(std::ssize(AllRecordTypes()), declaredCount);
    for (const RecordType* type : AllRecordTypes()) {
        SCOPED_TRACE(type->name);
        for (int round = 0; round < kRounds; ++round) {
            // An ASSERT in RoundTrip leaves only RoundTrip, so this macro has to stop the test.
            ASSERT_NO_FATAL_FAILURE(RoundTrip(*type));
        }
    }
}

}  // namespace
}  // namespace wm
