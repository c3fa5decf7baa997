/*
 * Checks the client's network manager against a sandbox server over loopback: framing, connecting
 * and ending, dispatch to handlers, the heartbeat and the server's clock. Most tests push commands
 * from the server, and the handlers and connection events append words to the shared list `heard`.
 * Heard() lets the wire go quiet, then returns that list and empties it, so each expectation
 * covers just what came since the last one. Frames can also be sent as raw bytes, which lets a
 * test cut, join or spoil them.
 */
#include "net/byte_tool.h"
#include "net/common_msg_mgr.h"
#include "net/connected_test.h"
#include "net/net_msg_callcack_mgr.h"
#include "net/server_time_mgr.h"
#include "protocol/system/report_bug.pb.h"

namespace wm {
namespace {

using namespace std::chrono_literals;
using sandbox::Corruption;
using sandbox::ServerRole;
using testing::ElementsAre;
using testing::IsEmpty;

class Connection : public test::ConnectedTest {
protected:
    // Gives a whole frame, header included, so that a test can split it or join it to others
    // before SendRaw.
    static std::string BytesOf(std::uint32_t command) {
        return Frame(MSG_COMMONMSG_SYNC, EncodeRecord(Command(command))).Bytes();
    }

    void SendRaw(std::string_view bytes) {
        server.WithSession([&](sandbox::Session& session) { session.SendRaw(bytes); });
    }

    void Push(std::uint32_t command) { server.Push(MSG_COMMONMSG_SYNC, Command(command)); }

    auto Note(const char* word) {
        // The lambda keeps the pointer and not the text, so `word` must outlive the registration,
        // as a string literal does.
        return [this, word] { heard.push_back(word); };
    }
};

TEST(Frame, HasLengthTypeAndCrcInFront) {
    using namespace std::string_literals;
    // The header is three little-endian numbers of four bytes: the length of the whole frame, the
    // type and the CRC-32 of the body. Here the length is 0x15, or 21: 12 for the header and 9 for
    // the body. The suffix `s` is needed because a plain literal would be read as ending at its
    // first zero byte.
    EXPECT_EQ(Frame(MSG_COMMONMSG_REQ, "123456789").Bytes(),
              "\x15\0\0\0\x91\xD6\x02\0\x26\x39\xF4\xCB"s + "123456789");
    EXPECT_EQ(Frame(MSG_HEARTBEAT, "").Bytes(), "\x0C\0\0\0\0\0\0\0\0\0\0\0"s);
}

// The connection sends every frame in the room of the one before.
TEST_F(Connection, AFrameWrittenOverALongerOneIsWholeAndNoLonger) {
    // The buffer starts out longer than the new frame, so a write that did not shorten it would
    // leave old bytes at the end.
    std::string bytes = BytesOf(300) + "left over";
    ASSERT_TRUE(ProtocolTools::WriteFrame(MSG_COMMONMSG_SYNC, Command(1), bytes));
    EXPECT_EQ(bytes, BytesOf(1));
}

TEST_F(Connection, FramesSplitAtEveryByteOrRunTogetherArriveInOrder) {
    const std::string stream = BytesOf(1) + BytesOf(0) + BytesOf(300);
    // The cuts fall in headers, in bodies and between frames. A cut of 0 sends nothing first and
    // then the whole stream, which also covers three frames arriving in one piece.
    for (std::size_t cut = 0; cut < stream.size(); ++cut) {
        SendRaw(stream.substr(0, cut));
        // Settling between the two pieces lets the client take in the first before the second is
        // sent; otherwise they could arrive as one.
        test::Settle(server);
        SendRaw(stream.substr(cut));
        ASSERT_THAT(Heard(), ElementsAre("1", "0", "300")) << cut;
    }
    for (const char& byte : stream) {
        SendRaw({&byte, 1});
        test::Settle(server);
    }
    EXPECT_THAT(Heard(), ElementsAre("1", "0", "300"));
}

TEST_F(Connection, TheLargestFrameTravelsBothWaysAndALargerOneIsNotSent) {
    server.Override(MSG_REPORT_BUG_REQ,
                    [](sandbox::Session& session, const Frame& frame) { session.SendRaw(frame.Bytes()); });
    std::vector<std::string> echoes;
    net.RegMsgAction(MSG_REPORT_BUG_REQ, this,
                     [&](Ref<MSG::MsgReportBugReq> echo) { echoes.push_back(echo->reportBug); });

    constexpr std::size_t kKeyAndLength = 4;
    // The text has 819183 characters. With one byte for the field's key and three for its length,
    // the body is 819187 bytes, and the 12 byte header makes a frame of 819199. That is one less
    // than the 819200 which a later test sends as an impossible length.
    const std::string longest(819187 - kKeyAndLength, 'x');
    // The short report comes last to show that the refused one leaves the connection usable.
    for (const std::string& text : {longest, longest + "x", std::string("short")}) {
        MSG::MsgReportBugReq report;
        report.reportBug = text;
        net.SendMsg(MSG_REPORT_BUG_REQ, report);
    }
    test::ExpectError("MSG_REPORT_BUG_REQ is too large to send: 819188");
    test::Settle(server);
    // A plain comparison keeps a failure from printing texts of over 800,000 characters.
    EXPECT_TRUE(echoes == (std::vector<std::string>{longest, "short"}));
}

TEST_F(Connection, AFailedAttemptIsReportedAndTheNextCanSucceed) {
    server.Refuse(ServerRole::Gate);
    // The login server's connection that it replaces, the refusal, and the socket found ended.
    Connect(ServerRole::Gate);
    EXPECT_THAT(Heard(), ElementsAre("disconnected", "disconnected", "disconnected"));
    EXPECT_THAT(test::LoggedText(), testing::HasSubstr("服务器连接被拒绝"));

    // A port out of range cannot even be tried, and its socket is found ended all the same; a host name is
    // not looked up, and is not reported at all.
    net.Connect(server.kAddress, 70000);
    EXPECT_THAT(Heard(), ElementsAre("disconnected", "disconnected"));
    EXPECT_THAT(test::LoggedText(), testing::HasSubstr("服务器连接失败"));
    net.Connect("localhost", server.Port(ServerRole::Login));
    RunFor(1);
    EXPECT_THAT(Heard(), IsEmpty());
    EXPECT_THAT(test::LoggedText(), testing::HasSubstr("try connect -> localhost"));

    // Lifts the refusal, so the same role that failed above now accepts.
    server.Refuse(ServerRole::Gate, false);
    Connect(ServerRole::Gate);
    EXPECT_THAT(Heard(), ElementsAre("connected"));
}

// Its running receive ends as refused, on the frame before the new one's success; its bytes are dropped.
TEST_F(Connection, AReplacedConnectionIsReportedRefusedAndItsBytesAreDropped) {
    // Five bytes are less than a header, so the client is left holding an unfinished frame. Were
    // they carried over to the next connection, its first frame would be read out of step and "3"
    // below could not arrive.
    SendRaw(BytesOf(1).substr(0, 5));
    test::Settle(server);
    Push(2);
    CommonMsgMgr::Instance().SendMsg(1, 0, 0, 0, 0);

    Connect(ServerRole::Gate);
    // The attempt at the gate is itself replaced before the manager has run, so just one
    // "connected" is heard for the two calls.
    Connect(ServerRole::Login);
    CommonMsgMgr::Instance().SendMsg(2, 0, 0, 0, 0);
    test::ExpectError("OrielSocket_0");
    EXPECT_THAT(Heard(), ElementsAre("disconnected", "connected"));
    EXPECT_THAT(test::LoggedText(), testing::HasSubstr("ProcessReceive SocketError"));
    EXPECT_TRUE(net.IsSocketConnect(server.kAddress, server.Port(ServerRole::Gate)));
    // Neither command arrives: the first was still waiting when its connection was replaced, and
    // the second was sent before the new connection was up.
    EXPECT_EQ(server.Wire().Count(MSG_COMMONMSG_REQ), 0);
    Push(3);
    EXPECT_THAT(Heard(), ElementsAre("3"));
}

TEST_F(Connection, AResultOfAReplacedConnectionIsStillHeard) {
    // Ending the connection this way is not reported, so the list holds nothing but the new
    // "connected".
    net.OnApplicationQuitEvent();
    Connect(ServerRole::Login);
    EXPECT_THAT(Heard(), ElementsAre("connected"));

    // The error is noticed, but replacing the connection comes before it is reported.
    constexpr int kPatientRuns = 100000;
    server.Abort();
    // Runs the manager without settling, to stop at the moment when the error has been noticed but
    // not yet reported. The limit makes the test fail at the assertion below instead of hanging if
    // that moment never comes.
    for (int run = 0; run < kPatientRuns && !net.Status().isChanging; ++run) {
        net.Run();
    }
    ASSERT_TRUE(net.Status().isChanging);
    Connect(ServerRole::Login);
    EXPECT_THAT(Heard(), ElementsAre("disconnected", "connected"));
}

TEST_F(Connection, EachWayOfEndingIsReported) {
    Push(1);
    server.Drop();
    EXPECT_THAT(Heard(), ElementsAre("1", "disconnected"));

    // Each ending is paired with the number of times "disconnected" is heard after it: twice for
    // an abort by the server, once for closing and not at all for quitting.
    const std::pair<std::function<void()>, int> endings[] = {
        {[&] { server.Abort(); }, 2},
        {[&] { net.Close(); }, 1},
        {[&] { net.OnApplicationQuitEvent(); }, 0},
    };
    for (const auto& [end, reports] : endings) {
        Connect(ServerRole::Login);
        ASSERT_THAT(Heard(), ElementsAre("connected"));
        end();
        EXPECT_EQ(Heard(), std::vector<std::string>(reports, "disconnected"));
        EXPECT_FALSE(net.IsConnected());
    }
}

TEST_F(Connection, AnImpossibleLengthShowsTheBoxEveryFrameUntilTheConnectionEnds) {
    // The smallest frame is a bare header of 12 bytes, so 11 is one too few, and 819200 is one
    // more than the largest frame. 0x80000000 would be negative if it were read as a signed
    // number.
    for (const std::uint32_t length : {11U, 819200U, 0x80000000U}) {
        // The eight zero bytes complete the header. The good frame behind it must not be
        // delivered, as the client can't tell where it starts.
        SendRaw(ByteTool::ToBytes(length) + std::string(8, '\0') + BytesOf(1));
        // How many frames settling takes is not fixed, so only the kind of entry is checked here.
        // The two runs that follow are counted exactly.
        EXPECT_THAT(Heard(), testing::Each("box"));
        net.Run();
        net.Run();
        EXPECT_THAT(Heard(), ElementsAre("box", "box"));
        net.Close();
        EXPECT_THAT(Heard(), ElementsAre("disconnected"));
        Connect(ServerRole::Login);
        EXPECT_THAT(Heard(), ElementsAre("connected"));
    }
}

TEST_F(Connection, ADamagedFrameCostsOnlyItself) {
    // A wrong checksum shows the box, while a body that cannot be decoded is passed over without
    // one. Each kind of damage is spent on one frame, as the third goes out whole with no further
    // call.
    server.Corrupt(MSG_COMMONMSG_SYNC, Corruption::Checksum);
    Push(1);
    server.Corrupt(MSG_COMMONMSG_SYNC, Corruption::Body);
    Push(2);
    Push(3);
    // A body that does not decode reaches no handler.
    EXPECT_THAT(Heard(), ElementsAre("box", "3"));
}

// The frames behind a failing one still arrive, though a broken stream would drop them.
TEST_F(Connection, AFailingHandlerCostsOnlyItsFrameAndItsOneShotsFireAgainWhole) {
    NetMsgCallcackMgr& once = NetMsgCallcackMgr::Instance();
    int runs = 0;
    // On the first frame this throws, so neither the handler nor the "after" action runs, and both
    // one-shots stay registered. On the second all three run and the one-shots are used up, which
    // leaves the third frame to the handler alone.
    once.AddPreMsgAction(MSG_COMMONMSG_SYNC, this, [&] {
        heard.push_back("pre");
        if (++runs == 1) {
            throw Error("broken handler");
        }
    });
    once.AddAfterMsgAction(MSG_COMMONMSG_SYNC, this, Note("after"));
    SendRaw(BytesOf(1) + BytesOf(2) + BytesOf(3));
    EXPECT_THAT(Heard(), ElementsAre("pre", "pre", "2", "after", "3"));
    EXPECT_EQ(test::ExpectError("broken handler"), 1);
}

TEST_F(Connection, HandlersRunBetweenTheOneShotsInTheOrderAdded) {
    NetMsgCallcackMgr& once = NetMsgCallcackMgr::Instance();
    once.AddAfterMsgAction(MSG_COMMONMSG_SYNC, this, Note("after"));
    // A one-shot added while the one-shots before the handlers are running is not run, neither for
    // this message nor for the next. A handler added at the same moment does run for this message,
    // after those already there.
    once.AddPreMsgAction(MSG_COMMONMSG_SYNC, this, [&] {
        heard.push_back("pre");
        once.AddPreMsgAction(MSG_COMMONMSG_SYNC, this, Note("never"));
        net.RegMsgAction(MSG_COMMONMSG_SYNC, this, Note("added"));
    });
    // SetUp has registered the same handler already, and a second registration is not merged with
    // it, so "1" is heard twice.
    net.RegMsgAction(MSG_COMMONMSG_SYNC, this, &Connection::OnCommand);
    Push(1);
    EXPECT_THAT(Heard(), ElementsAre("pre", "1", "1", "added", "after"));

    // Takes away one of the two equal registrations; the other still notes "2".
    net.UnRegMsgAction(MSG_COMMONMSG_SYNC, this, &Connection::OnCommand);
    Push(2);
    EXPECT_THAT(Heard(), ElementsAre("2", "added"));

    // Removes whatever handlers are left for this owner, so from here on a command is heard only
    // through a one-shot.
    net.UnRegMsgActions(this);
    Push(3);
    EXPECT_THAT(Heard(), IsEmpty());

    // Removing a one-shot takes away the last one equal to it.
    once.AddPreMsgAction(MSG_COMMONMSG_SYNC, this, &Connection::OnCommand);
    once.AddPreMsgAction(MSG_COMMONMSG_SYNC, this, &Connection::OnCommand);
    once.RemovePreMsgAction(MSG_COMMONMSG_SYNC, this, &Connection::OnCommand);
    Push(4);
    Push(5);
    EXPECT_THAT(Heard(), ElementsAre("4"));
}

// The heartbeat's count runs from the last one, which an earlier connection of the process may have sent.
TEST_F(Connection, AHeartbeatLeavesEveryEightRealSecondsEvenInAFastBattle) {
    // Steps by quarter seconds up to the next heartbeat, so that the counts below start from a
    // known moment. 7.75 seconds later there must be no new one, and a quarter second after that
    // there must be.
    for (double waited = 0; server.Wire().Count(MSG_HEARTBEAT) == 0 && waited < 8; waited += 0.25) {
        RunFor(0.25);
    }
    ASSERT_EQ(server.Wire().Count(MSG_HEARTBEAT), 1);
    RunFor(7.75);
    EXPECT_EQ(server.Wire().Count(MSG_HEARTBEAT), 1);
    RunFor(0.25);
    EXPECT_EQ(server.Wire().Count(MSG_HEARTBEAT), 2);

    // In a battle the second spent at time scale 0 does not count towards the eight. At scale 2
    // time counts as real seconds, so the heartbeat comes after 8 of them and not after 4.
    net.IsInFight = [] { return true; };
    Time::SetTimeScale(0);
    RunFor(1);
    Time::SetTimeScale(2);
    RunFor(7.75);
    EXPECT_EQ(server.Wire().Count(MSG_HEARTBEAT), 2);
    RunFor(0.25);
    EXPECT_EQ(server.Wire().Count(MSG_HEARTBEAT), 3);
    // The manager and the time scale are shared with later tests, so both are put back.
    net.IsInFight = nullptr;
    Time::SetTimeScale(1);
}

TEST_F(Connection, TheServersClockIsLearntFromTheGate) {
    ServerTimeMgr& time = ServerTimeMgr::Instance();
    time.Init();
    EXPECT_EQ(time.GetServerTimestamp(), kStartTime);
    server.SetClockOffset(-1h);
    Connect(ServerRole::Gate);
    test::Settle(server);
    // The gate's clock is an hour behind. Of the 2.75 seconds only the 2 whole ones show in the
    // timestamp.
    RunFor(2.75);
    EXPECT_EQ(time.GetServerTimestamp(), kStartTime - 3600 + 2);
    // The start time is 22:13:20 UTC, so an hour less and two seconds more give 21:13:22, here as
    // seconds since midnight.
    EXPECT_EQ(time.GetDateTimeValue(), 21U * 3600 + 13 * 60 + 22);
}

using SandboxServer = Connection;

// The suite is an alias of the Connection fixture, so the same setup and helpers serve under
// another name.
TEST_F(SandboxServer, AnswersAfterAStallAndOnTheSteppedClock) {
    server.Override(MSG_COMMONMSG_REQ, [](sandbox::Session& session, const Frame&) {
        session.Send(MSG_COMMONMSG_SYNC, Command(1));
        session.After(3, [](sandbox::Session& later) { later.Send(MSG_COMMONMSG_SYNC, Command(2)); });
    });
    server.Stall();
    CommonMsgMgr::Instance().SendMsg(5, 0, 0, 0, 9);
    net.Run();
    // A stalled server still receives and records the request but does not answer it, so the test
    // waits for the record and then finds nothing heard.
    ASSERT_TRUE(server.Wire().WaitFor(MSG_COMMONMSG_REQ));
    EXPECT_EQ(server.Wire().Last<MSG::MsgCommonMsgReq>(MSG_COMMONMSG_REQ)->param4, 9U);
    EXPECT_THAT(Heard(), IsEmpty());

    server.Stall(false);
    // The delay of 3 seconds runs on the stepped clock from when the request is handled. After
    // 2.75 seconds only the first answer is there, and the last quarter second brings the second.
    RunFor(2.75);
    EXPECT_THAT(Heard(), ElementsAre("1"));
    RunFor(0.25);
    EXPECT_THAT(Heard(), ElementsAre("2"));
}

}  // namespace
}  // namespace wm
