#include "social/share/new_pet_dex_share_container.h"

#include "app/game_data_center.h"
#include "config/msg_cfg_tool.h"
#include "core/co_delegator.h"
#include "core/time_tool.h"
#include "engine/base/format.h"
#include "engine/gui/label.h"
#include "engine/gui/sprite.h"
#include "engine/gui/text/markup.h"
#include "engine/gui/texture_widget.h"
#include "engine/gui/ui_root.h"
#include "net/server_time_mgr.h"
#include "pets/pet_tool.h"
#include "pets/species/pet_container.h"
#include "pets/tables/pet_config.h"
#include "pets/widgets/pet_detail_info_container.h"
#include "pets/widgets/stat_radar.h"
#include "protocol/pets/pet_info.pb.h"
#include "social/share/share2_ui.h"
#include "social/share/share_mgr.h"
#include "world/movement/walk_mgr.h"
#include "world/players/player_mgr.h"
#include "world/preview/model_preview_mgr.h"
#include "world/stage/scene_config.h"

namespace wm {
namespace {

constexpr std::uint32_t kModelTextureSize = 650;

}  // namespace

NewPetDexShareContainer::NewPetDexShareContainer(Handle<Node> node)
    : IShare2UIContainer(std::move(node), eShare2Type::NewPetDex) {
    petContainer = MakeRef<PetContainer>(BindNode("MainContainer/PetBaseInfoContainer"));
    petContainer->SetModelTextureSize(kModelTextureSize);
    radarTexture = Bind<TextureWidget>("MainContainer/AttrContainer/RadarTexture");
    detailContainer = MakeRef<PetDetailInfoContainer>(BindNode("MainContainer/PetDetailInfoContainer"));
    qualitySprite = Bind<Sprite>("MainContainer/PetDetailInfoContainer/BgContainer/QualitySprite");
    wayLabel = Bind<Label>("MainContainer/BottomContainer/GetWay/Label");
    timeLabel = Bind<Label>("MainContainer/BottomContainer/GetTime/Label");
    areaLabel = Bind<Label>("MainContainer/BottomContainer/PlayerAreaLabel");
    playerLabel = Bind<Label>("MainContainer/BottomContainer/PlayerInfoLabel");
    background = Bind<Sprite>("MainContainer/BgContainer/Background");
    OnClick("MainContainer/ShareButton", [this] { OnShare(); });
}

void NewPetDexShareContainer::OnPreOpen() {
    IShare2UIContainer::OnPreOpen();
    Refresh();
}

void NewPetDexShareContainer::OnPreClose() {
    IShare2UIContainer::OnPreClose();
    petContainer->SetVisible(false);
    ModelPreviewMgr::Instance().Close(radarPreview);
    radarPreview = nullptr;
}

// A first argument that is no pet leaves the card as it was.
void NewPetDexShareContainer::Refresh() {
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
    ModelPreviewMgr::Instance().Close(radarPreview);
    radarPreview = ShowStatRadar(radarTexture, *species, form);
    detailContainer->Refresh(pet);
    ShowPlace();
    timeLabel->SetText(TimeTool::SecondsToTime_YMDHM(ServerTimeMgr::Instance().GetServerTimestamp()));
    const AccountDataInfo& account = GameDataCenter::Instance().GameInfo();
    areaLabel->SetText(Format("{0}{1} {2}", account.ServerId(),
                              MsgCfgTool::GetMessage("NewPetDexShareContainer_2"),
                              Markup::Escape(account.ServerName())));
    playerLabel->SetText(Markup::Escape(PlayerMgr::Instance().GetRoleName()));
}

void NewPetDexShareContainer::ShowPlace() {
    if (const Ref<SceneConfig>& scene = WalkMgr::Instance().GetSceneConfig()) {
        wayLabel->SetText(scene->ShowName);
    }
}

// The card as it stands on this screen, whatever its shape: the background's own rectangle in pixels.
void NewPetDexShareContainer::OnShare() {
    const Handle<Node> card = background->GetNode();
    const float pixels = GuiSpace::PixelsPerUnit();
    const Vec3 scale = card->WorldScale();
    const Vec2 center = Vec2(card->Position()) * pixels;
    const auto width = static_cast<int>(std::ceil(background->Width() * scale.x * pixels));
    const auto height = static_cast<int>(std::ceil(background->Height() * scale.y * pixels));
    ShareMgr::Instance().CaptureScreen({this, [this](const std::string&) { OnScreenShotFinish(); }}, center,
                                       width, height);
}

void NewPetDexShareContainer::OnScreenShotFinish() {
    CoDelegator::DelaySecondsAction(kCloseAfterSeconds, [] { Share2UI::Instance().SetVisible(false); });
}

}  // namespace wm
