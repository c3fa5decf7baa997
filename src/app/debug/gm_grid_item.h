#pragma once

#include <string>

#include "ui/framework/list_cell.h"

namespace wm {

/// A preset button of the GM console.
class GMGridItem : public ListCell {
public:
    GMGridItem(std::string strContent, Action<> onBtnClicked);

    /// One that sends this command.
    GMGridItem(std::string strContent, const std::string& gmCommand);

    void Init(Handle<Node> node) override;

private:
    std::string strContent;
    Action<> onBtnClicked;
};

}  // namespace wm
