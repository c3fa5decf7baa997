/*
 * Turns picture and sheet files into Drawings whose placeholders are filled, glyphs outlined and
 * ids made distinct. ReadDrawings gathers the shared templates, then gives each file its own copy
 * of that map to extend. Each drawing goes through ReadDrawing, which takes the plain-picture or
 * the sprite route; both check the measures with SetMeasures before SetPicture expands a scratch
 * copy and serialises it. The helpers throw std::invalid_argument without a place, and ReadDrawing
 * adds the file and line. Template nodes are handles into parsed documents, so those documents
 * must outlive the maps that hold them.
 */
#include "packer/sprites/drawing.h"

#include "engine/base/text.h"
#include "packer/files.h"
#include "packer/sprites/icon_font.h"
#include "packer/sprites/placeholders.h"
#include "packer/xml_source.h"

#include <fmt/format.h>

#include <algorithm>
#include <list>
#include <sstream>

namespace wm::pack {

namespace {

using Templates = std::map<std::string, pugi::xml_node>;

constexpr int kLongestSide = 4000;

// The text must hold exactly Count numbers: for two ints "10 20" passes, "10" fails on the second
// read, "10 20 5" leaves a surplus, and "10.5 20" fails because the first read stops at the point.
template <typename Number, size_t Count>
std::array<Number, Count> ParseNumbers(const std::string& text, std::string_view what) {
    std::array<Number, Count> numbers{};
    std::istringstream stream(text);
    for (Number& number : numbers) {
        stream >> number;
    }
    std::string surplus;
    // Reaching the end right after the last number sets only the end flag, so the stream still
    // counts as good here; the text is accepted when the further read finds nothing.
    if (!stream || stream >> surplus) {
        throw std::invalid_argument(fmt::format("{} needs {} number(s), not \"{}\"", what, Count, text));
    }
    return numbers;
}

void SetMeasures(Drawing& drawing, const std::string& size, const std::string& border) {
    const auto [width, height] = ParseNumbers<int, 2>(size, "size");
    if (std::min(width, height) < 1 || std::max(width, height) > kLongestSide) {
        throw std::invalid_argument(fmt::format("a side must be 1 to {} pixels long", kLongestSide));
    }
    drawing.width = width;
    drawing.height = height;
    if (!border.empty()) {
        drawing.border = ParseNumbers<int, 4>(border, "border");
    }
    const auto [left, top, right, bottom] = drawing.border;
    // At least one pixel must remain between opposite margins: at a width of 40, a left of 20 and
    // a right of 19 pass, while 20 and 20 throw. Without a border the four zeros stay.
    if (std::ranges::min(drawing.border) < 0 || left + right >= width || top + bottom >= height) {
        throw std::invalid_argument("the border leaves no middle to stretch");
    }
}

// Needs the attributes already filled, since they may have held placeholders. They stay on the
// element beside the new "d".
void TurnGlyphIntoPath(pugi::xml_node glyph) {
    const auto [x, y] = ParseNumbers<float, 2>(glyph.attribute("at").value(), "a glyph's at");
    const auto [size] = ParseNumbers<float, 1>(glyph.attribute("size").value(), "a glyph's size");
    glyph.append_attribute("d") = IconOutline(glyph.attribute("name").value(), x, y, size).c_str();
    glyph.set_name("path");
}

// Drawings are rendered several to a document, so each gets ids of its own.
std::string Scoped(std::string_view attribute, std::string value, const std::string& scope) {
    constexpr std::string_view kLink = "url(#";
    if (attribute == "id") {
        // With the scope "s1-", the id "glow" becomes "s1-glow", and "#glow" and "url(#glow)"
        // change alike, so links still meet their targets. An href that does not start with #
        // points elsewhere and is left alone.
        value.insert(0, scope);
    } else if (attribute.ends_with("href") && value.starts_with('#')) {
        value.insert(1, scope);
    }
    // Searching on from one character past the link just changed keeps it from being found twice,
    // yet reaches every link in the value.
    for (size_t place = value.find(kLink); place != std::string::npos; place = value.find(kLink, place + 1)) {
        value.insert(place + kLink.size(), scope);
    }
    return value;
}

// Rewrites the tree in place, depth first. Placeholders are filled before Scoped sees the value,
// so an id or link built from a parameter is scoped whole, and a glyph is converted last, once its
// own attributes are final.
void Expand(pugi::xml_node node, const Parameters& parameters, const std::string& scope) {
    if (node.type() == pugi::node_pcdata) {
        node.set_value(FillPlaceholders(node.value(), parameters).c_str());
    }
    for (pugi::xml_attribute attribute : node.attributes()) {
        attribute = Scoped(attribute.name(), FillPlaceholders(attribute.value(), parameters), scope).c_str();
    }
    for (const pugi::xml_node child : node.children()) {
        Expand(child, parameters, scope);
    }
    if (std::string_view(node.name()) == "Glyph") {
        TurnGlyphIntoPath(node);
    }
}

void SetPicture(Drawing& drawing, pugi::xml_node svg, const Parameters& parameters) {
    // An XML id may not begin with a digit; the leading letter rules that out whatever the
    // fingerprint holds. The scope depends on the name alone, so it relies on CheckNamesDiffer to
    // keep drawings apart.
    Expand(svg, parameters, 's' + Fingerprint(drawing.name) + '-');
    std::ostringstream text;
    svg.print(text, "", pugi::format_raw);
    drawing.svg = text.str();
}

void FillFromPicture(Drawing& drawing, pugi::xml_node root) {
    // A missing width or height leaves too few numbers in the joined text, and a unit such as
    // "40px" stops the second read, so both are errors.
    SetMeasures(drawing,
                fmt::format("{} {}", root.attribute("width").value(), root.attribute("height").value()),
                root.attribute("data-border").value());
    pugi::xml_document copy;
    // The picture has no parameters, so any { in its text or attributes throws.
    SetPicture(drawing, copy.append_copy(root), {});
}

// An <Icon> without a shape uses "icon_tile". A sprite without a template yields a null node,
// which pugixml treats as having no attributes or children, so FillFromSprite needs no special
// case.
pugi::xml_node TemplateOf(pugi::xml_node sprite, const Templates& templates) {
    const bool isIcon = std::string_view(sprite.name()) == "Icon";
    const std::string name = isIcon ? std::string("icon_") + sprite.attribute("shape").as_string("tile")
                                    : sprite.attribute("template").value();
    if (name.empty()) {
        return {};
    }
    if (!templates.contains(name)) {
        throw std::invalid_argument(fmt::format("there is no template \"{}\"", name));
    }
    return templates.at(name);
}

// A sprite is its template, if it has one, with its own elements drawn on top.
void FillFromSprite(Drawing& drawing, pugi::xml_node sprite, const Templates& templates) {
    const pugi::xml_node base = TemplateOf(sprite, templates);
    Parameters parameters;
    pugi::xml_document copy;
    pugi::xml_node svg = copy.append_child("svg");
    // The order matters twice: the template's elements end up underneath, and the sprite's
    // attributes overwrite the template's of the same name. Copying keeps the shared template
    // unfilled for the next sprite.
    for (const pugi::xml_node layer : {base, sprite}) {
        for (const pugi::xml_attribute attribute : layer.attributes()) {
            parameters[attribute.name()] = attribute.value();
        }
        for (const pugi::xml_node child : layer.children()) {
            svg.append_copy(child);
        }
    }
    SetMeasures(drawing, parameters["size"], parameters["border"]);
    // The template's size sets the coordinate system and the final size sets the pixels: a
    // template of "64 64" used by a sprite of "128 128" is drawn at twice its scale, the sprite's
    // own elements included.
    const std::string canvas = base.attribute("size").as_string(parameters["size"].c_str());
    svg.append_attribute("viewBox") = ("0 0 " + canvas).c_str();
    svg.append_attribute("width") = drawing.width;
    svg.append_attribute("height") = drawing.height;
    SetPicture(drawing, svg, parameters);
}

void AddTemplates(const XmlSource& sheet, Templates& templates) {
    for (const pugi::xml_node element : sheet.Root().children("Template")) {
        // emplace keeps the earlier entry, so a sheet cannot replace a shared template by reusing
        // its name.
        if (!templates.emplace(element.attribute("name").value(), element).second) {
            throw sheet.Error(element, "another template has this name");
        }
    }
}

Drawing ReadDrawing(const XmlSource& source, pugi::xml_node element, const Templates& templates) {
    Drawing drawing;
    drawing.file = source.File();
    drawing.line = source.LineOf(element);
    const std::string_view kind = element.name();
    try {
        if (element == source.Root() && kind == "svg") {
            drawing.name = source.File().stem().string();
            FillFromPicture(drawing, element);
        } else if ((kind == "Sprite" || kind == "Icon") && element.attribute("name")) {
            drawing.name = element.attribute("name").value();
            FillFromSprite(drawing, element, templates);
        } else {
            throw std::invalid_argument("expected a <Sprite>, <Icon> or <Template> with a name");
        }
    } catch (const std::invalid_argument& error) {
        throw source.Error(element, error.what());
    }
    return drawing;
}

// The map is taken by value so that a sheet's own templates vanish with its document, and other
// sheets may reuse their names.
void ReadFile(const Path& file, Templates templates, std::vector<Drawing>& drawings) {
    const XmlSource source(file);
    if (std::string_view(source.Root().name()) != "Sprites") {
        drawings.push_back(ReadDrawing(source, source.Root(), templates));
        return;
    }
    // Collected before any sprite is read, so a sheet may define a template below its first use.
    AddTemplates(source, templates);
    for (const pugi::xml_node element : source.Root().children()) {
        if (std::string_view(element.name()) != "Template") {
            drawings.push_back(ReadDrawing(source, element, templates));
        }
    }
}

void CheckNamesDiffer(const std::vector<Drawing>& drawings) {
    std::map<std::string, const Drawing*> seen;
    for (const Drawing& drawing : drawings) {
        // For a name already seen, emplace returns the older entry, so a different pointer means a
        // clash. Case is ignored: "Hero" and "hero" collide.
        const Drawing* first = seen.emplace(ToLower(drawing.name), &drawing).first->second;
        if (first != &drawing) {
            throw SourceError(drawing.file, drawing.line,
                              fmt::format("the name \"{}\" is taken by {}:{}", drawing.name,
                                          first->file.string(), first->line));
        }
    }
}

}  // namespace

std::vector<Drawing> ReadDrawings(const std::vector<Path>& files, const std::vector<Path>& templateFiles) {
    // A list never moves its elements as it grows, so the template nodes stay valid until the last
    // drawing is serialised.
    std::list<XmlSource> libraries;
    Templates templates;
    for (const Path& file : templateFiles) {
        AddTemplates(libraries.emplace_back(file), templates);
    }
    std::vector<Drawing> drawings;
    for (const Path& file : files) {
        ReadFile(file, templates, drawings);
    }
    CheckNamesDiffer(drawings);
    return drawings;
}

}  // namespace wm::pack
