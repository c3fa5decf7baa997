/*
 * Builds the menu of challenge modes from the config table and keeps its locks in step with the
 * functions the player has open. Opening the window subscribes to the function updates and runs
 * the same refresh directly; a refresh reuses the door widgets, clones the template for missing
 * ones and hides the surplus. A click checks the function again, then either shows the unlock hint
 * or calls the script library.
 */
#include "quests/functions/challenge_enter_ui.h"

#include "engine/gui/controls/button.h"
#include "engine/gui/label.h"
#include "engine/gui/sprite.h"
#include "hotupdate/il_object_model.h"
#include "items/double_drop_mgr.h"
#include "quests/functions/function_token_mgr.h"
#include "quests/functions/function_unlock_config.h"
#include "ui/boxes/hints_ui.h"
#include "ui/hud/main_ui_back_widget.h"
#include "ui/ui_context_mgr.h"
#include "ui/ui_logic_tool_mgr.h"

namespace wm {
namespace {

constexpr float kFirstX = -678;
constexpr float kStepX = 330;
constexpr float kUpperY = 70;
constexpr float kLowerY = -280;

// The lock's words; a function without an unlock row has none.
std::string UnlockReminder(eFunctionTokenType function) {
    const Ref<FunctionUnlockConfig> row =
        FunctionUnlockConfigMgr::Instance().GetConfig(static_cast<std::uint32_t>(function));
    return row ? row->UnlockReminder : std::string();
}

// Even places go in the upper row and odd ones in the lower, each a step further right: place 0 is
// at (-678, 70), place 1 at (-348, -280), place 2 at (-18, 70).
Vec3 PlaceOf(int index) {
    const float x = kFirstX + kStepX * static_cast<float>(index);
    return {x, index % 2 == 0 ? kUpperY : kLowerY, 0};
}

}  // namespace

WM_WINDOW(ChallengeEnterUI);

ChallengeEnterWidget::ChallengeEnterWidget(Handle<Node> node)
    : UIView(std::move(node)),
      iconSprite(Bind<Sprite>()),
      mainButton(Bind<Button>()),
      lockObject(BindNode("BlackSprite")),
      lockReason(Bind<Label>("BlackSprite/NewLabel")),
      doubleDropSprite(BindNode("DoubleSprite")) {
    lockObject->SetActive(false);
}

void ChallengeEnterWidget::Refresh(const ChallengeEntryConfig& entryConfig) {
    // Hidden first and shown again only for eFTT_FightNpc, so a widget that is handed another row
    // does not keep the badge.
    doubleDropSprite->SetActive(false);
    const eFunctionTokenType function = entryConfig.FunctionType;
    const bool isOpen = FunctionTokenMgr::Instance().IsOpenSysFunc(function);
    parentGO->SetName(std::to_string(static_cast<int>(function)));
    iconSprite->SetAtlas(UILogicToolMgr::Instance().GetAtlas(entryConfig.AtlasName));
    iconSprite->SetSpriteName(entryConfig.SpriteName);
    lockObject->SetActive(!isOpen);
    iconSprite->SetGrey(!isOpen);
    lockReason->SetText(UnlockReminder(function));
    // Captures the function by value, so the handler does not need the row reference to outlive
    // this call.
    SetClickHandler(*mainButton, this, [function] { OpenUIByFunctionTokenType(function); });
    if (function == eFunctionTokenType::eFTT_FightNpc) {
        doubleDropSprite->SetActive(DoubleDropMgr::Instance().IsDoubleNpcDrop());
    }
    SetVisible(true);
}

void ChallengeEnterWidget::OpenUIByFunctionTokenType(eFunctionTokenType functionType) {
    if (!FunctionTokenMgr::Instance().IsOpenSysFunc(functionType)) {
        HintsUI::Instance().ShowString(UnlockReminder(functionType));
        return;
    }
    ILObjectModel::GetSingleInstance("FixManager").Invoke("OpenUIByFunctionTokenType", functionType);
}

void ChallengeEnterUI::OnInitUICtrl() {
    backWidget = MakeRef<MainUIBackWidget>(BindNode("BackContainer"), this);
    entryTemplate = BindNode("NewScrollView/NewButton");
    itemParent = BindNode("NewScrollView");
    // The template stays inactive and only serves as the source of clones; Refresh makes each
    // clone visible.
    entryTemplate->SetActive(false);
}

void ChallengeEnterUI::OnPreOpen() {
    TBaseUI::OnPreOpen();
    backWidget->PreOpen();
    FunctionTokenMgr::Instance().OnSystemFunctionUpdateAction.Add(
        this, &ChallengeEnterUI::OnSystemFunctionUpdateAction);
    // The event comes only after a sync, so the doors are filled here as well; otherwise the menu
    // would open with old doors or none.
    OnSystemFunctionUpdateAction();
    UIContextMgr::Instance().Push(this);
}

void ChallengeEnterUI::OnAfterOpen() {
    TBaseUI::OnAfterOpen();
    backWidget->RightOpen(true);
}

void ChallengeEnterUI::OnPreClose() {
    TBaseUI::OnPreClose();
    backWidget->PreClose();
    FunctionTokenMgr::Instance().OnSystemFunctionUpdateAction.RemoveAll(this);
}

void ChallengeEnterUI::OnSystemFunctionUpdateAction() {
    int index = 0;
    for (const auto& [id, row] : ChallengeEntryConfigMgr::Instance().config) {
        // With 3 rows and 2 widgets, index 2 finds a count of 2, below 3, and adds the missing
        // one.
        if (funcContainer.Count() < index + 1) {
            funcContainer.push_back(MakeRef<ChallengeEnterWidget>(entryTemplate->Clone(itemParent)));
        }
        funcContainer[index]->Refresh(*row);
        ++index;
    }
    for (int hidden = index; hidden < funcContainer.Count(); ++hidden) {
        funcContainer[hidden]->SetVisible(false);
    }
    for (int place = 0; place < funcContainer.Count(); ++place) {
        funcContainer[place]->SetPosition(PlaceOf(place));
    }
}

}  // namespace wm
