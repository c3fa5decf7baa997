#pragma once

#include "login/windows/choice_cell.h"
#include "login/windows/select_server_container.h"
#include "ui/framework/base_ui.h"
#include "ui/framework/ui_grid_template.h"

namespace wm {

struct QNPHPReturn_GameRecentServerInfoList;

class SelectServerAreaWidget : public ChoiceCell {
public:
    void Init(Handle<Node> node) override;
};

/// The game servers: the player's recent ones, the recommended ones, and all of them in areas of ten.
class SelectServerUI : public TBaseUI<SelectServerUI> {
public:
    std::string ResourceName() override;

    /// Asks the back end, and opens when it has answered.
    void ShowUI();

protected:
    void OnInitUICtrl() override;

private:
    void Refresh(const QNPHPReturn_GameRecentServerInfoList& servers);
    void AddArea(int position, const std::string& name);
    void SelectArea(int position);
    void RequestArea(int areaId);
    void ChooseServer(Ref<QNPHPReturn_GameServerInfoItem> server);

    Ref<UIGridTemplate<int, SelectServerAreaWidget>> serverAreaGrid;
    Handle<Label> lastServerNameLabel;
    Ref<SelectServerContainer> recomServerContainer;
    Ref<RecentServerContainer> recentServerContainer;
    Ref<SelectServerContainer> serverContainer;
    int areaMax = 1;
};

}  // namespace wm
