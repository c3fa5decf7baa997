/*
 * Fills one row from a rune type's config: its name, the set size, the set bonus in percent and
 * the icon. The bonus text is then moved to stand right after the set size.
 */
#include "runes/widgets/rune_rwd_type_widget.h"

#include "config/msg_cfg_tool.h"
#include "engine/base/format.h"
#include "engine/gui/label.h"
#include "engine/gui/sprite.h"
#include "runes/rune_config.h"
#include "runes/rune_tool.h"

namespace wm {
namespace {

constexpr float kLabelGap = 10;

}  // namespace

RuneRwdTypeWidget::RuneRwdTypeWidget(Handle<Node> node) : UIView(std::move(node)) {
    runeTypeLabel = Bind<Label>("RuneTypeLabel");
    suitNumberLabel = Bind<Label>("SuitNumberLabel");
    suitAddLabel = Bind<Label>("SuitAddLabel");
    typeSprite = Bind<Sprite>("RuneWidget/RuneButton/BgSprite/RuneSprite");
}

// The row is looked up before anything is changed, so an unknown type leaves texts, icon,
// `runeType` and visibility as they were.
void RuneRwdTypeWidget::ShowRuneType(eRuneTypeDef type) {
    const Ref<RuneTypeConfig> row = RuneTypeConfigMgr::Instance().GetConfig(type);
    if (!row) {
        return;
    }
    runeType = type;
    runeTypeLabel->SetText(MsgCfgTool::GetRuneTypeName(type));
    suitNumberLabel->SetText(MsgCfgTool::GetMsgCfgFormat("RuneRwdTypeWidget_Suit", row->SuitNumber));
    suitAddLabel->SetText(Format("{0} +{1}%", MsgCfgTool::GetRuneTypeSuitName(type), row->SuitPercent));
    // The share follows the set size, however wide that text is.
    const Vec3 count = suitNumberLabel->GetNode()->LocalPosition();
    const Vec3 share = suitAddLabel->GetNode()->LocalPosition();
    // Measured after the new text is set, since the width depends on it. With the set size at x
    // 100 and 60 wide, the bonus goes to 170; its y and z stay.
    suitAddLabel->GetNode()->SetLocalPosition(
        {count.x + suitNumberLabel->Size().x + kLabelGap, share.y, share.z});
    RuneTool::SetRuneTypeSprite(typeSprite, static_cast<std::uint32_t>(type),
                                static_cast<std::uint32_t>(eRuneRarityType::eRRT_Normal));
    SetVisible(true);
}

}  // namespace wm
