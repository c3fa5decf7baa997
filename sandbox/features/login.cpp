// The login server: own accounts, the back end's login tokens, and access tokens for the gate.
#include "protocol/system/login.pb.h"
#include "protocol/system/sdk.pb.h"
#include "sandbox/roles/access_tokens.h"
#include "sandbox/web/accounts.h"

namespace wm::sandbox {
namespace {

constexpr std::uint32_t kRefused = 1;
constexpr std::uint32_t kNoSuchAccount = 3;

// Account handlers fetch the accounts through this, so on a server set up without them a request
// ends in an error instead of a null pointer.
Accounts& AccountsOf(Session& session) {
    Accounts* accounts = session.Server().Setup().accounts;
    if (!accounts) {
        throw Error("This server was started without accounts");
    }
    return *accounts;
}

void Greet(Session& session) {
    // Tests the accounts itself instead of calling AccountsOf, since a connection must be able to
    // open on a server that has none.
    if (session.Role() == ServerRole::Login && session.Server().Setup().accounts) {
        session.Send(MSG_LOGINSERVER_INFO_SYNC, MSG::MsgLoginServerInfoSync());
    }
}

void OnCheckAccessToken(Session& session, const MSG::MsgClientLoginCheckAccessTokenReq& request) {
    MSG::MsgClientLoginCheckAccessTokenRes reply;
    // Needs no accounts: the token is checked against the server, where OnTokenLogin has its
    // tokens issued.
    reply.errorCode =
        IsAccessTokenValid(session.Server(), request.accountId, request.accessToken) ? 0 : kRefused;
    session.Send(MSG_CLIENT_LOGIN_CHECK_ACCESSTOKEN_RES, reply);
}

void OnRegister(Session& session, const MSG::MsgClientHalvorRegisterReq& request) {
    MSG::MsgClientHalvorRegisterRes reply;
    reply.code = AccountsOf(session).Register(request.account, request.password) ? 0 : kRefused;
    session.Send(MSG_CLIENT_HALVOR_REGISTER_RES, reply);
}

void OnAccountLogin(Session& session, const MSG::MsgClientHalvorLoginReq& request) {
    const Accounts& accounts = AccountsOf(session);
    // The one reply to a password login, despite its name: a correct password sends it with the
    // error code left untouched. No access token is issued here; that happens in OnTokenLogin.
    MSG::MsgClientHalvorErrorRes reply;
    if (!accounts.CheckPassword(request.username, request.userpwd)) {
        // A wrong password for a known name gives 1, an unknown name gives 3.
        reply.errorCode = accounts.Exists(request.username) ? kRefused : kNoSuchAccount;
    }
    session.Send(MSG_CLIENT_HALVOR_LOGIN_ERROR_RES, reply);
}

// The protocol has no answer for a token that is refused, so the connection ends and the client starts over.
void OnTokenLogin(Session& session, const MSG::MsgSdkPHPLoginReq& request) {
    const auto account = AccountsOf(session).VerifyToken(request.phpToken);
    if (!account) {
        session.Close();
        return;
    }
    MSG::MsgSdkPHPLoginRes reply;
    reply.accountId = account->id;
    session.Send(MSG_SDK_PHP_LOGIN_RES, reply);

    MSG::MsgClientLoginSuccessSync success;
    success.accountId = account->id;
    // The same id as accountId, written as text.
    success.webAccountId = std::to_string(account->id);
    success.createTimestamp = account->createTime;
    // The token is bound to the account id, and OnCheckAccessToken later needs both together.
    success.accesstoken = IssueAccessToken(session.Server(), account->id);
    session.Send(MSG_CLIENT_LOGIN_SUCCESS_SYNC, success);
}

WM_SANDBOX_HOOK(Opened, Greet);
WM_SANDBOX_HANDLER(MSG_CLIENT_LOGIN_CHECK_ACCESSTOKEN_REQ, OnCheckAccessToken);
WM_SANDBOX_HANDLER(MSG_CLIENT_HALVOR_REGISTER_REQ, OnRegister);
WM_SANDBOX_HANDLER(MSG_CLIENT_HALVOR_LOGIN_REQ, OnAccountLogin);
WM_SANDBOX_HANDLER(MSG_SDK_PHP_LOGIN_REQ, OnTokenLogin);

}  // namespace
}  // namespace wm::sandbox
