/*
 * Declares the containers that show servers to choose from and the cells they are made of. A click
 * travels from a cell straight to the `onChoose` given to the container's constructor.
 */
#pragma once

#include "ui/framework/ui_view.h"

namespace wm {

struct QNPHPReturn_GameServerInfoItem;

using ServerList = List<Ref<QNPHPReturn_GameServerInfoItem>>;
using ServerAction = Action<Ref<QNPHPReturn_GameServerInfoItem>>;

/// One game server to choose.
class SelectServerItemWidget : public UIView {
public:
    SelectServerItemWidget(Handle<Node> node, ServerAction onChoose);

    // Virtual because the container refreshes both kinds of cell through the base type. `server`
    // must not be null, since its fields are read without a test.
    virtual void Refresh(const Ref<QNPHPReturn_GameServerInfoItem>& server, bool showsTags);

private:
    Ref<QNPHPReturn_GameServerInfoItem> shownServer;
};

/// The same, with the player's role on that server.
class RecentServerItemWidget : public SelectServerItemWidget {
public:
    using SelectServerItemWidget::SelectServerItemWidget;

    void Refresh(const Ref<QNPHPReturn_GameServerInfoItem>& server, bool showsTags) override;
};

/// A title and up to ten servers.
class SelectServerContainer : public UIView {
public:
    SelectServerContainer(Handle<Node> node, const ServerAction& onChoose);

    void Refresh(const ServerList& servers, const std::string& title, bool showsTags);
    void SetVisible(bool visible);

protected:
    using UIView::UIView;

    // The body is in the source file, next to the two constructors that use it. A call from
    // another file with a new cell type would not link.
    template <class Cell>
    void AddCells(std::string_view pathPattern, const ServerAction& onChoose);

private:
    // Filled during construction and not resized by Refresh, which only shows, hides and redraws
    // the cells.
    List<Ref<SelectServerItemWidget>> cells;
};

class RecentServerContainer : public SelectServerContainer {
public:
    RecentServerContainer(Handle<Node> node, const ServerAction& onChoose);
};

}  // namespace wm
