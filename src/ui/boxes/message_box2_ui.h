#pragma once

#include <string>

#include "ui/boxes/box_widget.h"

namespace wm {

/// The account windows' message box, whose title and captions are those of its layout.
class MessageBox2UI : public TBoxUI<MessageBox2UI> {
public:
    /// An unknown type shows nothing.
    void ShowMsgBoxUI(eMessageBoxType eMBT, std::string content, Action<> okAction = nullptr,
                      Action<> noAction = nullptr, bool immediatelyOpen = true);
};

}  // namespace wm
