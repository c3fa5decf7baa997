/*
 * Fills a title with its value, or an icon with its text, testing each label and sprite handle so
 * that a layout without one still shows the other.
 */
#include "ui/widgets/label_pair.h"

#include "engine/gui/label.h"
#include "engine/gui/sprite.h"
#include "ui/ui_logic_tool_mgr.h"

namespace wm {
namespace {

void SetTextIfPresent(const Handle<Label>& label, std::string text) {
    if (label) {
        label->SetText(std::move(text));
    }
}

}  // namespace

void LabelPair::SetVisible(bool visible) const {
    parent->SetActive(visible);
}

void LabelPair::Refresh(std::string titleText, std::string valueText) const {
    SetTextIfPresent(title, std::move(titleText));
    SetTextIfPresent(value, std::move(valueText));
    // Comes last, so a hidden pair appears with its new texts already in place. Unlike the labels,
    // `parent` is used untested and has to be set.
    SetVisible(true);
}

SpriteLabelPair::SpriteLabelPair(Handle<Node> node)
    : sprite(node->Get<Sprite>()), label(node->Get<Label>("Label")) {}

void SpriteLabelPair::Refresh(std::string_view atlasName, std::string spriteName, std::string text) const {
    if (sprite) {
        UILogicToolMgr::Instance().SetSpriteWithAtlasName(sprite, atlasName, std::move(spriteName));
    }
    SetTextIfPresent(label, std::move(text));
}

}  // namespace wm
