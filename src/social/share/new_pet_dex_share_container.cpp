/*
 * Fills a share card with one pet and has the card captured as a picture. Share2UI hands over the
 * pet in arguments and then calls OnPreOpen, where the card is filled from the pet, its species
 * table, the current scene and the player's account. The share button captures the background's
 * area; when the capture reports back, the window closes after a second, which runs OnPreClose
 * here.
 */
#include "social/share/new_pet_dex_share_container.h"

#include "app/game_data_center.h"
#include "app/screen_mgr.h"
#include "config/msg_cfg_tool.h"
#include "core/co_delegator.h"
#include "core/time_tool.h"
#include "engine/base/checked.h"
#include "engine/base/format.h"
#include "engine/gui/label.h"
#include "engine/gui/sprite.h"
#include "engine/gui/text/markup.h"
#include "engine/gui/texture_widget.h"
#include "engine/platform/screen.h"
#include "net/server_time_mgr.h"
#include "pets/acquisition/select_pet_new_containers.h"
#include "pets/pet_tool.h"
#include "pets/species/pet_container.h"
#include "pets/tables/pet_config.h"
#include "pets/widgets/pet_detail_info_container.h"
#include "protocol/pets/pet_info.pb.h"
#include "social/share/share2_ui.h"
#include "social/share/share_mgr.h"
#include "world/movement/walk_mgr.h"
#include "world/players/player_mgr.h"
#include "world/stage/scene_config.h"

namespace wm {
namespace {

constexpr std::uint32_t kModelTextureSize = 650;
constexpr Vec2 kCaptureCenter{0, 51.976318F};

}  // namespace

NewPetDexShareContainer::NewPetDexShareContainer(Handle<Node> node)
    : IShare2UIContainer(std::move(node), eShare2Type::NewPetDex) {
    petContainer = MakeRef<PetContainer>(BindNode("MainContainer/PetBaseInfoContainer"));
    petContainer->SetModelTextureSize(kModelTextureSize);
    attrContainer = MakeRef<SelectPetNewRightAttrContainer>(BindNode("MainContainer/AttrContainer"));
    detailContainer = MakeRef<PetDetailInfoContainer>(BindNode("MainContainer/PetDetailInfoContainer"));
    qualitySprite = Bind<Sprite>("MainContainer/PetDetailInfoContainer/BgContainer/QualitySprite");
    wayLabel = Bind<Label>("MainContainer/BottomContainer/GetWay/Label");
    timeLabel = Bind<Label>("MainContainer/BottomContainer/GetTime/Label");
    areaLabel = Bind<Label>("MainContainer/BottomContainer/PlayerAreaLabel");
    playerLabel = Bind<Label>("MainContainer/BottomContainer/PlayerInfoLabel");
    background = Bind<Sprite>("MainContainer/BgContainer/Background");
    qrCodeTexture = Bind<TextureWidget>("MainContainer/BottomContainer/QRCodeTexture");
}

void NewPetDexShareContainer::OnPreOpen() {
    IShare2UIContainer::OnPreOpen();
    Refresh();
}

void NewPetDexShareContainer::OnPreClose() {
    IShare2UIContainer::OnPreClose();
    // The model is hidden on its own and shown again by the next Refresh that finds a pet;
    // dropping the texture keeps one card's code from appearing on the next.
    petContainer->SetVisible(false);
    qrCodeTexture->SetTexture(nullptr);
}

// A first argument that is no pet leaves the card as it was.
void NewPetDexShareContainer::Refresh() {
    // The front is the pet that has waited longest: Share2UI adds at the back and removes the
    // front when it closes, so each opening shows one pet.
    const Ref<MSG::MsgPetInfo> pet = arguments.empty() ? nullptr : arguments.front();
    const Ref<PetConfig> species =
        pet ? PetConfigMgr::Instance().GetConfig(static_cast<int>(pet->petCfgId)) : nullptr;
    if (!species) {
        return;
    }
    PetTool::SetPetRankSprite(qualitySprite, species->Rank, true);
    const ePetType form = PetTool::GetPetTypeByMsgPetInfo(pet);
    petContainer->RefreshBaseContainer(MakeRef<PetInfoContainerData>(species, form), true);
    petContainer->RefreshContainer(pet, true);
    petContainer->SetVisible(true);
    attrContainer->Refresh(species);
    detailContainer->Refresh(pet);
    // Place and time are those of the moment when the card is filled; neither is read from the
    // pet.
    ShowPlace();
    timeLabel->SetText(TimeTool::SecondsToTime_YMDHM(ServerTimeMgr::Instance().GetServerTimestamp()));
    const AccountDataInfo& account = GameDataCenter::Instance().GameInfo();
    // Server and role names are escaped, or a name that holds markup would be read as formatting
    // by the label.
    areaLabel->SetText(Format("{0}{1} {2}", account.ServerId(),
                              MsgCfgTool::GetMessage("NewPetDexShareContainer_2"),
                              Markup::Escape(account.ServerName())));
    playerLabel->SetText(Markup::Escape(PlayerMgr::Instance().GetRoleName()));
    OnClick("MainContainer/ShareButton", [this] { OnShare(); });
}

void NewPetDexShareContainer::ShowPlace() {
    // Without a scene the label keeps its former text.
    if (const Ref<SceneConfig>& scene = WalkMgr::Instance().GetSceneConfig()) {
        wayLabel->SetText(scene->ShowName);
    }
}

// A screen narrower than the design's grows the capture by as much as the layout shrinks.
void NewPetDexShareContainer::OnShare() {
    // The casts matter: in whole numbers 1080 / 1920 would be 0. At half the design's ratio the
    // scale is 0.5, and a background 600 wide is captured 1200 wide; on a wider screen the scale
    // stays at 1. Rounding up keeps the last partial pixel.
    const float aspect = static_cast<float>(Screen::Width()) / static_cast<float>(Screen::Height());
    const float scale = std::min(1.0F, aspect / ScreenMgr::DESIGN_WIDTH_HEIGHT_RATIO);
    const int width = CeilToInt(background->Width() / scale);
    const int height = CeilToInt(background->Height() / scale);
    ShareMgr::Instance().CaptureScreen({this, [this](const std::string&) { OnScreenShotFinish(); }},
                                       kCaptureCenter, width, height);
}

void NewPetDexShareContainer::OnCreateQRCode(const Ref<Texture>& picture) {
    qrCodeTexture->SetTexture(picture);
    ShowIfPresent("MainContainer/ShareButton", false);
}

void NewPetDexShareContainer::OnScreenShotFinish() {
    // The delayed call captures nothing and finds the window through its singleton, so it does not
    // depend on this page still existing.
    CoDelegator::DelaySecondsAction(kCloseAfterSeconds, [] { Share2UI::Instance().SetVisible(false); });
}

}  // namespace wm
