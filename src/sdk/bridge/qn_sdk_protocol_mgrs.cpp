/*
 * Starts the numbered SDK requests and passes on their outcomes when the replies come. A request
 * method gives its kind object the continuation, a newly made return dealer and, where there are
 * arguments, the payload from makeData. The dealer later calls the matching return method on the
 * manager's singleton, which hands the outcome to Deliver on the same kind object. That object is
 * the link between the two halves, so both must name the same one. The login and channel id
 * dealers have their bodies at the end, as their continuations take other arguments than a flag,
 * or a flag and a record.
 */
#include "sdk/bridge/qn_sdk_protocol_mgrs.h"

namespace wm {

// The dealer type decides which return method gets the reply: this one is bound in the header to
// retSID001Permessions. With the dealer of another request here, the reply would go to that
// request's kind object and this continuation would be passed over.
void QNSDKMainId001ProtocolMgr::reqSID001Permessions(SDKReply<QNSDKReturn_SDKPermessions> done) {
    m_dSubId001Delegate.Request(done, MakeRef<QNSDK2GC_001_001_RetPermessions>());
}

// The continuation learns only whether the step succeeded, as the return method takes no record.
void QNSDKMainId001ProtocolMgr::reqSID002InitSDK(Action<bool> done) {
    m_dSubId002Delegate.Request(done, MakeRef<QNSDK2GC_001_002_RetInitSDK>());
}

void QNSDKMainId001ProtocolMgr::reqSID003UpdateSDK(Action<bool> done) {
    m_dSubId003Delegate.Request(done, MakeRef<QNSDK2GC_001_003_RetUpdateSDK>());
}

// Request gets no third argument, because there is nothing to send beyond the request's own
// numbers.
void QNSDKMainId001ProtocolMgr::reqSID004SDKConfig(SDKReply<QNSDKReturn_SDKConfig> done) {
    m_dSubId004Delegate.Request(done, MakeRef<QNSDK2GC_001_004_RetSDKConfig>());
}

void QNSDKMainId001ProtocolMgr::reqSID007ReadyStreammingAssetFile(
    const std::string& srcPath, const std::string& targetPath,
    SDKReply<QNSDKReturn_ReadyStreammingAssetFil> done) {
    // The source path comes before the target path. Both are strings, so the compiler wouldn't
    // notice if they were swapped.
    m_dSubId007Delegate.Request(done, MakeRef<QNSDK2GC_001_007_RetReadyStreammingAssetFile>(),
                                QNGC2SDK_001_007_ReqReadyStreammingAssetFile::makeData(srcPath, targetPath));
}

// One path goes out, but the reply is a record and not just a flag, so the continuation takes two
// arguments.
void QNSDKMainId001ProtocolMgr::reqSID008DeleteFile(const std::string& filePath,
                                                    SDKReply<QNSDKReturn_DeleteFile> done) {
    m_dSubId008Delegate.Request(done, MakeRef<QNSDK2GC_001_008_RetDeleteFile>(),
                                QNGC2SDK_001_008_ReqDeleteFile::makeData(filePath));
}

void QNSDKMainId001ProtocolMgr::reqSID009ReadyOBBFile(const std::string& srcPath,
                                                      const std::string& targetPath,
                                                      SDKReply<QNSDKReturn_ReadyOBBFil> done) {
    // The argument order is the same as for the streaming asset request, but the payload comes
    // from this request's own makeData.
    m_dSubId009Delegate.Request(done, MakeRef<QNSDK2GC_001_009_RetReadyOBBFile>(),
                                QNGC2SDK_001_009_ReqReadyOBBFile::makeData(srcPath, targetPath));
}

// Only sends the request and waits for the reply through retSID010ExitGame; nothing on the game's
// side is closed by this method.
void QNSDKMainId001ProtocolMgr::reqSID010ExitGame(Action<bool> done) {
    m_dSubId010Delegate.Request(done, MakeRef<QNSDK2GC_001_010_RetExitGame>());
}

void QNSDKMainId001ProtocolMgr::reqSID011SDKIsHaveExitGameTipBox(
    SDKReply<QNSDKReturn_SDKIsHaveExitGameTipBox> done) {
    m_dSubId011Delegate.Request(done, MakeRef<QNSDK2GC_001_011_RetSDKIsHaveExitGameTipBox>());
}

void QNSDKMainId001ProtocolMgr::reqSID013SDKIsShowExitTipBoxForInGame(
    SDKReply<QNSDKReturn_SDKIsShowExitTipBoxForInGame> done) {
    m_dSubId013Delegate.Request(done, MakeRef<QNSDK2GC_001_013_RetSDKIsShowExitTipBoxForInGame>());
}

void QNSDKMainId001ProtocolMgr::reqSID014SDKAdfrom(SDKReply<QNSDKReturn_SDKAdfrom> done) {
    m_dSubId014Delegate.Request(done, MakeRef<QNSDK2GC_001_014_RetSDKAdfrom>());
}

// Reached through the dealer that reqSID001Permessions made. The reference is moved on, so result
// must not be used after Deliver.
void QNSDKMainId001ProtocolMgr::retSID001Permessions(bool isSuc, Ref<QNSDKReturn_SDKPermessions> result) {
    m_dSubId001Delegate.Deliver(isSuc, std::move(result));
}

// Deliver takes just the flag here, as it does for the other kinds declared as SDKFlagKind.
void QNSDKMainId001ProtocolMgr::retSID002InitSDK(bool isSuc) {
    m_dSubId002Delegate.Deliver(isSuc);
}

void QNSDKMainId001ProtocolMgr::retSID003UpdateSDK(bool isSuc) {
    m_dSubId003Delegate.Deliver(isSuc);
}

void QNSDKMainId001ProtocolMgr::retSID004SDKConfig(bool isSuc, Ref<QNSDKReturn_SDKConfig> result) {
    m_dSubId004Delegate.Deliver(isSuc, std::move(result));
}

// Both arguments are passed on as they came, without making the record depend on the flag.
void QNSDKMainId001ProtocolMgr::retSID007ReadyStreammingAssetFile(
    bool isSuc, Ref<QNSDKReturn_ReadyStreammingAssetFil> result) {
    m_dSubId007Delegate.Deliver(isSuc, std::move(result));
}

void QNSDKMainId001ProtocolMgr::retSID008DeleteFile(bool isSuc, Ref<QNSDKReturn_DeleteFile> result) {
    m_dSubId008Delegate.Deliver(isSuc, std::move(result));
}

void QNSDKMainId001ProtocolMgr::retSID009ReadyOBBFile(bool isSuc, Ref<QNSDKReturn_ReadyOBBFil> result) {
    m_dSubId009Delegate.Deliver(isSuc, std::move(result));
}

void QNSDKMainId001ProtocolMgr::retSID010ExitGame(bool isSuc) {
    m_dSubId010Delegate.Deliver(isSuc);
}

// Sub ids 11 and 13 have similar names but different record types, so delivering to the wrong one
// of the two doesn't compile.
void QNSDKMainId001ProtocolMgr::retSID011SDKIsHaveExitGameTipBox(
    bool isSuc, Ref<QNSDKReturn_SDKIsHaveExitGameTipBox> result) {
    m_dSubId011Delegate.Deliver(isSuc, std::move(result));
}

void QNSDKMainId001ProtocolMgr::retSID013SDKIsShowExitTipBoxForInGame(
    bool isSuc, Ref<QNSDKReturn_SDKIsShowExitTipBoxForInGame> result) {
    m_dSubId013Delegate.Deliver(isSuc, std::move(result));
}

void QNSDKMainId001ProtocolMgr::retSID014SDKAdfrom(bool isSuc, Ref<QNSDKReturn_SDKAdfrom> result) {
    m_dSubId014Delegate.Deliver(isSuc, std::move(result));
}

void QNSDKMainId002ProtocolMgr::reqSID006UserCenterAmount(QNSDKEnumLoginPlatformType loginType,
                                                          SDKReply<QNSDKReturn_UserCenterAmount> done) {
    m_dSubId006Delegate.Request(done, MakeRef<QNSDK2GC_002_006_RetUserCenterAmount>(),
                                QNGC2SDK_002_006_ReqUserCenterAmount::makeData(loginType));
}

// The index comes before the login platform, both in this method and in makeData.
void QNSDKMainId002ProtocolMgr::reqSID007UserCenterMsgByIndex(int index, QNSDKEnumLoginPlatformType loginType,
                                                              SDKReply<QNSDKReturn_UserCenterMsg> done) {
    m_dSubId007Delegate.Request(done, MakeRef<QNSDK2GC_002_007_RetUserCenterMsgByIndex>(),
                                QNGC2SDK_002_007_ReqUserCenterMsgByIndex::makeData(index, loginType));
}

void QNSDKMainId002ProtocolMgr::reqSID008ProcessUserCenterByIndex(int index,
                                                                  QNSDKEnumLoginPlatformType loginType,
                                                                  Action<bool> done) {
    // The payload has the same two values as that of the message request, but it is built by
    // another type, so a change to one payload leaves the other as it is.
    m_dSubId008Delegate.Request(done, MakeRef<QNSDK2GC_002_008_RetProcessUserCenterByIndex>(),
                                QNGC2SDK_002_008_ReqProcessUserCenterByIndex::makeData(index, loginType));
}

void QNSDKMainId002ProtocolMgr::retSID006UserCenterAmount(bool isSuc,
                                                          Ref<QNSDKReturn_UserCenterAmount> result) {
    m_dSubId006Delegate.Deliver(isSuc, std::move(result));
}

void QNSDKMainId002ProtocolMgr::retSID007UserCenterMsgByIndex(bool isSuc,
                                                              Ref<QNSDKReturn_UserCenterMsg> result) {
    m_dSubId007Delegate.Deliver(isSuc, std::move(result));
}

// Nothing but the flag arrives here; what was processed is known only to the code that made the
// request.
void QNSDKMainId002ProtocolMgr::retSID008ProcessUserCenterByIndex(bool isSuc) {
    m_dSubId008Delegate.Deliver(isSuc);
}

void QNSDKMainId003ProtocolMgr::reqSID001IsUsePlatformPayWnd(SDKReply<QNSDKReturn_IsUsePlatformPayWnd> done) {
    m_dSubId001Delegate.Request(done, MakeRef<QNSDK2GC_003_001_RetIsUsePlatformPayWnd>());
}

void QNSDKMainId003ProtocolMgr::reqSID002BuyGoods(const QNGC2SDK_003_002_ReqBuyGoods& goods,
                                                  const AccountDataInfo& account, Action<bool> done) {
    // makeData is called on the type and not on the object: goods is its first argument, and the
    // account is added to make a single payload.
    m_dSubId002Delegate.Request(done, MakeRef<QNSDK2GC_003_002_RetBuyGoods>(),
                                QNGC2SDK_003_002_ReqBuyGoods::makeData(goods, account));
}

void QNSDKMainId003ProtocolMgr::reqSID004IsHaveSDKShowPrice(SDKReply<QNSDKReturn_IsHaveSDKShowPrice> done) {
    m_dSubId004Delegate.Request(done, MakeRef<QNSDK2GC_003_004_RetIsHaveSDKShowPrice>());
}

void QNSDKMainId003ProtocolMgr::reqSID005SDKShowPrice(const std::string& sdkGoodsId,
                                                      SDKReply<QNSDKReturn_SDKShowPrice> done) {
    m_dSubId005Delegate.Request(done, MakeRef<QNSDK2GC_003_005_RetSDKShowPrice>(),
                                QNGC2SDK_003_005_ReqSDKShowPrice::makeData(sdkGoodsId));
}

void QNSDKMainId003ProtocolMgr::reqSID006SDKCheckPay(const std::string& rechargeCallBackUrl,
                                                     const AccountDataInfo& account, Action<bool> done) {
    // The URL and the account go out together in one payload, like the goods and the account in
    // the purchase request.
    m_dSubId006Delegate.Request(done, MakeRef<QNSDK2GC_003_006_RetSDKCheckPay>(),
                                QNGC2SDK_003_006_ReqSDKCheckPay::makeData(rechargeCallBackUrl, account));
}

void QNSDKMainId003ProtocolMgr::reqSID007IsGetGameOrderId(SDKReply<QNSDKReturn_IsGetGameOrderId> done) {
    m_dSubId007Delegate.Request(done, MakeRef<QNSDK2GC_003_007_RetIsGetGameOrderId>());
}

void QNSDKMainId003ProtocolMgr::reqSID008IsGetSDKRechargeUrl(SDKReply<QNSDKReturn_IsGetSDKRechargeUrl> done) {
    m_dSubId008Delegate.Request(done, MakeRef<QNSDK2GC_003_008_RetIsGetSDKRechargeUrl>());
}

void QNSDKMainId003ProtocolMgr::retSID001IsUsePlatformPayWnd(bool isSuc,
                                                             Ref<QNSDKReturn_IsUsePlatformPayWnd> result) {
    m_dSubId001Delegate.Deliver(isSuc, std::move(result));
}

// The flag tells how the host answered the request. Goods and account aren't repeated, so a
// continuation that must match the outcome to an order has to capture what it needs.
void QNSDKMainId003ProtocolMgr::retSID002BuyGoods(bool isSuc) {
    m_dSubId002Delegate.Deliver(isSuc);
}

void QNSDKMainId003ProtocolMgr::retSID004IsHaveSDKShowPrice(bool isSuc,
                                                            Ref<QNSDKReturn_IsHaveSDKShowPrice> result) {
    m_dSubId004Delegate.Deliver(isSuc, std::move(result));
}

void QNSDKMainId003ProtocolMgr::retSID005SDKShowPrice(bool isSuc, Ref<QNSDKReturn_SDKShowPrice> result) {
    m_dSubId005Delegate.Deliver(isSuc, std::move(result));
}

// Delivers to sub id 6, not to the purchase kind, so the outcome of a check doesn't run the
// continuation of a purchase.
void QNSDKMainId003ProtocolMgr::retSID006SDKCheckPay(bool isSuc) {
    m_dSubId006Delegate.Deliver(isSuc);
}

void QNSDKMainId003ProtocolMgr::retSID007IsGetGameOrderId(bool isSuc,
                                                          Ref<QNSDKReturn_IsGetGameOrderId> result) {
    m_dSubId007Delegate.Deliver(isSuc, std::move(result));
}

void QNSDKMainId003ProtocolMgr::retSID008IsGetSDKRechargeUrl(bool isSuc,
                                                             Ref<QNSDKReturn_IsGetSDKRechargeUrl> result) {
    m_dSubId008Delegate.Deliver(isSuc, std::move(result));
}

// What the host learns of the event and the account is what makeData writes into the payload; a
// field added to either struct has to be added there too before it is sent.
void QNSDKMainId004ProtocolMgr::reqSID005ADGameEvent(const SDKGameEvent& event,
                                                     const AccountDataInfo& account, Action<bool> done) {
    m_dSubId005Delegate.Request(done, MakeRef<QNSDK2GC_004_005_RetADGameEvent>(),
                                QNGC2SDK_004_005_ReqADGameEvent::makeData(event, account));
}

// The event isn't named in the outcome, so the flag alone doesn't tell which of several events it
// belongs to.
void QNSDKMainId004ProtocolMgr::retSID005ADGameEvent(bool isSuc) {
    m_dSubId005Delegate.Deliver(isSuc);
}

void QNSDKMainId005ProtocolMgr::reqSID001OpenUrl(const std::string& url, Action<bool> done) {
    m_dSubId001Delegate.Request(done, MakeRef<QNSDK2GC_005_001_RetOpenUrl>(),
                                QNGC2SDK_005_001_ReqOpenUrl::makeData(url));
}

void QNSDKMainId005ProtocolMgr::reqSID002ReStartGame(Action<bool> done) {
    m_dSubId002Delegate.Request(done, MakeRef<QNSDK2GC_005_002_RetReStartGame>());
}

void QNSDKMainId005ProtocolMgr::reqSID003Permessions(const std::string& permession,
                                                     SDKReply<QNSDKReturn_Permessions> done) {
    m_dSubId003Delegate.Request(done, MakeRef<QNSDK2GC_005_003_RetPermessions>(),
                                QNGC2SDK_005_003_ReqPermessions::makeData(permession));
}

void QNSDKMainId005ProtocolMgr::reqSID005ShowMsgCallBack(int eventId, Action<bool> done) {
    // eventId goes out in the payload and isn't returned with the flag; the continuation has to
    // remember it if it matters.
    m_dSubId005Delegate.Request(done, MakeRef<QNSDK2GC_005_005_RetShowMsgCallBack>(),
                                QNGC2SDK_005_005_ReqShowMsgCallBack::makeData(eventId));
}

void QNSDKMainId005ProtocolMgr::reqSID006StorageSizeByPath(const std::string& path,
                                                           SDKReply<QNSDKReturn_StorageSizeByPath> done) {
    m_dSubId006Delegate.Request(done, MakeRef<QNSDK2GC_005_006_RetStorageSizeByPath>(),
                                QNGC2SDK_005_006_ReqStorageSizeByPath::makeData(path));
}

// In spite of the method's name, the payload, the dealer and the record are all those of a storage
// size request. The method of the same name under main id 1 takes two paths and has another record
// type.
void QNSDKMainId005ProtocolMgr::reqSID007ReadyStreammingAssetFile(QNEnumStorageSizeType type,
                                                                  SDKReply<QNSDKReturn_StorageSize> done) {
    m_dSubId007Delegate.Request(done, MakeRef<QNSDK2GC_005_007_RetStorageSize>(),
                                QNGC2SDK_005_007_ReqStorageSize::makeData(type));
}

void QNSDKMainId005ProtocolMgr::reqSID008ClearAllLocalPush(Action<bool> done) {
    m_dSubId008Delegate.Request(done, MakeRef<QNSDK2GC_005_008_RetClearAllLocalPush>());
}

void QNSDKMainId005ProtocolMgr::reqSID009AppInfo(SDKReply<QNSDKReturn_AppInfo> done) {
    m_dSubId009Delegate.Request(done, MakeRef<QNSDK2GC_005_009_RetAppInfo>());
}

void QNSDKMainId005ProtocolMgr::retSID001OpenUrl(bool isSuc) {
    m_dSubId001Delegate.Deliver(isSuc);
}

void QNSDKMainId005ProtocolMgr::retSID002ReStartGame(bool isSuc) {
    m_dSubId002Delegate.Deliver(isSuc);
}

// Passes on the record even when isSuc is false, so the flag has to be tested by itself.
void QNSDKMainId005ProtocolMgr::retSID003Permessions(bool isSuc, Ref<QNSDKReturn_Permessions> result) {
    m_dSubId003Delegate.Deliver(isSuc, std::move(result));
}

void QNSDKMainId005ProtocolMgr::retSID005ShowMsgCallBack(bool isSuc) {
    m_dSubId005Delegate.Deliver(isSuc);
}

void QNSDKMainId005ProtocolMgr::retSID006StorageSizeByPath(bool isSuc,
                                                           Ref<QNSDKReturn_StorageSizeByPath> result) {
    m_dSubId006Delegate.Deliver(isSuc, std::move(result));
}

// The alias QNSDK2GC_005_007_RetStorageSize names this method by pointer, so a new name here has
// to be given there as well.
void QNSDKMainId005ProtocolMgr::retSID007ReadyStreammingAssetFile(bool isSuc,
                                                                  Ref<QNSDKReturn_StorageSize> result) {
    m_dSubId007Delegate.Deliver(isSuc, std::move(result));
}

void QNSDKMainId005ProtocolMgr::retSID008ClearAllLocalPush(bool isSuc) {
    m_dSubId008Delegate.Deliver(isSuc);
}

void QNSDKMainId005ProtocolMgr::retSID009AppInfo(bool isSuc, Ref<QNSDKReturn_AppInfo> result) {
    m_dSubId009Delegate.Deliver(isSuc, std::move(result));
}

void QNSDKMainId011ProtocolMgr::reqSID001SDKLogin(QNSDKEnumLoginPlatformType loginType, bool isAutoLogin,
                                                  const std::string& extValue, LoginReply done) {
    // This dealer is a class of its own and not an alias: it has to pass on the reply's text,
    // which the usual flag and record operations have no argument for.
    m_dSubId001Delegate.Request(done, MakeRef<QNSDK2GC_011_001_RetLogin>(),
                                QNGC2SDK_011_001_ReqSDKLogin::makeData(loginType, isAutoLogin, extValue));
}

void QNSDKMainId011ProtocolMgr::reqSID002BrantChannelId(Action<bool, int> done) {
    m_dSubId002Delegate.Request(done, MakeRef<QNSDK2GC_011_002_RetBrantChannelId>());
}

// data refers to the text of the reply being dispatched, so a continuation that wants to keep it
// must make a copy.
void QNSDKMainId011ProtocolMgr::retSID001SDKLogin(bool isSuc, Ref<QNSDKReturn_SDKLogin> result,
                                                  const std::string& data) {
    m_dSubId001Delegate.Deliver(isSuc, std::move(result), data);
}

void QNSDKMainId011ProtocolMgr::retSID002BrantChannelId(bool isSuc, int brantChannelId) {
    m_dSubId002Delegate.Deliver(isSuc, brantChannelId);
}

void QNSDK2GC_011_001_RetLogin::onSuc(const std::string& data) {
    // ReadSDKResult can give null, and then the continuation gets true with an empty result. It
    // has to check the result as well as the flag before using the record.
    QNSDKMainId011ProtocolMgr::Instance().retSID001SDKLogin(true, ReadSDKResult<QNSDKReturn_SDKLogin>(data),
                                                            data);
}

// The error code is dropped here. The continuation learns of the failure from the flag, gets no
// record, and finds any details in data.
void QNSDK2GC_011_001_RetLogin::onFail(int, const std::string& data) {
    QNSDKMainId011ProtocolMgr::Instance().retSID001SDKLogin(false, nullptr, data);
}

void QNSDK2GC_011_002_RetBrantChannelId::onSuc(const std::string& data) {
    // When ReadSDKResult gives null there is no id to pass on, and this reply runs no
    // continuation. A record whose BrantChannelId is 12 is delivered as true and 12.
    if (const auto result = ReadSDKResult<QNSDKReturn_BrantChannelId>(data)) {
        QNSDKMainId011ProtocolMgr::Instance().retSID002BrantChannelId(true, result->BrantChannelId);
    }
}

}  // namespace wm
