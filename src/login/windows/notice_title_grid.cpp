/*
 * Lists the announcements' titles and passes the text of the chosen one to the owner. Refresh
 * builds one entry for each notice, and both clicks and outside calls go through Select, which
 * works on the list and callback of the last Refresh.
 */
#include "login/windows/notice_title_grid.h"

#include "login/web/web_replies.h"

namespace wm {
namespace {

constexpr int kGameNotice = 1;
constexpr int kActivityNotice = 2;
constexpr float kSpringStrength = 8;

}  // namespace

void NoticeTitleGridItem::Init(Handle<Node> node) {
    ChoiceCell::Init(node);
    // `onChoose` is looked up at the click, so Refresh can set or replace it after Init.
    OnClick("ClickButton", [this] { onChoose(); });
}

void NoticeTitleGridItem::Refresh(const QNPHPReturn_GameBeforeNoticeItem& notice) {
    SetText(notice.title);
    // A notice of any other type shows neither tag.
    BindNode("TagContainer/TagSprite1")->SetActive(notice.type == kGameNotice);
    BindNode("TagContainer/TagSprite2")->SetActive(notice.type == kActivityNotice);
}

NoticeTitleGrid::NoticeTitleGrid(Handle<Node> node)
    : UIView(node), titleGrid(Bind<Grid>("ScrollView/Grid"), BindNode("ScrollView/TitleWidget")) {}

void NoticeTitleGrid::Refresh(const NoticeList& notices, Action<const std::string&> onSelect) {
    onSelectNotice = std::move(onSelect);
    noticeList = notices;
    titleGrid.RemoveAll();
    for (int position = 0; position < notices.Count(); ++position) {
        const Ref<NoticeTitleGridItem> entry = titleGrid.GetOrAdd(position);
        entry->SetOrder(position);
        entry->Refresh(*notices[position]);
        // The position is captured by value, so each entry selects its own notice.
        entry->onChoose = [this, position] { Select(position); };
    }
    titleGrid.SpringBeginDefault(kSpringStrength);
}

void NoticeTitleGrid::Select(int position) {
    for (const auto& [place, entry] : titleGrid.GetAllGridItem()) {
        entry->SetSelected(place == position);
    }
    // A position outside the list unmarks every entry and reports nothing, so Select(0) is
    // harmless on an empty list.
    if (noticeList.HasIndex(position)) {
        onSelectNotice(noticeList[position]->content);
    }
}

}  // namespace wm
