#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "ui/framework/list_cell.h"
#include "ui/framework/ui_table_template.h"

namespace MSG {
struct MsgTalkContent;
}

namespace wm {

class Label;
class Sprite;
class Widget;

/// One message as a speech bubble; the player's own stand on the right, mirrored. On a bare node (the row's
/// root and its text's label) the row only lays its text out and stands as tall as it makes it, until it is
/// given a whole node with that label, which then shows the message.
class ChatCommonItemWidget : public ITableItemValue {
public:
    /// A short text's bubble keeps this height; a taller label adds its margin.
    static constexpr float kMinBubbleHeight = 100;
    static constexpr float kTallLabel = 71;
    static constexpr float kBubbleMargin = 30;

    void Init(Handle<Node> node) override;

    /// False when the row shows that message already.
    bool Refresh(const Ref<MSG::MsgTalkContent>& talk);

    /// True the first time in the page's refresh `pass`.
    bool MarkShown(std::uint64_t pass) { return std::exchange(shownPass, pass) != pass; }

    static float BubbleHeight(float labelHeight);
    static bool IsOwn(const MSG::MsgTalkContent& talk);

    bool IsBare() const { return !headButton; }

    /// In the row's own space.
    Rect RowRect() const;

private:
    void Show(const MSG::MsgTalkContent& talk);
    void PlaceBySide(bool own);
    void setContent(const MSG::MsgTalkContent& talk);
    void OnHeadClick();
    void OnContentClick();

    Ref<MSG::MsgTalkContent> msgContent;
    Handle<Widget> rowWidget;
    Handle<Node> headButton;
    Handle<Sprite> headSprite;
    Handle<Label> lvLabel;
    Handle<Label> nameLabel;
    Handle<Label> timeLabel;
    Handle<Sprite> bgSprite;
    Handle<Label> contentLabel;
    float rowWidth = 0;
    std::uint64_t shownPass = 0;
};

/// One broadcast of the system page.
class ChatSystemItemWidget : public ITableItemValue {
public:
    static constexpr float kBubbleMargin = 15;

    void Init(Handle<Node> node) override;
    void Refresh(const std::string& text, std::uint32_t timeStamp, bool system);

private:
    Handle<Widget> rowWidget;
    Handle<Label> contentLabel;
    Handle<Sprite> bgSprite;
    Handle<Node> systemTypeWidget;
    Handle<Node> personalTypeWidget;
};

/// A page's message list, which follows its end unless the player has scrolled away from it.
class ChatItemContainer : public UIView {
public:
    using ChatTable = UITableTemplate<std::string, ChatCommonItemWidget>;

    /// A list this short follows its end even from the top.
    static constexpr int kShortList = 5;

    explicit ChatItemContainer(Handle<Node> scrollView);

    ChatTable& GetChatTable() { return *chatTable; }

    /// A refresh that adds more rows than this adds them bare. Fewer stand within the first frames of the
    /// glide to the end, which would build them all at once; bare, each would be copied twice.
    static constexpr int kMostWholeAdds = 10;

    /// Adds the message's row, whole or `bare`: a bare row is built whole once it comes near the view.
    Ref<ChatCommonItemWidget> Add(const Ref<MSG::MsgTalkContent>& talk, bool bare);

    /// After rows were added or removed; `rowsChanged` when a row that stays shows another message now.
    /// Unless `follows`, the view stays, for a caller that puts it in place itself.
    void Refresh(bool rowsChanged, bool follows = true);
    void ScrollToEnd();

    /// Puts the view where the layout has it, then glides to the end.
    void OpenAtEnd();

    /// Lays out and measures the rows built since the view last measured them, as the window closes: a glide
    /// builds rows up to its last frame, which the next open would otherwise measure in its first.
    void MeasureRows();

private:
    static constexpr float kEndSpring = 8;
    /// How far beyond the clip, in views, a bare row is built: beyond where the view wakes rows (a quarter),
    /// so that fewer are left to the glide's last frames, whose building the next open's uploads would feel.
    static constexpr float kBuildAhead = 0.5F;

    /// Builds the bare rows within reach of the clip, or every one without a clip.
    void BuildRowsNear(const std::optional<Rect>& clip);

    Ref<ChatTable> chatTable;

    /// The keys of rows added bare, until each is built whole or removed: the rows near the view are looked
    /// for among them alone, not among every row at each step of a glide.
    std::vector<std::string> bareKeys;

    /// Where the view last came to rest, 1 at the end: a new line measured now would move it off the end.
    float restingAmount = 0;
};

/// Rows sort by name: a message's time, oldest first.
std::string ChatRowName(std::uint32_t time);

/// Newest first.
std::string SystemRowName(std::uint32_t timeStamp);

}  // namespace wm
