#pragma once

#include <string>
#include <string_view>

#include "config/msg_cfg_tool.h"
#include "engine/base/list.h"
#include "ui/framework/base_ui.h"

namespace wm {

class HintsTextWidget;

/// Short facts that float over everything for a moment. A burst is shown one by one, each on its own row.
class HintsUI : public TBaseUI<HintsUI> {
public:
    std::string ResourceName() override;
    void Run() override;

    void ShowStrContentList(const List<std::string>& texts);
    void ShowString(std::string text) { ShowStrContentList({std::move(text)}); }
    void ShowByMsgId(std::string_view key) { ShowString(MsgCfgTool::GetMsgByMsgId(key)); }

    template <class... Args>
    void ShowByFormatMsgId(std::string_view key, const Args&... args) {
        ShowString(MsgCfgTool::GetMsgCfgFormat(key, args...));
    }

    /// Call it after showing, which resets the offset.
    void SetOffsetPos(float x, float y, float z);

protected:
    void OnInitUICtrl() override;

private:
    void ShowNextIfDue();
    Handle<HintsTextWidget> TakeWidget();

    Handle<Node> containerGO;
    Handle<Node> textTemplateGO;
    List<Ref<HintsTextWidget>> widgets;

    /// Those of `widgets` that are not in flight.
    List<Handle<HintsTextWidget>> flyWidgetList;
    List<std::string> strContentList;
    double lastShowTime = 0;

    /// The row of the next text.
    int index = 0;
};

}  // namespace wm
