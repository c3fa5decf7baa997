#include "sdk/channel_mgr.h"

#include "app/game_data_center.h"
#include "net/net_mgr.h"
#include "protocol/system/channel.pb.h"

namespace wm {

WM_GAME_MODULE(ChannelMgr);

void ChannelMgr::Init() {
    NetMgr::Instance().RegMsgAction(MSG_CHANNEL_INFO_SYNC, this, &ChannelMgr::onChannelInfoSync);
}

void ChannelMgr::Release() {
    NetMgr::Instance().UnRegMsgActions(this);
}

bool ChannelMgr::IsCanLogin() const {
    const auto info = getMsgChannelInfo();
    return !info || info->isCanLogin;
}

bool ChannelMgr::IsCanRegister() const {
    const auto info = getMsgChannelInfo();
    return !info || info->isCanRegister;
}

bool ChannelMgr::IsCanPay() const {
    const auto info = getMsgChannelInfo();
    return !info || info->isCanPay;
}

Ref<MSG::MsgChannelInfo> ChannelMgr::getMsgChannelInfo() const {
    const auto found = channelInfoDict.find(GameDataCenter::Instance().GetChannelId());
    return found == channelInfoDict.end() ? nullptr : found->second;
}

void ChannelMgr::onChannelInfoSync(Ref<MSG::MsgChannelInfoSync> sync) {
    for (const auto& info : sync->channelInfos) {
        channelInfoDict[info->channelCode] = info;
    }
}

}  // namespace wm
