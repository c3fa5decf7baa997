/*
 * Gathers helpers that windows use for buttons, atlases, labels, badges and effects. A button that
 * waits for a reply is disabled on click and enabled again by the reply or by the one-second
 * timer, whichever comes first. Dictionaries hold the deadlines of such buttons, the times until
 * which message types are blocked, and the atlases loaded so far. Most lookups accept a missing
 * parent or button and then do nothing.
 */
#include "ui/ui_logic_tool_mgr.h"

#include "assets/local_asset_mgr.h"
#include "config/atlas_config.h"
#include "config/message_config.h"
#include "core/debug_log.h"
#include "core/edition.h"
#include "engine/anim/animator.h"
#include "engine/gui/controls/button.h"
#include "engine/gui/label.h"
#include "engine/gui/sprite.h"
#include "engine/scene/prefab.h"
#include "net/net_msg_callcack_mgr.h"
#include "ui/boxes/hints_ui.h"
#include "ui/framework/ui_view.h"
#include "world/effects/effect_tool.h"

namespace wm {

WM_GAME_MODULE(UILogicToolMgr);

void UILogicToolMgr::Init() {
    uiEffectCameraGO = Node::FindInScenes("UIEffectCamera");
    // The deadlines are checked from this timer, so without it a button whose reply never comes
    // would stay disabled.
    TimeMgr::Instance().RegisterTimeModule(this);
}

void UILogicToolMgr::Release() {
    TimeMgr::Instance().UnRegisterTimeModule(this);
}

void UILogicToolMgr::OnTimeEvent(eTimeEventType eTET) {
    if (eTET != eTimeEventType::eTET_Second) {
        return;
    }
    for (const auto [button, deadline] : disableButtonDict) {
        // The check runs once a second, so a button can come back somewhat later than its
        // deadline.
        if (deadline >= Time::Now()) {
            continue;
        }
        disableButtonDict.Remove(button);
        // The window may have been destroyed meanwhile; its entry is dropped either way.
        if (button) {
            button->SetInteractable(true);
        }
    }
}

Handle<Button> UILogicToolMgr::SetButtonEvent(Handle<Button> button, Action<> callback) {
    // A failed lookup can be passed straight in, and the empty handle comes back to the caller.
    if (button) {
        SetClickHandler(*button, nullptr, std::move(callback));
    }
    return button;
}

Handle<Button> UILogicToolMgr::SetButtonEvent(Handle<Node> parent, std::string_view path, Action<> callback) {
    return SetButtonEvent(parent ? parent->Get<Button>(path) : nullptr, std::move(callback));
}

void UILogicToolMgr::SetButtonEvent_MsgCallbackResumeNormal(Handle<Button> button, Action<> click,
                                                            MsgTypes reply, Action<const Frame&> onReply) {
    SetButtonEvent(button, [=, this] {
        click();
        // `click` runs first and may destroy the button, so it is tested afterwards. With
        // MSG_UNKNOWN there is no reply to wait for, and the button stays enabled.
        if (reply != MSG_UNKNOWN && button) {
            AwaitReply(button, reply, onReply);
        }
    });
}

Handle<Button> UILogicToolMgr::SetButtonEvent_MsgCallbackResumeNormal(Handle<Node> parent,
                                                                      std::string_view path, Action<> click,
                                                                      MsgTypes reply,
                                                                      Action<const Frame&> onReply) {
    const Handle<Button> button = parent ? parent->Get<Button>(path) : nullptr;
    SetButtonEvent_MsgCallbackResumeNormal(button, std::move(click), reply, std::move(onReply));
    return button;
}

void UILogicToolMgr::AwaitReply(Handle<Button> button, MsgTypes reply, Action<const Frame&> onReply) {
    button->SetInteractable(false);
    // A further click on the same button replaces its deadline instead of adding a second one.
    disableButtonDict.Set(button, Time::Now() + MAX_BUTTON_DISABLED_TIME);
    // The deadline stays: once it passes, the button is set to normal again, reply or not.
    NetMsgCallcackMgr::Instance().AddPreMsgAction(reply, this, [button, onReply](const Frame& frame) {
        // The reply can arrive after the window has gone. `onReply` runs even then, so it must not
        // count on the button.
        if (button) {
            button->SetInteractable(true);
        }
        onReply(frame);
    });
}

Action<> UILogicToolMgr::CreateNetBlockLimitAction(Action<> action, MsgTypes type, float blockSeconds) {
    return [=, this] {
        // The limit belongs to the message type, so actions created separately for one type block
        // each other. With 2 seconds, a call at 10 blocks calls until 12, and one at exactly 12
        // passes. A refused call shows a hint and does not extend the block.
        if (Time::RealtimeSinceStartup() < blockMessageTimeDict.Get(type)) {
            HintsUI::Instance().ShowByMsgId("UILogicMgr_0");
            return;
        }
        // Set before the action runs, so that a repeated call from inside it is already refused.
        blockMessageTimeDict.Set(type, Time::RealtimeSinceStartup() + blockSeconds);
        action();
    };
}

Ref<Atlas> UILogicToolMgr::GetAtlas(std::string_view atlasName) {
    // The swap comes before the lookup, so the replacement is cached under its own name.
    const bool replaced = Edition::IsVest() && EqualsIgnoreCase(atlasName, "ui1atlas");
    const std::string name(replaced ? "TRVXOldAtlas" : atlasName);
    if (const Ref<Atlas> known = atlasDict.Get(name)) {
        return known;
    }
    const Ref<Atlas> atlas = LocalAssetMgr::Instance().LoadAtlas(name);
    // A failed load is not cached, and the next request tries again.
    if (atlas) {
        atlasDict.Set(name, atlas);
    }
    return atlas;
}

void UILogicToolMgr::SetSpriteWithAtlasCfgId(Handle<Sprite> sprite, int atlasCfgId) {
    // An unknown id leaves the sprite as it was.
    if (const Ref<AtlasConfig> row = AtlasConfigMgr::Instance().GetConfig(atlasCfgId)) {
        SetSpriteWithAtlasName(std::move(sprite), row->AtlasName, row->SpriteName);
    }
}

void UILogicToolMgr::SetSpriteWithAtlasName(Handle<Sprite> sprite, std::string_view atlasName,
                                            std::string spriteName) {
    const Ref<Atlas> atlas = GetAtlas(atlasName);
    // A missing atlas is only logged: the sprite still receives the empty atlas and the new name.
    // Unlike the button helpers, this one needs an existing sprite.
    if (!atlas) {
        DebugLog::Log(atlasName);
    }
    sprite->SetAtlas(atlas);
    sprite->SetSpriteName(std::move(spriteName));
}

Handle<Label> UILogicToolMgr::FillLabelWithMsgCfgId(Handle<Node> parent, std::string_view path,
                                                    const std::string& key) {
    const Handle<Label> label = parent ? parent->Get<Label>(path) : nullptr;
    // Without a row for the key, the label keeps the text it had. The label is returned in both
    // cases, and is empty if the path was not found.
    if (const Ref<MessageConfig> row = label ? MessageConfigMgr::Instance().GetConfig(key) : nullptr) {
        label->SetText(row->Message);
    }
    return label;
}

void UILogicToolMgr::SetRedpoint(Handle<Button> button, bool shown) {
    // The badge is found by its node name, so a button without a "RedSprite" node is left alone.
    if (const Handle<Node> badge = button ? button->GetNode()->Find("RedSprite") : nullptr) {
        badge->SetActive(shown);
    }
}

Handle<Node> UILogicToolMgr::GetUIEffect(std::string_view effectFolder, std::string_view effectName) {
    const Ref<Prefab> effect = LocalAssetMgr::Instance().LoadUIEffect(effectFolder, effectName);
    return effect ? effect->Instantiate() : nullptr;
}

void UILogicToolMgr::PlayUIEffectOnce(Handle<Node> parent, std::string_view effectFolder,
                                      std::string_view effectName) {
    const Handle<Node> effect = parent ? GetUIEffect(effectFolder, effectName) : nullptr;
    if (!effect) {
        return;
    }
    // The effect's longest duration sets its lifetime, so the caller has nothing to clean up.
    effect->DestroyAfter(EffectTool::GetEffectMaxDuration(effect));
    effect->SetParent(parent);
    // The whole effect takes over the parent's layer in place of the one from its template.
    effect->SetLayerRecursively(parent->Layer());
}

void UILogicToolMgr::PlayItemShake(Handle<Node> target) {
    // The target must exist, but one without an `Animation` is simply not shaken.
    if (const Handle<Animation> animation = target->Get<Animation>()) {
        animation->SetEnabled(true);
        animation->Play("UI_ItemShake");
    }
}

}  // namespace wm
