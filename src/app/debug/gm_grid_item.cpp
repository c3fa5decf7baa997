#include "app/debug/gm_grid_item.h"

#include "app/debug/gm_mgr.h"
#include "engine/gui/label.h"

namespace wm {

GMGridItem::GMGridItem(std::string strContent, Action<> onBtnClicked)
    : strContent(std::move(strContent)), onBtnClicked(std::move(onBtnClicked)) {}

GMGridItem::GMGridItem(std::string strContent, const std::string& gmCommand)
    : GMGridItem(std::move(strContent), [gmCommand] { GMMgr::Instance().SendMsg(gmCommand); }) {}

void GMGridItem::Init(Handle<Node> node) {
    ListCell::Init(std::move(node));
    Bind<Label>("NewLabel")->SetText(strContent);
    OnClick(".", onBtnClicked);
}

}  // namespace wm
