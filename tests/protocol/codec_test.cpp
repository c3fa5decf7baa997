/*
 * Pins down the wire format of the record codec byte by byte, and the reflection calls that work
 * on the same records. Many codec tests encode a record and compare it with literal bytes, or
 * decode hand-written bytes and look at the fields. Chain is a record defined by hand, with its
 * own field table and encoder, so that nesting can be tried up to and past the depth limit.
 */
#include "protocol/codec.h"

#include <gmock/gmock.h>

#include "protocol/pets/pet_collection.pb.h"
#include "protocol/reflection.h"
#include "protocol/system/common_msg.pb.h"
#include "protocol/system/gate.pb.h"
#include "protocol/system/login.pb.h"
#include "protocol/system/msg_types.pb.h"
#include "protocol/table_support.h"

namespace wm {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;

/// No record of the protocol embeds itself, but one could.
struct Chain final : Record {
    static const RecordType kType;
    Chain() : Record(kType) {}
    Ref<Chain> next;
};

/// As the generator would write it.
char* EncodeFields(const Chain& chain, RecordWriter& writer, char* at, int depth) {
    // Tag 0x0A is field 1 with wire type 2, 1 << 3 | 2 = 10, and has to match kChainFields.
    return writer.PutSlot<0x0A>(at, chain.next, "next", depth);
}

// The offset is sizeof(Record), so next has to stay the first member after the base.
const FieldInfo kChainFields[] = {
    {0x0A, sizeof(Record), FieldKind::Record, FieldLabel::Optional, "next", &tables::kInSlot<Chain>}};
const RecordType Chain::kType{"Chain", kChainFields, sizeof(Chain), tables::Allocate<Chain>,
                              tables::Encode<Chain>};

TEST(Codec, WritesRequiredFieldsAlwaysAndOptionalOnesOnlyWhenSet) {
    MSG::MsgCommonMsgReq command;
    EXPECT_EQ(EncodeRecord(command), "");
    command.type = 5;
    command.repeatedValue3 = {1, 2};
    EXPECT_EQ(EncodeRecord(command), "\x08\x05\x40\x01\x40\x02");

    MSG::ClienttoGateServerVerifyRes reply;
    // errorCode is required and goes out even at zero. The s suffix keeps the NUL byte.
    EXPECT_EQ(EncodeRecord(reply), "\x08\x00"s);
    // A negative number is sign-extended to 64 bits, which takes ten bytes.
    reply.errorCode = -1;
    EXPECT_EQ(EncodeRecord(reply), "\x08\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\x01");
}

// One, two and three bytes are written inline, longer numbers by the library.
TEST(Codec, WritesNumbersAtTheEdgesOfEachLength) {
    // Each byte carries seven bits, lowest first, and its top bit says that more follow: 128
    // becomes 0x80 for seven zero bits, then 0x01 for the rest.
    const std::pair<std::uint32_t, std::string> cases[] = {
        {127, "\x7F"},
        {128, "\x80\x01"},
        {16383, "\xFF\x7F"},
        {16384, "\x80\x80\x01"},
        {2097151, "\xFF\xFF\x7F"},
        {2097152, "\x80\x80\x80\x01"},
        {0xFFFFFFFF, "\xFF\xFF\xFF\xFF\x0F"},
    };
    for (const auto& [number, bytes] : cases) {
        MSG::MsgCommonMsgReq command;
        command.type = number;
        command.repeatedValue3 = {number};
        EXPECT_EQ(EncodeRecord(command), "\x08" + bytes + "\x40" + bytes) << number;
    }
}

// Short messages are copied into their string by a rounded length and cut; every length up to past the
// longest copied must come out whole.
TEST(Codec, WritesAMessageOfEveryShortLengthWhole) {
    // An element of 1 adds two bytes, so the first pass covers the even lengths 2 to 48. The
    // second starts with 200, which takes three bytes, and covers the odd lengths 5 to 51.
    for (const bool isOddLength : {false, true}) {
        MSG::MsgCommonMsgReq command;
        command.type = 5;
        std::string expected = "\x08\x05";
        if (isOddLength) {
            command.repeatedValue3.push_back(200);
            expected += "\x40\xC8\x01";
        }
        for (int count = 0; count < 24; ++count) {
            SCOPED_TRACE(expected.size());
            EXPECT_EQ(EncodeRecord(command), expected);
            std::string appended = "head";
            AppendRecord(command, appended);
            EXPECT_EQ(appended, "head" + expected);
            command.repeatedValue3.push_back(1);
            expected += "\x40\x01";
        }
    }
}

TEST(Codec, ReadsWhatOtherWritersMaySend) {
    MSG::MsgCommonMsgReq command;
    // Three entries of the unknown field 15, and among them field 1 with a fixed 32-bit wire type
    // instead of a varint. All are kept and written back at the end.
    const std::string unknown = "\x78\x07\x7A\x02hi\x0D....\x79........";
    // A list in three pieces, one of them packed; fields out of order; a field twice.
    ASSERT_TRUE(
        DecodeRecord("\x30\x01\x10\x09\x32\x02\x02\x03" + unknown + "\x08\x01\x30\x04\x08\x02", command));
    EXPECT_EQ(command.type, 2U);
    EXPECT_THAT(command.repeatedValue1, ElementsAre(1, 2, 3, 4));
    EXPECT_EQ(EncodeRecord(command), "\x08\x02\x10\x09\x30\x01\x30\x02\x30\x03\x30\x04" + unknown);

    MSG::MsgBagPetInfo slot;
    // Field 2 comes twice, and the second body is merged into the first: petCfgId survives
    // although the later body has only level.
    ASSERT_TRUE(DecodeRecord("\x12\x02\x10\x07\x12\x02\x20\x03", slot));
    EXPECT_EQ(slot.petInfo->petCfgId, 7U);
    EXPECT_EQ(slot.petInfo->level, 3U);
}

TEST(Codec, RefusesMalformedBodies) {
    // In order: a tag without a value, a number cut short, a tag cut short, field number 0, a
    // length past the end, an inner body that ends before its value, two of four fixed bytes, wire
    // type 7, a number of more than ten bytes, and a length of 2^64 - 1.
    const std::string bodies[] = {
        "\x08",
        "\x08\x80",
        "\x80",
        "\x00\x00"s,
        "\x12\x05\x08",
        "\x12\x01\x08\x01",
        "\x1D\x01\x02",
        "\x1F",
        "\x08" + std::string(10, '\xFF') + "\x01",
        "\x12" + std::string(9, '\xFF') + "\x01",
    };
    for (const std::string& body : bodies) {
        MSG::MsgBagPetInfo slot;
        EXPECT_FALSE(DecodeRecord(body, slot)) << testing::PrintToString(body);
    }
}

TEST(Codec, RefusesABodyThatWouldTakeFarMoreMemoryThanItsLength) {
    // Each group of four bytes makes a slot with an empty pet inside. 2000 of them are 8000 bytes
    // and pass, 200000 are 800000 bytes and are refused.
    const auto decodes = [](int emptyPets) {
        std::string body;
        while (emptyPets-- > 0) {
            body += "\x0A\x02\x12\x00"s;
        }
        MSG::MsgBagPetSync sync;
        return DecodeRecord(body, sync);
    };
    EXPECT_TRUE(decodes(2000));
    EXPECT_FALSE(decodes(200000));
}

TEST(Codec, WritesLongListsOfRecordsOfEverySize) {
    // Names up to 100 bytes take a one-byte length, 16300 a two-byte and 20000 a three-byte one.
    constexpr std::size_t kNameLengths[] = {0, 20000, 100, 3, 16300, 70};
    MSG::MsgBagPetSync sync;
    for (int index = 0; index < 50; ++index) {
        const auto slot = sync.bagPetInfos.emplace_back(MakeRef<MSG::MsgBagPetInfo>());
        slot->posIndex = index;
        slot->petInfo = MakeRef<MSG::MsgPetInfo>();
        slot->petInfo->petName.assign(kNameLengths[index % std::size(kNameLengths)], 'n');
    }
    const std::string bytes = EncodeRecord(sync);
    MSG::MsgBagPetSync decoded;
    ASSERT_TRUE(DecodeRecord(bytes, decoded));
    EXPECT_TRUE(DescribeRecord(decoded) == DescribeRecord(sync));
    // Again in the buffer that the first one grew.
    EXPECT_EQ(EncodeRecord(sync), bytes);

    sync.bagPetInfos.push_back(nullptr);
    EXPECT_THROW(EncodeRecord(sync), Error);
}

// The records of a list are made together, yet each lives on by itself, and a list keeps what it held.
TEST(Codec, ARecordOfADecodedListOutlivesTheListAndItsNeighbours) {
    MSG::MsgBagPetSync sync;
    for (std::uint32_t index = 1; index <= 3; ++index) {
        sync.bagPetInfos.emplace_back(MakeRef<MSG::MsgBagPetInfo>())->posIndex = index;
    }
    Ref<MSG::MsgBagPetInfo> kept;
    {
        MSG::MsgBagPetSync decoded;
        // Decoding appends: this record stays at index 0 and the three decoded ones follow, so
        // index 2 holds posIndex 2.
        decoded.bagPetInfos.push_back(MakeRef<MSG::MsgBagPetInfo>());
        ASSERT_TRUE(DecodeRecord(EncodeRecord(sync), decoded));
        ASSERT_EQ(decoded.bagPetInfos.Count(), 4);
        EXPECT_EQ(decoded.bagPetInfos[0]->posIndex, 0U);
        kept = decoded.bagPetInfos[2];
    }
    EXPECT_EQ(kept->posIndex, 2U);
}

TEST(Codec, BoundsNesting) {
    auto head = MakeRef<Chain>();
    for (int depth = 0; depth < kMaxRecordDepth; ++depth) {
        const auto outer = MakeRef<Chain>();
        outer->next = std::exchange(head, outer);
    }
    const std::string deepest = EncodeRecord(*head);
    EXPECT_TRUE(DecodeRecord(deepest, *MakeRef<Chain>()));
    // Each level adds a tag and a one-byte length, so 64 of them give 128 bytes. The next line
    // relies on this: 0x80 0x01 is the length 128, and it wraps the body one level too deep.
    ASSERT_EQ(deepest.size(), 128U);
    EXPECT_FALSE(DecodeRecord("\x0A\x80\x01" + deepest, *MakeRef<Chain>()));

    // A record inside itself has no deepest level, so both calls have to stop at the depth limit.
    head->next = head;
    EXPECT_THROW(EncodeRecord(*head), Error);
    EXPECT_THROW(DeepCopy(head), Error);
    // Breaks the cycle, or the record would keep itself alive.
    head->next = nullptr;
}

TEST(Reflection, EditsRecordsAndRefusesWhatDoesNotFit) {
    MSG::MsgPetInfo pet;
    const auto field = [](const char* name) { return *MSG::MsgPetInfo::kType.FindField(name); };
    SetField(pet, field("level"), 12.9);
    EXPECT_EQ(pet.level, 12U);
    pet.effortValue = {1, 2, 3};
    RemoveElement(pet, field("effortValue"), 0);
    EXPECT_THAT(pet.effortValue, ElementsAre(2, 3));

    // Text is not converted to a number, a list is not a single value, an empty list has no index
    // 0, and a WalkReq is not a skill. The refused add must leave the list empty.
    EXPECT_THROW(SetField(pet, field("level"), "12"s), Error);
    EXPECT_THROW(GetField(pet, field("effortValue")), Error);
    EXPECT_THROW(GetElement(pet, field("skillInfo"), 0), Error);
    EXPECT_THROW(AddElement(pet, field("skillInfo"), FindRecordType("WalkReq")->Create()), Error);
    EXPECT_TRUE(pet.skillInfo.empty());
    EXPECT_FALSE(FindRecordType("NoSuchRecord"));
    EXPECT_EQ(EnumName(MSG_SERVER_TIME_STAMP_SYNC), "MSG_SERVER_TIME_STAMP_SYNC");
}

TEST(Reflection, ADeepCopySharesNothing) {
    const auto pet = MakeRef<MSG::MsgPetInfo>();
    pet->skillInfo = {MakeRef<MSG::MsgPetSkillInfo>()};
    DeepCopy(pet)->skillInfo[0]->skillId = 4;
    EXPECT_EQ(pet->skillInfo[0]->skillId, 0U);
}

TEST(Reflection, TheLogShowsNoSecrets) {
    MSG::MsgClientHalvorLoginReq login;
    login.username = "fern\n";
    login.userpwd = "swordfish";
    // The line break comes out as the four characters \x0A, so the description stays on one line.
    EXPECT_EQ(DescribeRecord(login), R"(MsgClientHalvorLoginReq {username: "fern\x0A", userpwd: <hidden>})");

    for (const auto& [record, secret] : {std::pair{"MsgClientHalvorRegisterReq", "password"},
                                         {"ClienttoGateServerVerifyReq", "accesstoken"},
                                         {"MsgSdkPHPLoginReq", "phpToken"},
                                         {"MsgSdkPHPLoginReq", "extValue"},
                                         {"GateServerToOtherServer", "msgData"}}) {
        const RecordType& type = *FindRecordType(record);
        const Ref<Record> instance = type.Create();
        SetField(*instance, *type.FindField(secret), "swordfish"s);
        EXPECT_THAT(DescribeRecord(*instance), testing::Not(testing::HasSubstr("swordfish")));
    }
}

}  // namespace
}  // namespace wm
