/*
 * Turns a layout that uses styles into plain XML without them. Expander walks the input and writes
 * to an output document, and for an ordinary element it asks StyledElement to merge the attributes
 * of its styles with its own. The children of the styles are written first, with the element's
 * children put in at the slot. A Scope goes down with the recursion and carries the values for
 * "$(...)" and the content for the slot. The nodes point into their parsed documents, which must
 * therefore outlive the expansion.
 */
#include "engine/scene/style_sheet.h"

#include <list>
#include <sstream>

#include "engine/base/format.h"
#include "engine/base/ordered_map.h"
#include "engine/base/text.h"
#include "engine/scene/xml_source_internal.h"

namespace wm {
namespace {

constexpr int kDeepestExpansion = 64;
constexpr int kMostRepeats = 1000;

using Styles = OrderedMap<std::string, pugi::xml_node>;
using Values = OrderedMap<std::string, std::string>;

// What "$(name)" and <Slot/> mean at one place.
struct Scope {
    Values values;
    // The element whose children go into the slot.
    pugi::xml_node slotContent;
    // Where that element was written: its children take their values from there, not from the
    // style.
    const Scope* slotScope = nullptr;
    // Shared through a pointer, so that the copy of a scope that Repeat makes still marks the same
    // slot as filled.
    bool* slotFilled = nullptr;
};

bool Is(pugi::xml_node element, std::string_view kind) {
    return element.name() == kind;
}

void Define(Styles& styles, pugi::xml_node root) {
    for (const pugi::xml_node style : root.children("Style")) {
        if (!styles.TryAdd(style.attribute("name").value(), style)) {
            ThrowAt(style, Format("The style \"{0}\" is defined twice", style.attribute("name").value()));
        }
    }
}

// A number stands for itself, a name for its whole value, and a name with a suffix for one part of
// it. With size="4 7 2", "size.y" finds y at index 1 and gives "7".
std::string Operand(const std::string& word, const Values& values) {
    if (TryParse<float>(word)) {
        return word;
    }
    const std::size_t dot = word.find('.');
    const std::string* value = values.Find(word.substr(0, dot));
    if (!value) {
        throw Error(Format("Nothing is called \"{0}\" here", word));
    }
    if (dot == std::string::npos) {
        return *value;
    }
    return SplitNonEmpty(*value)[static_cast<int>(std::string_view("xyzw").find(word.substr(dot + 1)))];
}

float Calculate(float left, const std::string& sign, float right) {
    if (sign == "+") {
        return left + right;
    }
    if (sign == "-") {
        return left - right;
    }
    if (sign == "*") {
        return left * right;
    }
    if (sign == "/") {
        return left / right;
    }
    throw Error(Format("\"{0}\" is none of + - * /", sign));
}

// Works strictly from left to right without precedence: "2 + 3 * 4" gives 20. Signs need spaces
// around them, as the expression is split into words. A single word is returned as it is, so text
// that is no number can be passed on too.
std::string Evaluate(std::string_view expression, const Values& values) {
    const List<std::string> words = SplitNonEmpty(expression);
    std::string result = Operand(words[0], values);
    for (int index = 1; index < words.Count(); index += 2) {
        const float right = Parse<float>(Operand(words[index + 1], values));
        result = ToString(Calculate(Parse<float>(result), words[index], right));
    }
    return result;
}

// An expression ends at the first ")", so it cannot contain another. Inserted values go straight
// to the result and are not searched for "$(" again.
std::string Substitute(pugi::xml_node element, std::string_view text, const Values& values) {
    std::string result;
    for (std::size_t open = text.find("$("); open != text.npos; open = text.find("$(")) {
        const std::size_t close = text.find(')', open);
        if (close == text.npos) {
            ThrowAt(element, "\"$(\" is never closed");
        }
        const std::string_view expression = text.substr(open + 2, close - open - 2);
        try {
            result.append(text.substr(0, open)).append(Evaluate(expression, values));
        } catch (const Error& error) {
            ThrowAt(element, Format("$({0}): {1}", expression, error.what()));
        }
        text.remove_prefix(close + 1);
    }
    return result.append(text);
}

// Only an empty text and "false" count as unset, so "0" is set.
bool IsSet(const std::string& text) {
    return !text.empty() && text != "false";
}

// One use of an element with the styles it names, bases first.
class StyledElement {
public:
    StyledElement(pugi::xml_node element, const Values& own, const Styles& styles)
        : element(element), styles(styles), kind(element.name()) {
        // Styles named by `prefab` come before those named by `style`, which therefore override
        // them.
        AddStyles(own.Get("prefab") + " " + own.Get("style"), 0);
        for (const auto& [name, value] : own) {
            values.Set(name, value);
            // The element's own values were already substituted in the scope around it, so they
            // must not be substituted again below.
            inherited.Remove(name);
        }
        for (const char* directive : {"prefab", "style", "if", "unless"}) {
            values.Remove(directive);
        }
        for (const std::string& name : parameters) {
            if (!values.Contains(name)) {
                ThrowAt(element, Format("The attribute \"{0}\" is required", name));
            }
        }
        // Each result is stored at once, so a later value can build on it: after width="40",
        // "$(width / 2)" gives 20. Passing the style's node makes an error point to the style and
        // not to its user.
        for (const auto& [name, style] : inherited) {
            values.Set(name, Substitute(style, values.At(name), values));
        }
    }

    pugi::xml_node WriteTo(pugi::xml_node parent) const {
        pugi::xml_node written = parent.append_child(kind == "Use" ? "Node" : kind.c_str());
        for (const auto& [name, value] : values) {
            // Parameters exist only to be used in "$(...)" and would be unknown attributes to
            // whoever reads the output.
            if (!parameters.Contains(name)) {
                written.append_attribute(name.c_str()) = value.c_str();
            }
        }
        return written;
    }

    const List<pugi::xml_node>& AppliedStyles() const { return applied; }
    const Values& AllValues() const { return values; }

private:
    void AddStyles(std::string_view names, int depth) {
        for (const std::string& name : SplitNonEmpty(names)) {
            const pugi::xml_node style = styles.Get(name);
            // A style based on itself recurses until the depth passes the limit, so this one check
            // ends cycles as well.
            if (!style || depth > kDeepestExpansion) {
                ThrowAt(element, Format("The style \"{0}\" is unknown or based on itself", name));
            }
            AddStyles(style.attribute("base").value(), depth + 1);
            // A base shared by two styles is applied once, at its first place. If a and b are both
            // based on c, "a b" applies c, a, b, and c cannot overwrite what a has set.
            if (!applied.Contains(style)) {
                Apply(style);
            }
        }
    }

    void Apply(pugi::xml_node style) {
        applied.push_back(style);
        // Parameters come before attributes, so an attribute of the same style replaces a default
        // of the same name.
        for (const pugi::xml_node parameter : style.children("Param")) {
            const std::string name = parameter.attribute("name").value();
            parameters.push_back(name);
            // Tests that the attribute exists, so an empty default still makes the parameter
            // optional.
            if (const pugi::xml_attribute fallback = parameter.attribute("default")) {
                Inherit(name, fallback.value(), parameter);
            }
        }
        for (const pugi::xml_attribute attribute : style.attributes()) {
            const std::string name = attribute.name();
            // Only <Use> takes its kind from a style, and the last applied style that has `as`
            // decides. On other elements `as` is dropped.
            if (name == "as" && Is(element, "Use")) {
                kind = attribute.value();
            } else if (name != "name" && name != "base" && name != "as") {
                Inherit(name, attribute.value(), style);
            }
        }
    }

    void Inherit(const std::string& name, const char* value, pugi::xml_node from) {
        values.Set(name, value);
        inherited.Set(name, from);
    }

    pugi::xml_node element;
    const Styles& styles;
    std::string kind;
    List<pugi::xml_node> applied;
    Values values;
    List<std::string> parameters;
    // Values that come from a style and may still hold "$(...)", with where they stand.
    OrderedMap<std::string, pugi::xml_node> inherited;
};

class Expander {
public:
    explicit Expander(Styles styles) : styles(std::move(styles)) {}

    // The depth grows with each level of children, whether they come from the layout or from a
    // style. That stops a style whose content uses itself, but also limits plain nesting to the
    // same depth.
    void Expand(pugi::xml_node element, const Scope& scope, pugi::xml_node output, int depth) const {
        if (depth > kDeepestExpansion) {
            ThrowAt(element, "Styles are nested too deeply");
        }
        // Tested before the attributes are substituted, so those of an unwanted element may use
        // names that do not exist here.
        if (Is(element, "Style") || Is(element, "Param") || !IsWanted(element, scope)) {
            return;
        }
        Values own;
        for (const pugi::xml_attribute attribute : element.attributes()) {
            own.Set(attribute.name(), Substitute(element, attribute.value(), scope.values));
        }
        if (Is(element, "Slot")) {
            FillSlot(scope, output, depth);
        } else if (Is(element, "Repeat")) {
            Repeat(element, own, scope, output, depth);
        } else {
            ExpandStyled(element, own, scope, output, depth);
        }
    }

private:
    static bool IsWanted(pugi::xml_node element, const Scope& scope) {
        // A missing `if` counts as true and a missing `unless` as unset, so an element without
        // either is kept.
        return IsSet(Substitute(element, element.attribute("if").as_string("true"), scope.values)) &&
               !IsSet(Substitute(element, element.attribute("unless").value(), scope.values));
    }

    void ExpandChildren(pugi::xml_node element, const Scope& scope, pugi::xml_node output, int depth) const {
        for (const pugi::xml_node child : element.children()) {
            Expand(child, scope, output, depth + 1);
        }
    }

    void FillSlot(const Scope& scope, pugi::xml_node output, int depth) const {
        // Only the first slot reached takes the content. The mark is set before expanding, and
        // outside a styled element there is no slot scope, so <Slot/> writes nothing.
        if (scope.slotScope && !std::exchange(*scope.slotFilled, true)) {
            ExpandOwnChildren(scope, false, output, depth);
        }
    }

    // <With> and <At> adjust the element they stand in, so they never move into a slot.
    void ExpandOwnChildren(const Scope& scope, bool adjustments, pugi::xml_node output, int depth) const {
        for (const pugi::xml_node child : scope.slotContent.children()) {
            if ((Is(child, "With") || Is(child, "At")) == adjustments) {
                // Expanding in the outer scope also lets a style hand on its own content: a
                // <Slot/> among these children means the slot of the style they were written in.
                Expand(child, *scope.slotScope, output, depth + 1);
            }
        }
    }

    // The scope is taken by value, so "i" hides an outer repeat's index only within this one. A
    // count of 3 from 5 sets it to 5, 6 and 7, and a count of zero or less writes nothing.
    void Repeat(pugi::xml_node element, const Values& own, Scope scope, pugi::xml_node output,
                int depth) const {
        const auto count = TryParse<int>(own.Get("count"));
        const auto from = TryParse<int>(own.Get("from", "0"));
        if (!count || !from || *count > kMostRepeats) {
            ThrowAt(element, Format("A repeat needs a count of at most {0}", kMostRepeats));
        }
        for (int index = 0; index < *count; ++index) {
            scope.values.Set("i", ToString(*from + index));
            ExpandChildren(element, scope, output, depth);
        }
    }

    void ExpandStyled(pugi::xml_node element, const Values& own, const Scope& scope, pugi::xml_node output,
                      int depth) const {
        const StyledElement styled(element, own, styles);
        const pugi::xml_node written = styled.WriteTo(output);
        bool slotFilled = false;
        const Scope inner{styled.AllValues(), element, &scope, &slotFilled};
        for (const pugi::xml_node style : styled.AppliedStyles()) {
            ExpandChildren(style, inner, written, depth);
        }
        // Does nothing if a style had a slot. Otherwise the children follow those of the styles,
        // which is also how an element without styles gets its children.
        FillSlot(inner, written, depth);
        // Last, because the reader handles children in order: an <At> can then find the nodes that
        // the styles and the slot have added.
        ExpandOwnChildren(inner, true, written, depth);
    }

    Styles styles;
};

}  // namespace

struct StyleSheet::Definitions {
    // A list, since its documents stay in place as more are added and the styles hold nodes from
    // them.
    std::list<pugi::xml_document> documents;
    Styles styles;
};

StyleSheet::StyleSheet() : definitions(std::make_unique<Definitions>()) {}

// Defined here because the unique_ptr needs the complete Definitions to delete it.
StyleSheet::~StyleSheet() = default;

void StyleSheet::Add(const std::string& fileName, std::string_view xml) {
    pugi::xml_document& document = definitions->documents.emplace_back();
    ParseXml(document, fileName, xml);
    // All added sheets share one set of names, so a style defined in two of them throws.
    Define(definitions->styles, document.document_element());
}

std::string StyleSheet::Expand(const std::string& fileName, std::string_view xml) const {
    pugi::xml_document input;
    ParseXml(input, fileName, xml);

    // The layout's own styles hide shared ones of the same name.
    Styles styles;
    Define(styles, input.document_element());
    for (const auto& [name, style] : definitions->styles) {
        styles.TryAdd(name, style);
    }

    pugi::xml_document output;
    // The outermost scope has no values and no slot.
    Expander(std::move(styles)).Expand(input.document_element(), {}, output, 0);
    std::ostringstream text;
    output.save(text, "", pugi::format_raw | pugi::format_no_declaration);
    return std::move(text).str();
}

}  // namespace wm
