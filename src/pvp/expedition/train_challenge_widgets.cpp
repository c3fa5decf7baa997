/*
 * Supplies the parts from which the expedition pages are built: an NPC's reward list, its rendered
 * portrait, its pet slots, the cell of one layer and a pet icon that can be tapped. Refreshing a
 * layer cell closes its old portrait, asks the preview manager for a new one, and fills the pet
 * slots from the config. A portrait is made in two steps: the model is placed and the view size
 * set, and only then is the camera moved to the top of the model, since that move depends on both.
 */
#include "pvp/expedition/train_challenge_widgets.h"

#include "assets/local_asset_mgr.h"
#include "config/msg_cfg_tool.h"
#include "engine/base/format.h"
#include "engine/gui/label.h"
#include "engine/gui/sprite.h"
#include "engine/gui/texture_widget.h"
#include "engine/render/camera.h"
#include "engine/render/mesh.h"
#include "engine/render/renderable.h"
#include "engine/scene/prefab.h"
#include "pets/pet_tool.h"
#include "pets/tables/pet_config.h"
#include "pets/widgets/pet_icon_widget.h"
#include "protocol/world/expedition.pb.h"
#include "pvp/expedition/expedition_config.h"
#include "pvp/expedition/expedition_mgr.h"
#include "ui/framework/ui_grid_template.h"
#include "ui/ui_logic_tool_mgr.h"
#include "world/preview/model_preview_mgr.h"

namespace wm {
namespace {

constexpr float kPreviewScale = 3;
constexpr std::uint32_t kCellPreviewEdge = 150;
constexpr Vec3 kModelTurn{0, 180, 0};
constexpr Vec3 kModelPlace{0, -2.5F, 0};
// The keepers differ in height: each portrait looks at its own keeper's head, with this much room above the
// hat, and wide enough to take in the whole head.
constexpr float kPortraitHeadRoom = 0.15F;
// Acts as half the height of the view: FrameTheHead subtracts it from the wanted top edge to find
// the camera's centre, so a portrait covers 3.5 units from top to bottom.
constexpr float kPortraitViewSize = 1.75F;
constexpr float kRewardSpringStrength = 8;

// Zero amounts are dropped, so an NPC with 0 experience, 200 gold and 0 diamonds has gold as its
// first reward, followed by its items.
void AddAmount(RewardList& rewards, eRewardItemType type, std::uint32_t amount) {
    if (amount != 0) {
        rewards.push_back(MakeRef<RewardItem>(type, 0, amount));
    }
}

RewardList ExpeditionNpcRewards(const ExpeditionNpcConfig& npc) {
    RewardList rewards;
    AddAmount(rewards, eRewardItemType::eRTT_Exp, npc.GetExp);
    AddAmount(rewards, eRewardItemType::eRTT_Gold, npc.GetGold);
    AddAmount(rewards, eRewardItemType::eRTT_Diamond, npc.GetDiamond);
    rewards.Append(RewardItem::CreateItemRewardList(npc.ItemId, npc.ItemNumber));
    return rewards;
}

// Merges the world bounds of all the model's parts and moves the camera only up or down, so that
// the top of the view lies just above the highest point. With the top of the model at 2.0 the
// camera goes to 2.0 + 0.15 - 1.75 = 0.4, and a level view then ends at 2.15.
void FrameTheHead(const Handle<Node>& model, Camera& camera) {
    Bounds bounds;
    for (const Handle<Renderable>& part : model->GetAllInChildren<Renderable>()) {
        bounds.Include(part->WorldBounds());
    }
    // With nothing to measure there is no top to aim at, so the camera stays where the preview put
    // it.
    if (bounds.IsEmpty()) {
        return;
    }
    const Handle<Node> eye = camera.GetNode();
    Vec3 at = eye->Position();
    at.y = bounds.max.y + kPortraitHeadRoom - camera.orthographicSize;
    eye->SetPosition(at);
}

}  // namespace

void ShowExpeditionNpcRewards(UIGridTemplate<int, TrainChallengeRewardGridItem>& grid,
                              const ExpeditionNpcConfig& npc) {
    // The grid is emptied first because the keys are plain indexes from 0, which would collide
    // with those of the previous NPC's cells.
    grid.RemoveAll();
    const RewardList rewards = ExpeditionNpcRewards(npc);
    for (int place = 0; place < rewards.Count(); ++place) {
        const Ref<TrainChallengeRewardGridItem> cell =
            grid.Add(place, MakeRef<TrainChallengeRewardGridItem>());
        cell->SetOrder(place);
        cell->GetRewardItemWidget()->ShowRewardItem(rewards[place]);
    }
    // The cells are laid out before the list springs back to its start, so the movement works from
    // the new positions and not the old ones.
    grid.RePositionNow();
    grid.SpringBeginDefault(kRewardSpringStrength);
}

// The result can be null, in which case the framing is skipped. The caller keeps the preview and
// has to close it through ModelPreviewMgr, as the layer cell does in Clear.
Ref<ModelBasePreview> CreateExpeditionNpcPreview(const ExpeditionNpcConfig& npc,
                                                 Handle<TextureWidget> texture, std::uint32_t edge) {
    const auto request = MakeRef<CreateModelPreviewInfo>(eModelPreviewType::ePMT_TrainChallengeNpc, npc.ID);
    request->maxSize = edge;
    request->uiTexture = std::move(texture);
    Ref<ModelBasePreview> preview = ModelPreviewMgr::Instance().CreateModelPreview(request, kPreviewScale);
    // Framed once the model stands at its full size.
    if (preview && preview->GetModelSceneNode()) {
        FrameTheHead(preview->GetModelSceneNode(), *preview->GetCamera());
    }
    return preview;
}

TrainChallengeNpcPetSlots::TrainChallengeNpcPetSlots(Handle<Node> node, std::string_view slotPath)
    : UIView(std::move(node)) {
    // Node numbers start at 1 but the lists start at 0: Pet1 is index 0 and Pet6 is index 5. Both
    // lists grow together, so one index finds the icon and the question mark of the same slot.
    for (int slot = 1; slot <= kSlotCount; ++slot) {
        const std::string path = Format(slotPath, slot);
        petHeadSprites.push_back(Bind<Sprite>(path + "/PetHeadSprite"));
        petUnknowSprites.push_back(BindNode(path + "/UnknownSprite"));
    }
}

// An NPC with four pets gets icons at indexes 0 to 3 and question marks at 4 and 5. An empty slot
// keeps its former icon image, but the node that carries it is hidden.
void TrainChallengeNpcPetSlots::Refresh(std::uint32_t npcCfgId) {
    const List<Ref<ExpeditionNpcPetConfig>> pets =
        ExpeditionNpcPetConfigMgr::Instance().GetExpeditionNpcPet(npcCfgId);
    for (int slot = 0; slot < kSlotCount; ++slot) {
        const bool hasPet = pets.HasIndex(slot);
        if (hasPet) {
            const std::uint32_t species = pets[slot]->NpcPetFightInfoCfg.GetPetId();
            PetTool::SetPetDexIcon(petHeadSprites[slot], PetConfigMgr::Instance().GetConfig(species));
        }
        petHeadSprites[slot]->GetNode()->SetActive(hasPet);
        petUnknowSprites[slot]->SetActive(!hasPet);
    }
}

void TrainChallengeNpcGridItem::Init(Handle<Node> node) {
    IGridItemValue::Init(std::move(node));
    headTexture = Bind<TextureWidget>("HeadTexture");
    winSprite = BindNode("ResultWinSprite");
    loserSprite = BindNode("ResultLoserSprite");
    titleLabel = Bind<Label>("NewLabel");
    petSlots = MakeRef<TrainChallengeNpcPetSlots>(parentGO, "PetContainer/Pet{0}");
    // The member is read at the time of the tap, so the callback can be set or replaced after Init
    // without binding the button again.
    UIView::OnClick("AwardButton", [this] { onAwardButtonClick(); });
}

void TrainChallengeNpcGridItem::Clear() {
    IGridItemValue::Clear();
    ModelPreviewMgr::Instance().Close(npcPreview);
}

void TrainChallengeNpcGridItem::Refresh(const Ref<ExpeditionNpcConfig>& npc) {
    // Cells are reused, so the portrait of the NPC shown before is closed before npcPreview is
    // overwritten; otherwise the cell would lose its only handle to it.
    Clear();
    // Padding to two digits makes the names sort as text in layer order: 02 comes before 10,
    // whereas a bare 2 would come after it.
    SetName(Format("{0:D2}", npc->NpcIndex));
    titleLabel->SetText(
        MsgCfgTool::GetMsgCfgFormat("TrainChallengeNpcGridItem_0", npc->NpcIndex, npc->NpcName));
    npcPreview = CreateExpeditionNpcPreview(*npc, headTexture, kCellPreviewEdge);
    if (const Ref<MSG::MsgExpeditionInfoSync>& info = ExpeditionMgr::Instance().GetExpeditionInfo()) {
        // A layer counts as beaten up to and including curLevel: at 3, layers 1 to 3 carry the
        // mark and layer 4 does not. Until the expedition info is there, the mark is left as it
        // was.
        winSprite->SetActive(info->curLevel >= npc->NpcIndex);
    }
    loserSprite->SetActive(false);
    petSlots->Refresh(npc->ID);
}

TrainChallengePetIconWidget::TrainChallengePetIconWidget(Handle<Node> node, bool isCircle,
                                                         Action<> onButtonClick)
    : UIView(std::move(node)) {
    petIconWidget = MakeRef<PetIconWidget>(parentGO, isCircle);
    dyingSprite = parentGO->Find("DyingSprite");
    // The pet is checked at the time of the tap, so Refresh turns taps on or off merely by storing
    // a pet or null.
    UIView::OnClick({}, [this, click = std::move(onButtonClick)] {
        if (petInfo) {
            click();
        }
    });
}

void TrainChallengePetIconWidget::Refresh(const Ref<MSG::MsgPetInfo>& pet) {
    petInfo = pet;
    if (pet) {
        petIconWidget->Refresh(pet);
        return;
    }
    petIconWidget->Clear();
    SetDying(false);
}

// The mark is optional: on a layout without that node this does nothing and IsDying reports false.
// The node's active flag is the only record of the state.
void TrainChallengePetIconWidget::SetDying(bool dying) {
    if (dyingSprite) {
        dyingSprite->SetActive(dying);
    }
}

bool TrainChallengePetIconWidget::IsDying() const {
    return dyingSprite && dyingSprite->ActiveSelf();
}

// The base class runs first, and the model is turned and moved only if the row exists and the
// model was placed. The view size is set in either case, because CreateExpeditionNpcPreview reads
// it afterwards to frame the head.
void TrainChallengeModelPreview::CreateModelPreview(Ref<CreateModelPreviewInfo> info) {
    ModelBasePreview::CreateModelPreview(info);
    const Ref<ExpeditionNpcConfig> npc = ExpeditionNpcConfigMgr::Instance().GetConfig(info->param1);
    if (npc && PlaceModel(LocalAssetMgr::Instance().LoadModel(npc->Model))) {
        modelGO->SetLocalEulerAngles(kModelTurn);
        modelGO->SetLocalPosition(kModelPlace);
    }
    GetCamera()->orthographicSize = kPortraitViewSize;
}

}  // namespace wm
