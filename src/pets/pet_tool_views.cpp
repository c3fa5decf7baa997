/*
 * Puts the looks of pets on screen: pictures for stars, ranks and elemental types, copies of
 * species' models, and grids of pet icons. Picture names are worked out from numbers and then
 * looked up in an atlas, so the tables below have to match the names in the art. A model can be
 * readied ahead by a task, which loads and unloads it the same way as the later creation does.
 * Icon grids reuse the widgets in the caller's list and make only those it lacks.
 */
#include "assets/asset_bundle_mgr.h"
#include "assets/local_asset_mgr.h"
#include "config/msg_cfg_tool.h"
#include "core/edition.h"
#include "engine/base/task.h"
#include "engine/gui/controls/button.h"
#include "engine/gui/label.h"
#include "engine/gui/layout/grid.h"
#include "engine/gui/sprite.h"
#include "engine/io/asset_ahead.h"
#include "engine/scene/prefab.h"
#include "pets/pet_mgr.h"
#include "pets/pet_tool.h"
#include "pets/tables/pet_config.h"
#include "pets/tables/pet_myth_config.h"
#include "pets/widgets/pet_icon_widget.h"
#include "ui/common_ui_tool.h"
#include "ui/ui_logic_tool_mgr.h"

namespace wm {

namespace {

// One pattern for each colour, lowest stars first. Another colour would raise kTopStar by six, and
// `starSpriteWidths`, fixed at 30 entries, would have to grow with it.
constexpr std::array kStarPatterns = {"XXXG_hui{0}", "XXXG_lv{0}", "XXXG_lan{0}", "XXXG_zi{0}",
                                      "XXXG_huang{0}"};
constexpr std::uint32_t kStarsPerColor = 6;
constexpr std::uint32_t kTopStar = kStarPatterns.size() * kStarsPerColor;

// The highest rank, and the length of both tables below: a clamped rank indexes them with no
// further check, so neither may be shorter.
constexpr std::uint32_t kMythRank = 6;
constexpr std::array kRankSprites = {"XXXG_pu", "XXXG_gao", "XXXG_xi", "XXXG_shi", "XXXG_chuan", "XXXG_sh"};
constexpr std::array kFullRankSprites = {"XXXG_putong", "XXXG_gaoji",     "XXXG_xiyou",
                                         "XXXG_shishi", "XXXG_chuanshuo", "XXXG_shenhua"};

/// In the order of `eSkillEffectPos`.
constexpr std::array kAnchors = {"Origin", "Top",   "Center", "Foot",   "Tail",
                                 "Eye",    "Mouse", "Hit",    "Camera", "Mega"};

std::string PetModelBundle(std::string_view resourceName) {
    return Format("model/sprite/{0}", resourceName);
}

// Asked again after each wait: a scene change forgets what was under way.
Task ReadySkin(std::string resourceName, bool isShiny) {
    // The name and the flag are the coroutine's own copies, so these references stay valid across
    // the waits.
    const auto load = [&] {
        LocalAssetMgr::Instance().LoadPet(resourceName, isShiny, ePetSexType::ePST_Male);
    };
    for (AssetAhead::Waiting waiting = AssetAhead::Gather(load); !waiting.IsEmpty();
         waiting = AssetAhead::Gather(load)) {
        co_await Until([waiting] { return waiting.IsReady(); });
    }
    // Reached only when a pass finds nothing more to wait for; unloading earlier would drop the
    // bundle while the model is still being gathered.
    AssetBundleMgr::Instance().Unload(PetModelBundle(resourceName));
}

// The pet is read at the click, since icons can exchange theirs.
void ReportClicks(PetIconWidget& icon, const Action<Ref<MSG::MsgPetInfo>>& onClick) {
    if (const Handle<Button> button = icon.GetSceneNode()->Get<Button>()) {
        // The handler refers to the icon itself but holds a copy of the callback, so the icon has
        // to outlive the handler. A click on an icon without a pet does nothing.
        SetClickHandler(*button, &icon, [&icon, onClick] {
            if (icon.GetPetInfo()) {
                onClick(icon.GetPetInfo());
            }
        });
    }
}

}  // namespace

void PetTool::SetPetStarSprite(Handle<Sprite> sprite, std::uint32_t star) {
    // Star 0 is shown as 1 and anything above 30 as 30. Star 14 gives index 13: 13 / 6 picks
    // pattern 2 and 13 % 6 + 1 picture 2, hence "XXXG_lan2".
    const std::uint32_t index = std::clamp(star, 1U, kTopStar) - 1;
    sprite->SetAtlas(getUI17Atlas());
    sprite->SetSpriteName(Format(kStarPatterns[index / kStarsPerColor], index % kStarsPerColor + 1));
    // Has to follow the new name, since the pictures differ in width with the number of stars.
    sprite->SetNaturalSize();
}

void PetTool::SetPetRankSprite(Handle<Sprite> sprite, std::uint32_t rank, bool fullRankName) {
    // Ranks count from 1 and the tables from 0; rank 0 falls to the first picture and rank 9 to
    // the sixth.
    const std::uint32_t index = std::clamp(rank, 1U, kMythRank) - 1;
    sprite->SetAtlas(getUI17Atlas());
    sprite->SetSpriteName(fullRankName ? kFullRankSprites[index] : kRankSprites[index]);
}

void PetTool::SetPetRankSprite(Handle<Sprite> sprite, ePetRank rank, bool fullRankName) {
    SetPetRankSprite(sprite, static_cast<std::uint32_t>(rank), fullRankName);
}

void PetTool::SetPetRankSprite(Handle<Sprite> sprite, const Ref<PetConfig>& species, bool fullRankName) {
    if (species) {
        // A myth species takes the sixth picture whatever rank its row holds. Without a species
        // the sprite keeps what it showed.
        SetPetRankSprite(sprite,
                         PetMythTool::IsMyth(species) ? kMythRank : static_cast<std::uint32_t>(species->Rank),
                         fullRankName);
    }
}

Ref<Atlas> PetTool::getUI17Atlas() {
    // The same picture names are asked of either atlas, so a star or rank picture has to exist in
    // both.
    return UILogicToolMgr::Instance().GetAtlas(Edition::IsVest() ? "TRVXOld4Atlas" : "UI17Atlas");
}

void PetTool::SetAttrSprite(Handle<Sprite> sprite, int type) {
    if (sprite) {
        UILogicToolMgr::Instance().SetSpriteWithAtlasName(sprite, "PetAttrAtlas", Format("PetAttr{0}", type));
    }
}

void PetTool::SetAttrLabel(Handle<Label> label, int type) {
    if (label) {
        label->SetText(MsgCfgTool::GetAttributeTypeName(type));
    }
}

void PetTool::SetPetDexIcon(Handle<Sprite> sprite, const Ref<PetConfig>& species) {
    if (sprite && species) {
        CommonUITool::SetPetSprite(sprite, species->ID);
    }
}

void PetTool::LoadPetIconAtlases() {
    List<std::string> names;
    for (const Ref<PetConfig>& species : PetConfigMgr::Instance().config.Values()) {
        // Many species can share an atlas, so the list of names seen makes each one be asked for
        // once.
        if (!species->AtlasName.empty() && !names.Contains(species->AtlasName)) {
            names.push_back(species->AtlasName);
            UILogicToolMgr::Instance().GetAtlas(species->AtlasName);
        }
    }
}

Handle<Node> PetTool::CreatePetObjectSkin(std::uint32_t petCfgId, ePetSexType sexType, bool isShiny) {
    const Ref<PetConfig> species = PetConfigMgr::Instance().GetConfig(petCfgId);
    const Ref<Prefab> prefab =
        species ? LocalAssetMgr::Instance().LoadPet(species->ResourceName, isShiny, sexType) : nullptr;
    // An unknown species and a model that failed to load both end here, so below this point
    // `species` is set too.
    if (!prefab) {
        return nullptr;
    }
    const Handle<Node> model = prefab->Instantiate();
    // The copy is made before its bundle is let go, as the prefab comes from that bundle.
    AssetBundleMgr::Instance().Unload(PetModelBundle(species->ResourceName));
    return model;
}

void PetTool::ReadyPetObjectSkin(std::uint32_t petCfgId, bool isShiny) {
    if (const Ref<PetConfig> species =
            PetConfigMgr::Instance().GetConfig(static_cast<int>(petCfgId), false)) {
        // The task takes the name by value, so it does not depend on the species row after this
        // call returns.
        StartTask(ReadySkin(species->ResourceName, isShiny));
    }
}

Handle<Node> PetTool::GetPetEffectPosGO(Handle<Node> model, eSkillEffectPos pos) {
    if (!model) {
        return Node::Create("EffectPos");
    }
    const Handle<Node> anchors = model->Find("EffectPos");
    // The position is used as an index into kAnchors, so the two must keep one order: value 2
    // finds "Center". A value past the table makes `at` throw.
    const Handle<Node> anchor = anchors ? anchors->Find(kAnchors.at(static_cast<int>(pos))) : nullptr;
    return anchor ? anchor : model;
}

void PetTool::CreatePetIconWidgets(Handle<Node> iconTemplate, Handle<Grid> grid,
                                   List<Ref<PetIconWidget>>& widgets, const List<Ref<MSG::MsgPetInfo>>& pets,
                                   const Action<Ref<MSG::MsgPetInfo>>& onClick, int countLimit, bool isCircle,
                                   const PetPredicate& isSelect, const PetPredicate& isBan,
                                   OrderedMap<Handle<Node>, Ref<MSG::MsgPetInfo>>* petsByIcon) {
    // The list only grows; icons past the limit are hidden below and kept for a later call. The
    // number is taken after the push, so the first copy of "Icon" is named "Icon01".
    while (widgets.Count() < countLimit) {
        widgets.push_back(MakeRef<PetIconWidget>(iconTemplate->Clone(grid->GetNode()), isCircle));
        widgets.back()->GetSceneNode()->SetName(Format("{0}{1:D2}", iconTemplate->Name(), widgets.Count()));
    }
    for (int index = 0; index < widgets.Count(); ++index) {
        PetIconWidget& icon = *widgets[index];
        // With a limit of 6, 4 pets and 8 widgets, icons 0 to 3 get pets, 4 and 5 are shown blank,
        // and 6 and 7 are blanked and hidden.
        const Ref<MSG::MsgPetInfo> pet = index < countLimit && pets.HasIndex(index) ? pets[index] : nullptr;
        // The predicates are optional and are asked only about a real pet, so they need no null
        // check of their own.
        icon.RefreshCustom(pet, pet && isSelect && isSelect(pet), pet && isBan && isBan(pet));
        icon.SetVisible(index < countLimit);
        ReportClicks(icon, onClick);
        // Entries are set but not removed here, so a caller that reuses its map has to clear it
        // first.
        if (pet && petsByIcon) {
            petsByIcon->Set(icon.GetSceneNode(), pet);
        }
    }
    grid->Reposition();
}

void PetTool::CreatePetIconWidgets(Handle<Node> iconTemplate, Handle<Grid> grid,
                                   List<Ref<PetIconWidget>>& widgets, const List<std::uint64_t>& petIds,
                                   const Action<Ref<MSG::MsgPetInfo>>& onClick, int countLimit, bool isCircle,
                                   const PetPredicate& isSelect, const PetPredicate& isBan,
                                   OrderedMap<Handle<Node>, Ref<MSG::MsgPetInfo>>* petsByIcon) {
    // One entry is added for each id, in order, so an icon's place still matches its id's place in
    // `petIds`.
    List<Ref<MSG::MsgPetInfo>> pets;
    for (const std::uint64_t petId : petIds) {
        pets.push_back(PetMgr::Instance().GetPetInfoByPetId(petId));
    }
    CreatePetIconWidgets(iconTemplate, grid, widgets, pets, onClick, countLimit, isCircle, isSelect, isBan,
                         petsByIcon);
}

}  // namespace wm
