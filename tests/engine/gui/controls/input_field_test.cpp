/*
 * Checks text entry in two ways: the first test hands strings straight to an editor, while the
 * others type, press keys and tap on fields built from markup. They read both a field's value and
 * the text its label prints, which differ for a placeholder, a password or a long line. Taps, Tab
 * and hiding the form move or end the focus that decides where typed text goes.
 */
#include "engine/gui/controls/input_field.h"

#include "engine/gui/label.h"
#include "engine/platform/clipboard.h"
#include "support/harness.h"

namespace wm {
namespace {

TEST(TextEditor, KeepsWhatItsRulesAllow) {
    const struct {
        Validation validation;
        // Counts the characters kept, neither bytes nor refused ones, and 0 sets no limit: "小火龙"
        // is nine bytes yet fits in 3, and "-1a2.34" as Digits skips "-", "a" and "." and ends at
        // the third digit.
        int limit;
        const char* typed;
        const char* kept;
    } cases[] = {
        {Validation::None, 3, "小火龙ab", "小火龙"},
        {Validation::None, 0, "a\r\n\tb\xFF c", "ab c"},
        {Validation::None, 0, "hi \U0001F600", "hi \U0001F600"},
        {Validation::Digits, 3, "-1a2.34", "123"},
        {Validation::Integer, 0, "--4-2", "-42"},
        {Validation::Alphanumeric, 0, "a_B é9", "aB9"},
        {Validation::Ascii, 0, "me @x.é", "me@x."},
    };
    for (const auto& one : cases) {
        TextEditor editor;
        editor.validation = one.validation;
        editor.limit = one.limit;
        editor.Insert(one.typed);
        EXPECT_EQ(editor.Text(), one.kept);
    }
}

class InputFieldTest : public test::GuiTest {
protected:
    Handle<Node> form = Build(R"(<Column name="Form" gap="20">
        <Input name="User" size="300 60" placeholder="Your name"><Label name="Label"/></Input>
        <Input name="Hidden" size="300 60" active="false"><Label name="Label"/></Input>
        <Input name="Secret" size="300 60" password="true" limit="6"><Label name="Label"/></Input></Column>)");
    // Stays below `form`: members are initialised in the order they are declared, and this looks
    // into the layout built there.
    Handle<InputField> user = Get<InputField>("User");
    Handle<InputField> secret = Get<InputField>("Secret");
};

TEST_F(InputFieldTest, EditsAtTheCaretAndShowsTagsAsTyped) {
    EXPECT_EQ(TextOf("User"), "Your name");
    Type("User", "a龙cd");
    // The caret steps back over d, then the selection takes in c and 龙, so the cut leaves "ad"
    // with the caret in between.
    PressKey(Key::Left);
    PressKey(Key::Left, false, true);
    PressKey(Key::Left, false, true);
    PressKey(Key::X, true);
    EXPECT_EQ(Clipboard::Text(), "龙c");
    PressKey(Key::Home);
    // At the start Backspace finds nothing to remove; Delete then takes the a, so the paste lands
    // before d.
    PressKey(Key::Backspace);
    PressKey(Key::Delete);
    PressKey(Key::V, true);
    TypeText("[FF0000]");
    EXPECT_EQ(TextOf("User"), "龙c[FF0000]d");

    Drag("User", {-300, 0});
    TapAt({900, 0});
    TypeText("lost");
    EXPECT_EQ(user->Value(), "龙c[FF0000]d");
    EXPECT_FALSE(Input::IsTextEntryActive());
}

TEST_F(InputFieldTest, TabMovesOnAndAPasswordStaysHidden) {
    int submits = 0;
    secret->onSubmit.Add(nullptr, [&] { ++submits; });
    Clipboard::SetText("before");
    Tap("User");
    // Passes over the inactive Hidden field, so Secret gets the text.
    PressKey(Key::Tab);
    EXPECT_TRUE(Input::IsTextEntryActive());
    TypeText("swordfish");
    PressKey(Key::A, true);
    PressKey(Key::C, true);
    PressKey(Key::Return);
    EXPECT_EQ(secret->Value(), "swordf");
    EXPECT_EQ(TextOf("Secret"), "••••••");
    EXPECT_EQ(Clipboard::Text(), "before");
    EXPECT_EQ(submits, 1);
}

TEST_F(InputFieldTest, ALongLineFollowsTheCaret) {
    Type("User", "The quick brown fox jumps over the lazy dog");
    EXPECT_TRUE(TextOf("User").ends_with("lazy dog"));
    PressKey(Key::Home);
    EXPECT_TRUE(TextOf("User").starts_with("The quick"));
    EXPECT_FALSE(user->GetLabel()->IsCutOff());
}

TEST_F(InputFieldTest, ALongTextScrollsByLinesAtItsOwnSize) {
    Build(
        R"(<Input name="Note" size="300 100" multiline="true"><Label name="Label" fontSize="30"/></Input>)");
    const Handle<Label> label = Get<InputField>("Note")->GetLabel();
    Type("Note", "First line");
    const float pitch = label->LinePitch();
    for (const char* line : {"Second line", "Third line", "Fourth line", "Last words"}) {
        PressKey(Key::Return);
        TypeText(line);
    }
    EXPECT_EQ(label->LinePitch(), pitch) << "the text never shrinks";
    EXPECT_TRUE(TextOf("Note").ends_with("Last words"));
    EXPECT_FALSE(TextOf("Note").starts_with("First"));
    EXPECT_LE(label->PrintedSize().y, 100);
    // Goes to the start of the whole text, not of the last line.
    PressKey(Key::Home);
    EXPECT_TRUE(TextOf("Note").starts_with("First line"));
    TypeText("A ");
    EXPECT_TRUE(TextOf("Note").starts_with("A First line"));
}

TEST_F(InputFieldTest, HasTheKeyboardOnlyWhileShown) {
    form->SetActive(false);
    // Focus asked for while hidden takes hold once the form is shown.
    user->SetFocused(true);
    EXPECT_FALSE(Input::IsTextEntryActive());
    form->SetActive(true);
    Step();
    TypeText("hi");
    form->SetActive(false);
    EXPECT_EQ(user->Value(), "hi");
    EXPECT_FALSE(Input::IsTextEntryActive());
}

}  // namespace
}  // namespace wm
