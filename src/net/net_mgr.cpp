/*
 * Drives the connection from Run, which handles either one waiting connect result or the traffic
 * of the frame: socket, heartbeat, then received bytes. Those go through the assembler and a CRC
 * check to Dispatch, which calls the handlers registered for the type. SendMsg encodes records
 * into one shared buffer and gives it to the socket. A connect result and a disconnect both clear
 * the received bytes and rewind the encryptor, so nothing carries over between connections.
 */
#include "net/net_mgr.h"

#include "config/msg_cfg_tool.h"
#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "net/net_msg_callcack_mgr.h"
#include "protocol/system/connection.pb.h"

namespace wm {
namespace {

constexpr float kHeartBeatSeconds = 8;
constexpr float kFastestFightSpeed = 2.2F;
constexpr int kLoggedFrameLength = 30000;
constexpr std::size_t kKeptSendRoom = 64 << 10;

const char* FailureText(eSocketState state) {
    switch (state) {
        case eSocketState::eSS_Refused:
            return "<color=red>网络错误 :<color=cyan>服务器连接被拒绝!!!</color></color>";
        case eSocketState::eSS_NetworkUnreachable:
            return "<color=red>网络错误 :<color=cyan>本地网络出现问题,请检查网络!!!</color></color>";
        default:
            return "<color=red>网络错误 :<color=cyan>服务器连接失败!!!</color></color>";
    }
}

}  // namespace

WM_GAME_MODULE(NetMgr);

void NetMgr::Init() {
    socket.OnSocketConnectAction.Add(this, &NetMgr::OnSocketConnect);
    socket.OnDisconnectAction.Add(this, &NetMgr::OnSocketDisconnect);
}

void NetMgr::Release() {
    socket.OnSocketConnectAction.RemoveAll(this);
    socket.OnDisconnectAction.RemoveAll(this);
    // Drops the handlers of every owner, including those that have not unregistered.
    OnReceiveNetMsgActionDict.clear();
}

void NetMgr::Run() {
    if (!isInit) {
        // Nothing runs before the first Connect, which sets the flag for good.
        return;
    }
    socket.PollConnect();
    if (!connectEvtList.empty()) {
        // The result is taken off the list before it is handled, so an error in a subscriber does
        // not bring it back. Further results wait for the next calls of Run, one each, and so does
        // the traffic.
        HandleConnectResult(connectEvtList.RemoveAt(0));
        return;
    }
    socket.Run();
    heartBeatHandle();
    OnReceiveSocketStreamHandler();
}

void NetMgr::Connect(const std::string& Ip, int nPort) {
    socket.Connect(Ip, nPort);
    isInit = true;
}

void NetMgr::Close() {
    Log::Info("NetMgr.Close");
    socket.CloseTest();
}

void NetMgr::OnApplicationQuitEvent() {
    socket.Close();
}

bool NetMgr::IsConnected() const {
    return socket.IsConnected();
}

bool NetMgr::IsSocketConnect(const std::string& ip, int port) const {
    return GetIsSocketConnect(Format("{0}:{1}", ip, port));
}

bool NetMgr::GetIsSocketConnect(std::string_view ipAndPort) const {
    // Asks for a live connection first, so an address left from an ended one does not count as a
    // match.
    return IsConnected() && socket.GetIpAndPort() == ipAndPort;
}

SocketStatus NetMgr::Status() const {
    SocketStatus status = socket.Status();
    // A result still in the list counts as a change under way, because the subscribers have not
    // heard of it yet.
    status.isChanging = status.isChanging || !connectEvtList.empty();
    return status;
}

void NetMgr::SendMsg(MsgTypes type, const Record& record) {
    const bool fits = ProtocolTools::WriteFrame(type, record, outgoing);
    if (fits) {
        encryptor.Encrypt(outgoing);
        socket.Send(outgoing);
    } else {
        Log::Error("The message {0} is too large to send: {1} bytes", type,
                   outgoing.size() - ProtocolTools::HEAD_SIZE);
    }
    if (!fits || outgoing.capacity() > kKeptSendRoom) {
        outgoing = {};
    }
}

void NetMgr::UnRegMsgAction(MsgTypes type, const Tracked* owner) {
    ChainOf(type).RemoveAll(owner);
}

void NetMgr::UnRegMsgActions(const Tracked* owner) {
    for (auto& [type, chain] : OnReceiveNetMsgActionDict) {
        chain.RemoveAll(owner);
    }
}

void NetMgr::Dispatch(const Frame& frame) {
    const MsgTypes type = frame.Type();
    // Counted before the handlers run, so they already see the new number, and a handler that
    // throws does not undo it.
    ++dispatchedFrames;
    NetMsgCallcackMgr::Instance().PreMsgHandle(type, frame);
    // Looks the type up with find, as ChainOf would add an empty chain for each unknown type. A
    // handler may register for another type meanwhile, since an unordered_map does not move its
    // elements when it grows.
    if (const auto chain = OnReceiveNetMsgActionDict.find(type); chain != OnReceiveNetMsgActionDict.end()) {
        chain->second(frame);
    }
    NetMsgCallcackMgr::Instance().AfterMsgHandle(type, frame);
}

void NetMgr::Flush() {
    backStreamBuffer.Clear();
}

MsgChain& NetMgr::ChainOf(MsgTypes type) {
    return OnReceiveNetMsgActionDict[type];
}

void NetMgr::OnSocketConnect(eSocketState state) {
    // Merely noted here; Run handles it, which keeps results in order and apart from the traffic.
    connectEvtList.push_back(state);
}

void NetMgr::OnSocketDisconnect() {
    // Cleared before the event, so subscribers start from an empty stream.
    ResetStream();
    OnDisconnectAction();
}

void NetMgr::HandleConnectResult(eSocketState state) {
    ResetStream();
    if (state == eSocketState::eSS_Success) {
        Log::Info("connect -> {0} success", socket.GetIpAndPort());
        OnConnectSuccEvent();
    } else {
        Log::Info(FailureText(state));
        OnDisconnectAction();
    }
}

void NetMgr::ResetStream() {
    backStreamBuffer.Clear();
    encryptor.Reset();
}

void NetMgr::heartBeatHandle() {
    // In a fight the frame time is divided by the time scale: 0.04 seconds at scale 2 add 0.02.
    // The divisor stops at 2.2, and it is 1 outside a fight or when IsInFight is not set.
    const float speed = IsInFight && IsInFight() ? std::min(Time::TimeScale(), kFastestFightSpeed) : 1;
    // A paused battle would make the sum not-a-number for good.
    if (speed > 0) {
        heartBeatTotalTimeValue += Time::DeltaTime() / speed;
    }
    if (heartBeatTotalTimeValue < kHeartBeatSeconds) {
        return;
    }
    // Starts over even without a connection, so time spent offline does not pile up into an
    // overdue heartbeat.
    heartBeatTotalTimeValue = 0;
    if (IsConnected()) {
        SendMsg(MSG_HEARTBEAT, MSG::HeartBeat());
    }
}

void NetMgr::OnReceiveSocketStreamHandler() {
    // A waiting result comes before any byte of the connection that it announces.
    while (connectEvtList.empty()) {
        const auto chunk = socket.GetReceiveData();
        if (!chunk) {
            break;
        }
        backStreamBuffer.Append(*chunk);
    }
    // The frame lives in room that the next TakeFrame reuses, so handlers must not keep a
    // reference to it. If one of them calls Flush, the current frame stays readable and the loop
    // then ends.
    while (const auto frame = TakeFrame()) {
        if (!frame->IsIntact()) {
            ReportDamage();
            // The length has already told where the next frame begins, so a wrong CRC costs one
            // frame and the loop goes on.
            continue;
        }
        // Caught for each frame, so an error in one handler does not hold back the frames behind
        // it.
        try {
            Dispatch(*frame);
        } catch (const std::exception& error) {
            LogCaught(EnumName(frame->Type()), error);
        }
    }
    // TakeFrame returns null both for an incomplete frame and for an impossible length; this check
    // tells them apart, after the good frames in front have been dispatched.
    if (backStreamBuffer.IsBroken()) {
        ReportDamage();
    }
}

const Frame* NetMgr::TakeFrame() {
    const auto header = backStreamBuffer.NextHeader();
    // Needs the header alone, so a large frame that arrives over several calls of Run is logged on
    // each of them until it is complete.
    if (header && header->length >= kLoggedFrameLength) {
        Log::Info("type -> {0}  length -> {1}", header->type, header->length);
    }
    return backStreamBuffer.Take();
}

void NetMgr::ReportDamage() {
    Guard("NetMgr.OnNetworkErrorAction",
          [this] { OnNetworkErrorAction(MsgCfgTool::GetMessage("CheckNetExceptionTryAgain")); });
}

}  // namespace wm
