#pragma once

#include <unordered_map>

#include "core/game_module.h"
#include "core/singleton.h"
#include "net/encryptor.h"
#include "net/frame_assembler.h"
#include "net/msg_chain.h"
#include "net/oriel_socket.h"

namespace wm {

/// The connection to the login server, and later to the gate server: sends records, keeps the heartbeat and
/// hands each received frame to the handlers of its type. Main thread only.
class NetMgr : public Singleton<NetMgr>, public IGameModule {
public:
    Event<> OnConnectSuccEvent;

    /// An attempt has failed or the connection has ended. A failure raises it on two frames in a row: for the
    /// error, and for the end of the socket.
    Event<> OnDisconnectAction;

    /// The stream is damaged, and the player is to be shown the network error box with this text; confirming
    /// it logs out. Raised once for a wrong CRC; for an impossible length, every frame until the connection
    /// ends.
    Event<const std::string&> OnNetworkErrorAction;

    /// Set by the battle, whose speed must not hasten the heartbeat.
    Callback<bool()> IsInFight;

    void Init() override;
    void Release() override;
    void Run() override;

    /// Replaces the connection, unless an attempt is running. A connected one that it replaces is reported as
    /// refused (`OnDisconnectAction`) before the new one's result; its bytes are dropped.
    void Connect(const std::string& Ip, int nPort);

    /// `OnDisconnectAction` follows on the next frame.
    void Close();

    /// Closes without an event.
    void OnApplicationQuitEvent();

    bool IsConnected() const;
    bool IsSocketConnect(const std::string& ip, int port) const;

    /// For an address such as "10.0.0.5:7001".
    bool GetIsSocketConnect(std::string_view ipAndPort) const;

    SocketStatus Status() const;

    /// The heartbeat cannot be switched off.
    bool isSendHeartBeat() const { return true; }

    /// The record is encoded at once and leaves with the next `Run`. Without a connection it is dropped.
    void SendMsg(MsgTypes type, const Record& record);

    template <class T>
    void SendMsg(MsgTypes type, const Ref<T>& record) {
        SendMsg(type, *record);
    }

    /// `RegMsgAction(MSG_X_RES, this, &Mgr::OnX)`, or with a lambda; see `MsgChain` for what a handler takes.
    /// Handlers run in the order they were added, and one added twice runs twice.
    template <class Owner, class Handler>
    void RegMsgAction(MsgTypes type, Owner owner, Handler handler) {
        ChainOf(type).Add(owner, std::move(handler));
    }

    template <class Method>
    void UnRegMsgAction(MsgTypes type, const Tracked* owner, Method method) {
        ChainOf(type).Remove(owner, method);
    }

    /// Removes all that `owner` registered for the type, lambdas included.
    void UnRegMsgAction(MsgTypes type, const Tracked* owner);

    /// The same for every type: all that most `Release` methods need.
    void UnRegMsgActions(const Tracked* owner);

    /// Runs the one-shot and the regular handlers of a frame. An error in one of them reaches the caller.
    void Dispatch(const Frame& frame);
    /// How many frames have been dispatched: what the server tells changes only with one.
    std::uint64_t DispatchedFrames() const { return dispatchedFrames; }

    /// Drops received bytes that have not been dispatched.
    void Flush();

private:
    MsgChain& ChainOf(MsgTypes type);
    void OnSocketConnect(eSocketState state);
    void OnSocketDisconnect();
    void HandleConnectResult(eSocketState state);
    void ResetStream();
    void heartBeatHandle();
    void OnReceiveSocketStreamHandler();
    const Frame* TakeFrame();
    void ReportDamage();

    std::unordered_map<MsgTypes, MsgChain> OnReceiveNetMsgActionDict;
    OrielSocket socket;
    List<eSocketState> connectEvtList;
    Encryptor encryptor;
    FrameAssembler backStreamBuffer;
    // The frame being sent: its room is kept, as the walk goes out several times a second.
    std::string outgoing;
    bool isInit = false;
    float heartBeatTotalTimeValue = 0;
    std::uint64_t dispatchedFrames = 0;
};

}  // namespace wm
