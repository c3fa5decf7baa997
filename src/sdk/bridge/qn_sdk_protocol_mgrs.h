/*
 * Declares the singleton managers through which the game makes requests to the SDK host and gets
 * the outcomes back. A kind member spans the time between the two, and callers of the same request
 * share it. The dealer aliases follow each class because they take the address of its return
 * methods, which must be public for that. The request bodies need the aliases in turn, so they
 * can't stand inside the class. A new request needs a kind member, a request method, a return
 * method and a dealer, all agreeing on the record type.
 */
#pragma once

#include <string>

#include "core/singleton.h"
#include "sdk/bridge/qn_sdk_request_kind.h"
#include "sdk/bridge/qn_sdk_requests.h"
#include "sdk/sdk_enums.h"

// The numbered requests to the SDK host: a manager for each main id, a method for each sub id. Each kind
// keeps its continuation in the manager, and its return dealer hands the reply to the manager's return
// operation.
namespace wm {

/// Permissions, start-up, files and exit dialogs.
class QNSDKMainId001ProtocolMgr : public QNSingleton<QNSDKMainId001ProtocolMgr> {
public:
    // As with every request in these managers, done may be left out when the caller doesn't need
    // the outcome.
    void reqSID001Permessions(SDKReply<QNSDKReturn_SDKPermessions> done = {});
    void reqSID002InitSDK(Action<bool> done = {});
    // Has a kind member of its own, so an update and an initialisation that are under way together
    // don't mix up their continuations.
    void reqSID003UpdateSDK(Action<bool> done = {});
    void reqSID004SDKConfig(SDKReply<QNSDKReturn_SDKConfig> done = {});
    // The dealer of this request is bound with SDKFailureData::Read, which asks for the data of a
    // failed reply to be read too. A record may therefore come with a failure.
    void reqSID007ReadyStreammingAssetFile(const std::string& srcPath, const std::string& targetPath,
                                           SDKReply<QNSDKReturn_ReadyStreammingAssetFil> done = {});
    void reqSID008DeleteFile(const std::string& filePath, SDKReply<QNSDKReturn_DeleteFile> done = {});
    // Treats failures like the streaming asset request, but has its own record type, so the two
    // can't share a return method.
    void reqSID009ReadyOBBFile(const std::string& srcPath, const std::string& targetPath,
                               SDKReply<QNSDKReturn_ReadyOBBFil> done = {});
    // Work that must be done before the game ends belongs before this call, as done waits for a
    // reply.
    void reqSID010ExitGame(Action<bool> done = {});
    // The reply's error code decides isSuc, while the answer to the question is in the record. A
    // true flag alone is not a yes.
    void reqSID011SDKIsHaveExitGameTipBox(SDKReply<QNSDKReturn_SDKIsHaveExitGameTipBox> done = {});
    // A separate question from that of sub id 11, with its own record and continuation; asking one
    // doesn't answer the other.
    void reqSID013SDKIsShowExitTipBoxForInGame(SDKReply<QNSDKReturn_SDKIsShowExitTipBoxForInGame> done = {});
    void reqSID014SDKAdfrom(SDKReply<QNSDKReturn_SDKAdfrom> done = {});

    // The return operations, for the return dealers.
    void retSID001Permessions(bool isSuc, Ref<QNSDKReturn_SDKPermessions> result);
    // Called by the flag dealer, which is bound to this method by pointer; its signature has to
    // stay one that QNSDKFlagDealer accepts.
    void retSID002InitSDK(bool isSuc);
    void retSID003UpdateSDK(bool isSuc);
    void retSID004SDKConfig(bool isSuc, Ref<QNSDKReturn_SDKConfig> result);
    // isSuc false doesn't by itself mean that result is empty, because this kind reads the data of
    // failures.
    void retSID007ReadyStreammingAssetFile(bool isSuc, Ref<QNSDKReturn_ReadyStreammingAssetFil> result);
    void retSID008DeleteFile(bool isSuc, Ref<QNSDKReturn_DeleteFile> result);
    void retSID009ReadyOBBFile(bool isSuc, Ref<QNSDKReturn_ReadyOBBFil> result);
    void retSID010ExitGame(bool isSuc);
    void retSID011SDKIsHaveExitGameTipBox(bool isSuc, Ref<QNSDKReturn_SDKIsHaveExitGameTipBox> result);
    void retSID013SDKIsShowExitTipBoxForInGame(bool isSuc,
                                               Ref<QNSDKReturn_SDKIsShowExitTipBoxForInGame> result);
    void retSID014SDKAdfrom(bool isSuc, Ref<QNSDKReturn_SDKAdfrom> result);

private:
    // The braces hold the main id and the sub id. The record type must be the one that
    // retSID001Permessions takes, since that method hands its result to this member.
    SDKRecordKind<QNSDKReturn_SDKPermessions> m_dSubId001Delegate{1, 1};
    // A flag kind has no record type to name: its continuation is an Action<bool>.
    SDKFlagKind m_dSubId002Delegate{1, 2};
    SDKFlagKind m_dSubId003Delegate{1, 3};
    SDKRecordKind<QNSDKReturn_SDKConfig> m_dSubId004Delegate{1, 4};
    // The sub id in braces goes with the digits in the names: {1, 7} belongs to
    // m_dSubId007Delegate and to the dealer QNSDK2GC_001_007_RetReadyStreammingAssetFile. Nothing
    // in the language ties them together, so keep them in step by hand.
    SDKRecordKind<QNSDKReturn_ReadyStreammingAssetFil> m_dSubId007Delegate{1, 7};
    SDKRecordKind<QNSDKReturn_DeleteFile> m_dSubId008Delegate{1, 8};
    SDKRecordKind<QNSDKReturn_ReadyOBBFil> m_dSubId009Delegate{1, 9};
    // The sub id is written as plain 10. With the leading zero of the member's name, 010 would be
    // an octal literal and mean 8.
    SDKFlagKind m_dSubId010Delegate{1, 10};
    SDKRecordKind<QNSDKReturn_SDKIsHaveExitGameTipBox> m_dSubId011Delegate{1, 11};
    // Sub ids needn't follow on from one another. They go into the envelope as std::uint8_t, so
    // 255 is the highest.
    SDKRecordKind<QNSDKReturn_SDKIsShowExitTipBoxForInGame> m_dSubId013Delegate{1, 13};
    SDKRecordKind<QNSDKReturn_SDKAdfrom> m_dSubId014Delegate{1, 14};
};

using QNSDK2GC_001_001_RetPermessions = QNSDKRecordDealer<&QNSDKMainId001ProtocolMgr::retSID001Permessions>;
using QNSDK2GC_001_002_RetInitSDK = QNSDKFlagDealer<&QNSDKMainId001ProtocolMgr::retSID002InitSDK>;
using QNSDK2GC_001_003_RetUpdateSDK = QNSDKFlagDealer<&QNSDKMainId001ProtocolMgr::retSID003UpdateSDK>;
using QNSDK2GC_001_004_RetSDKConfig = QNSDKRecordDealer<&QNSDKMainId001ProtocolMgr::retSID004SDKConfig>;
using QNSDK2GC_001_007_RetReadyStreammingAssetFile =
    QNSDKRecordDealer<&QNSDKMainId001ProtocolMgr::retSID007ReadyStreammingAssetFile, SDKFailureData::Read>;
using QNSDK2GC_001_008_RetDeleteFile = QNSDKRecordDealer<&QNSDKMainId001ProtocolMgr::retSID008DeleteFile>;
using QNSDK2GC_001_009_RetReadyOBBFile =
    QNSDKRecordDealer<&QNSDKMainId001ProtocolMgr::retSID009ReadyOBBFile, SDKFailureData::Read>;
using QNSDK2GC_001_010_RetExitGame = QNSDKFlagDealer<&QNSDKMainId001ProtocolMgr::retSID010ExitGame>;
using QNSDK2GC_001_011_RetSDKIsHaveExitGameTipBox =
    QNSDKRecordDealer<&QNSDKMainId001ProtocolMgr::retSID011SDKIsHaveExitGameTipBox>;
using QNSDK2GC_001_013_RetSDKIsShowExitTipBoxForInGame =
    QNSDKRecordDealer<&QNSDKMainId001ProtocolMgr::retSID013SDKIsShowExitTipBoxForInGame>;
using QNSDK2GC_001_014_RetSDKAdfrom = QNSDKRecordDealer<&QNSDKMainId001ProtocolMgr::retSID014SDKAdfrom>;

/// The SDK's user centre.
class QNSDKMainId002ProtocolMgr : public QNSingleton<QNSDKMainId002ProtocolMgr> {
public:
    // The login platform is sent along, so a caller with several platforms makes one request for
    // each.
    void reqSID006UserCenterAmount(QNSDKEnumLoginPlatformType loginType,
                                   SDKReply<QNSDKReturn_UserCenterAmount> done = {});
    // The index isn't handed back as an argument of its own. A continuation that needs it should
    // capture it when the request is made.
    void reqSID007UserCenterMsgByIndex(int index, QNSDKEnumLoginPlatformType loginType,
                                       SDKReply<QNSDKReturn_UserCenterMsg> done = {});
    // Takes the same index and login platform as the message request, but done gets only the flag
    // and no message.
    void reqSID008ProcessUserCenterByIndex(int index, QNSDKEnumLoginPlatformType loginType,
                                           Action<bool> done = {});

    // The return operations, for the return dealers.
    void retSID006UserCenterAmount(bool isSuc, Ref<QNSDKReturn_UserCenterAmount> result);
    // The result is taken by value as a Ref, so the dealer gives up its reference when it moves
    // one in.
    void retSID007UserCenterMsgByIndex(bool isSuc, Ref<QNSDKReturn_UserCenterMsg> result);
    void retSID008ProcessUserCenterByIndex(bool isSuc);

private:
    SDKRecordKind<QNSDKReturn_UserCenterAmount> m_dSubId006Delegate{2, 6};
    // Sub ids are counted within a main id: {2, 7} and the {1, 7} of the first manager are
    // different requests, although the members have the same name.
    SDKRecordKind<QNSDKReturn_UserCenterMsg> m_dSubId007Delegate{2, 7};
    SDKFlagKind m_dSubId008Delegate{2, 8};
};

using QNSDK2GC_002_006_RetUserCenterAmount =
    QNSDKRecordDealer<&QNSDKMainId002ProtocolMgr::retSID006UserCenterAmount>;
using QNSDK2GC_002_007_RetUserCenterMsgByIndex =
    QNSDKRecordDealer<&QNSDKMainId002ProtocolMgr::retSID007UserCenterMsgByIndex>;
using QNSDK2GC_002_008_RetProcessUserCenterByIndex =
    QNSDKFlagDealer<&QNSDKMainId002ProtocolMgr::retSID008ProcessUserCenterByIndex>;

/// Payment.
class QNSDKMainId003ProtocolMgr : public QNSingleton<QNSDKMainId003ProtocolMgr> {
public:
    void reqSID001IsUsePlatformPayWnd(SDKReply<QNSDKReturn_IsUsePlatformPayWnd> done = {});
    // goods is of the request's own payload type, which the caller fills in; the account is given
    // separately and joined to it when the payload is made.
    void reqSID002BuyGoods(const QNGC2SDK_003_002_ReqBuyGoods& goods, const AccountDataInfo& account,
                           Action<bool> done = {});
    void reqSID004IsHaveSDKShowPrice(SDKReply<QNSDKReturn_IsHaveSDKShowPrice> done = {});
    // Doesn't ask sub id 4 first. A caller that wants to know whether there are prices before
    // asking for one has to start this request from the other's continuation.
    void reqSID005SDKShowPrice(const std::string& sdkGoodsId, SDKReply<QNSDKReturn_SDKShowPrice> done = {});
    // rechargeCallBackUrl is sent to the host as part of the payload. The game's own answer comes
    // through done, not through that URL.
    void reqSID006SDKCheckPay(const std::string& rechargeCallBackUrl, const AccountDataInfo& account,
                              Action<bool> done = {});
    // Whether the request went through and what the host answered are two things: the first is
    // isSuc, the second is in the record.
    void reqSID007IsGetGameOrderId(SDKReply<QNSDKReturn_IsGetGameOrderId> done = {});
    void reqSID008IsGetSDKRechargeUrl(SDKReply<QNSDKReturn_IsGetSDKRechargeUrl> done = {});

    // The return operations, for the return dealers.
    void retSID001IsUsePlatformPayWnd(bool isSuc, Ref<QNSDKReturn_IsUsePlatformPayWnd> result);
    // Only the flag comes back from a purchase; there is no record here that could hold an order.
    void retSID002BuyGoods(bool isSuc);
    void retSID004IsHaveSDKShowPrice(bool isSuc, Ref<QNSDKReturn_IsHaveSDKShowPrice> result);
    void retSID005SDKShowPrice(bool isSuc, Ref<QNSDKReturn_SDKShowPrice> result);
    void retSID006SDKCheckPay(bool isSuc);
    void retSID007IsGetGameOrderId(bool isSuc, Ref<QNSDKReturn_IsGetGameOrderId> result);
    void retSID008IsGetSDKRechargeUrl(bool isSuc, Ref<QNSDKReturn_IsGetSDKRechargeUrl> result);

private:
    SDKRecordKind<QNSDKReturn_IsUsePlatformPayWnd> m_dSubId001Delegate{3, 1};
    SDKFlagKind m_dSubId002Delegate{3, 2};
    SDKRecordKind<QNSDKReturn_IsHaveSDKShowPrice> m_dSubId004Delegate{3, 4};
    SDKRecordKind<QNSDKReturn_SDKShowPrice> m_dSubId005Delegate{3, 5};
    // Apart from the purchase kind {3, 2}, so that a purchase and a check can each have a
    // continuation waiting.
    SDKFlagKind m_dSubId006Delegate{3, 6};
    SDKRecordKind<QNSDKReturn_IsGetGameOrderId> m_dSubId007Delegate{3, 7};
    SDKRecordKind<QNSDKReturn_IsGetSDKRechargeUrl> m_dSubId008Delegate{3, 8};
};

using QNSDK2GC_003_001_RetIsUsePlatformPayWnd =
    QNSDKRecordDealer<&QNSDKMainId003ProtocolMgr::retSID001IsUsePlatformPayWnd>;
using QNSDK2GC_003_002_RetBuyGoods = QNSDKFlagDealer<&QNSDKMainId003ProtocolMgr::retSID002BuyGoods>;
using QNSDK2GC_003_004_RetIsHaveSDKShowPrice =
    QNSDKRecordDealer<&QNSDKMainId003ProtocolMgr::retSID004IsHaveSDKShowPrice>;
using QNSDK2GC_003_005_RetSDKShowPrice = QNSDKRecordDealer<&QNSDKMainId003ProtocolMgr::retSID005SDKShowPrice>;
using QNSDK2GC_003_006_RetSDKCheckPay = QNSDKFlagDealer<&QNSDKMainId003ProtocolMgr::retSID006SDKCheckPay>;
using QNSDK2GC_003_007_RetIsGetGameOrderId =
    QNSDKRecordDealer<&QNSDKMainId003ProtocolMgr::retSID007IsGetGameOrderId>;
using QNSDK2GC_003_008_RetIsGetSDKRechargeUrl =
    QNSDKRecordDealer<&QNSDKMainId003ProtocolMgr::retSID008IsGetSDKRechargeUrl>;

/// Game events for the SDK's statistics.
class QNSDKMainId004ProtocolMgr : public QNSingleton<QNSDKMainId004ProtocolMgr> {
public:
    // Both structs are taken by const reference and are read while the payload is made, before the
    // request is handed on.
    void reqSID005ADGameEvent(const SDKGameEvent& event, const AccountDataInfo& account,
                              Action<bool> done = {});

    /// For the return dealer.
    void retSID005ADGameEvent(bool isSuc);

private:
    // The only kind of this manager, with main id 4 and sub id 5.
    SDKFlagKind m_dSubId005Delegate{4, 5};
};

using QNSDK2GC_004_005_RetADGameEvent = QNSDKFlagDealer<&QNSDKMainId004ProtocolMgr::retSID005ADGameEvent>;

/// Device services.
class QNSDKMainId005ProtocolMgr : public QNSingleton<QNSDKMainId005ProtocolMgr> {
public:
    // A true flag means that the host reported no error for the request; it doesn't tell what
    // happened to the page afterwards.
    void reqSID001OpenUrl(const std::string& url, Action<bool> done = {});
    // Anything that must be saved before a restart has to be saved before this call, since done
    // runs only when a reply arrives.
    void reqSID002ReStartGame(Action<bool> done = {});
    // Sends the permission as text, unlike the request of the same name under main id 1, which has
    // no arguments and returns another record type.
    void reqSID003Permessions(const std::string& permession, SDKReply<QNSDKReturn_Permessions> done = {});
    void reqSID005ShowMsgCallBack(int eventId, Action<bool> done = {});
    // Takes a path, where sub id 7 takes a QNEnumStorageSizeType; the two records differ as well.
    void reqSID006StorageSizeByPath(const std::string& path,
                                    SDKReply<QNSDKReturn_StorageSizeByPath> done = {});
    // Asks for a storage size by type. For the streaming asset files themselves, use the method of
    // this name in the manager of main id 1.
    void reqSID007ReadyStreammingAssetFile(QNEnumStorageSizeType type,
                                           SDKReply<QNSDKReturn_StorageSize> done = {});
    void reqSID008ClearAllLocalPush(Action<bool> done = {});
    void reqSID009AppInfo(SDKReply<QNSDKReturn_AppInfo> done = {});

    // The return operations, for the return dealers. The storage size comes back under the name of its
    // request.
    void retSID001OpenUrl(bool isSuc);
    void retSID002ReStartGame(bool isSuc);
    // Of the records of main id 5, this is the one whose dealer is bound with
    // SDKFailureData::Read; the others keep the dealer's default.
    void retSID003Permessions(bool isSuc, Ref<QNSDKReturn_Permessions> result);
    void retSID005ShowMsgCallBack(bool isSuc);
    void retSID006StorageSizeByPath(bool isSuc, Ref<QNSDKReturn_StorageSizeByPath> result);
    void retSID007ReadyStreammingAssetFile(bool isSuc, Ref<QNSDKReturn_StorageSize> result);
    void retSID008ClearAllLocalPush(bool isSuc);
    void retSID009AppInfo(bool isSuc, Ref<QNSDKReturn_AppInfo> result);

private:
    SDKFlagKind m_dSubId001Delegate{5, 1};
    SDKFlagKind m_dSubId002Delegate{5, 2};
    SDKRecordKind<QNSDKReturn_Permessions> m_dSubId003Delegate{5, 3};
    SDKFlagKind m_dSubId005Delegate{5, 5};
    SDKRecordKind<QNSDKReturn_StorageSizeByPath> m_dSubId006Delegate{5, 6};
    // Holds the continuation for a storage size, as its record type shows, although the methods
    // that use it speak of asset files.
    SDKRecordKind<QNSDKReturn_StorageSize> m_dSubId007Delegate{5, 7};
    SDKFlagKind m_dSubId008Delegate{5, 8};
    SDKRecordKind<QNSDKReturn_AppInfo> m_dSubId009Delegate{5, 9};
};

using QNSDK2GC_005_001_RetOpenUrl = QNSDKFlagDealer<&QNSDKMainId005ProtocolMgr::retSID001OpenUrl>;
using QNSDK2GC_005_002_RetReStartGame = QNSDKFlagDealer<&QNSDKMainId005ProtocolMgr::retSID002ReStartGame>;
using QNSDK2GC_005_003_RetPermessions =
    QNSDKRecordDealer<&QNSDKMainId005ProtocolMgr::retSID003Permessions, SDKFailureData::Read>;
using QNSDK2GC_005_005_RetShowMsgCallBack =
    QNSDKFlagDealer<&QNSDKMainId005ProtocolMgr::retSID005ShowMsgCallBack>;
using QNSDK2GC_005_006_RetStorageSizeByPath =
    QNSDKRecordDealer<&QNSDKMainId005ProtocolMgr::retSID006StorageSizeByPath>;
using QNSDK2GC_005_007_RetStorageSize =
    QNSDKRecordDealer<&QNSDKMainId005ProtocolMgr::retSID007ReadyStreammingAssetFile>;
using QNSDK2GC_005_008_RetClearAllLocalPush =
    QNSDKFlagDealer<&QNSDKMainId005ProtocolMgr::retSID008ClearAllLocalPush>;
using QNSDK2GC_005_009_RetAppInfo = QNSDKRecordDealer<&QNSDKMainId005ProtocolMgr::retSID009AppInfo>;

/// Login and the channel id.
class QNSDKMainId011ProtocolMgr : public QNSingleton<QNSDKMainId011ProtocolMgr> {
public:
    /// Also gets the reply's data as text, on failure too.
    using LoginReply = Action<bool, Ref<QNSDKReturn_SDKLogin>, const std::string&>;

    // extValue is sent as given, next to the login platform and the automatic login flag. done has
    // three arguments, so a plain SDKReply doesn't fit here.
    void reqSID001SDKLogin(QNSDKEnumLoginPlatformType loginType, bool isAutoLogin,
                           const std::string& extValue, LoginReply done = {});

    /// A failure is not reported.
    void reqSID002BrantChannelId(Action<bool, int> done = {});

    // The return operations, for the return dealers.
    void retSID001SDKLogin(bool isSuc, Ref<QNSDKReturn_SDKLogin> result, const std::string& data);
    // Takes the bare id and not the record, which the dealer has already opened. That dealer calls
    // it with isSuc true.
    void retSID002BrantChannelId(bool isSuc, int brantChannelId);

private:
    // Names the same three arguments as LoginReply, in the same order; a change to one has to be
    // made in the other.
    SDKRequestKind<bool, Ref<QNSDKReturn_SDKLogin>, const std::string&> m_dSubId001Delegate{11, 1};
    // The second argument is the channel id itself, so a continuation has no reference to check
    // for null.
    SDKRequestKind<bool, int> m_dSubId002Delegate{11, 2};
};

// Hands a login reply to the manager together with its text, whether it succeeded or failed. It
// has no state of its own and finds the manager through the singleton, so it can stay registered
// after the reply without holding on to a continuation.
class QNSDK2GC_011_001_RetLogin final : public IQNSDKCallbackDealer {
public:
    // Passes the text on twice, once parsed into a record and once as it came.
    void onSuc(const std::string& data) override;
    // Makes no attempt to parse the data of a failure: the record is null and only the text goes
    // on.
    void onFail(int errorCode, const std::string& data) override;
};

/// Says nothing of a failure.
class QNSDK2GC_011_002_RetBrantChannelId final : public IQNSDKCallbackDealer {
public:
    // Reads the record and delivers the id in it; if there is no record, it delivers nothing.
    void onSuc(const std::string& data) override;
    void onFail(int, const std::string&) override {}
};

}  // namespace wm
