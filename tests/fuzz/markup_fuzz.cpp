// The input is one byte that chooses how the label overflows, and then a text such as a player or server
// sends. The label shapes it and breaks it into lines; an editor takes it as typed, within a limit.
#include "engine/gui/controls/text_editor.h"
#include "engine/gui/label.h"
#include "engine/gui/text/markup.h"
#include "engine/gui/ui_root.h"
#include "engine/scene/scene_loop.h"
#include "fuzz/fuzz_target.h"

namespace wm {
namespace {

Handle<Label> MakeLabel() {
    fuzz::UsePackedContent();
    const Handle<Label> label = Node::Create("Label", UIRoot::Create("Root")->GetNode())->Add<Label>();
    label->SetSize({300, 100});
    return label;
}

void ShowText(std::string_view input) {
    static const Handle<Label> label = MakeLabel();
    label->SetOverflow(
        static_cast<Overflow>(fuzz::TakeChoice(input, EnumTableOf<Overflow>().Entries().size())));
    label->SetText(Format(input, 12, "text", 0.5F));
    label->LinkAt({});
    label->CaretPosition(label->CaretIndexAt({}));
    SceneLoop::RunFrame(0.1);

    TextEditor editor;
    editor.limit = static_cast<int>(input.size() / 2) + 1;
    editor.Insert(input);
    fuzz::Require(editor.Length() <= editor.limit);
    editor.MoveCaret(editor.PreviousCluster(editor.Length()));
    editor.Erase(1);
    editor.Erase(-1);

    const StyledText escaped = Markup::Parse(Markup::Escape(input));
    for (const StyledCharacter& character : escaped.characters) {
        fuzz::Require(!character.color && character.link < 0);
    }
}

}  // namespace
}  // namespace wm

WM_FUZZ_TARGET(wm::ShowText)
