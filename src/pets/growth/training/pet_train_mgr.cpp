/*
 * Stands between the training pages and the network: its methods pack their arguments into a
 * request and send it, and the handlers set up in Init raise each reply as an event. It keeps no
 * training state, so nothing changes on the client when a request goes out.
 */
#include "pets/growth/training/pet_train_mgr.h"

#include "config/msg_cfg_tool.h"
#include "engine/base/format.h"
#include "net/net_mgr.h"
#include "pets/pet_mgr.h"
#include "protocol/pets/pet_pos.pb.h"
#include "protocol/pets/train.pb.h"
#include "ui/common_ui_tool.h"

namespace wm {

WM_GAME_MODULE(PetTrainMgr);

void PetTrainMgr::Init() {
    NetMgr& net = NetMgr::Instance();
    // Replies are passed on as they came, without a look inside. Listeners therefore have to cope
    // with an empty one.
    net.RegMsgAction(MSG_PETTRAIN_UPLV_RES, this,
                     [this](Ref<MSG::MsgPetTrainUpLvRes> reply) { OnTrainLvUpAction(reply); });
    net.RegMsgAction(MSG_PETTRAIN_BREAK_RES, this,
                     [this](Ref<MSG::MsgPetTrainBreakRes> reply) { OnTrainBreakAction(reply); });
    net.RegMsgAction(MSG_PETTRAIN_ITEMCHANGE_RES, this,
                     [this](Ref<MSG::MsgPetTrainItemChangeRes> reply) { OnTrainItemChangeAction(reply); });
    net.RegMsgAction(
        MSG_PETTRAIN_PETEXCHANGEITEM_RES, this,
        [this](Ref<MSG::MsgPetTrainPetExchangeItemRes> reply) { OnTrainPetExchangeItemAction(reply); });
}

void PetTrainMgr::Release() {
    // Works because Init registers every handler under this same owner.
    NetMgr::Instance().UnRegMsgActions(this);
}

// Sends one kind of item per request, though the message holds a list. Count and level cap are not
// checked here; PetTrainUpLvContainer limits both before it calls.
void PetTrainMgr::UpLv(ePetContainerType container, std::uint32_t petIndex, ePetValueType stat,
                       std::uint32_t itemId, std::uint32_t count) {
    MSG::MsgPetTrainUpLvReq request;
    request.srcPetPosInfo = PetMgr::MakePosInfo(container, petIndex);
    request.attrType = static_cast<std::uint32_t>(stat);
    const auto item = MakeRef<MSG::MsgPetUpLvItemInfo>();
    item->itemId = itemId;
    item->useNumber = count;
    request.useItemInfo.push_back(item);
    NetMgr::Instance().SendMsg(MSG_PETTRAIN_UPLV_REQ, request);
}

// The request carries only the pet's place. The star and gold conditions are tested by
// PetTrainBreakContainer before the call.
void PetTrainMgr::Break(ePetContainerType container, std::uint32_t petIndex) {
    MSG::MsgPetTrainBreakReq request;
    request.srcPetPosInfo = PetMgr::MakePosInfo(container, petIndex);
    NetMgr::Instance().SendMsg(MSG_PETTRAIN_BREAK_REQ, request);
}

// The number is sent as given, along with the source and target item.
void PetTrainMgr::ConvertSandbag(std::uint32_t srcItemId, std::uint32_t targetItemId, std::uint32_t count) {
    MSG::MsgPetTrainItemChangeReq request;
    request.srcItemId = srcItemId;
    request.targetItemId = targetItemId;
    request.number = count;
    NetMgr::Instance().SendMsg(MSG_PETTRAIN_ITEMCHANGE_REQ, request);
}

std::string PetTrainMgr::GetTrainName(ePetValueType stat, std::uint32_t degree, std::uint32_t subDegree) {
    std::string name =
        MsgCfgTool::GetMessage(Format("PetTrainInfoModule_AttrName_{0}", static_cast<int>(stat)));
    if (subDegree != 0) {
        // The suffix is added before the colouring, so it takes the same colour: sub-degree 2
        // turns the name into "name+2", and 0 leaves it bare. The degree serves as the quality
        // that picks the colour.
        name = Format("{0}+{1}", name, subDegree);
    }
    return CommonUITool::StringWithQualityColor(name, degree);
}

}  // namespace wm
