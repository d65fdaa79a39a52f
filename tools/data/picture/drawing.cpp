/*
 * Reads SVG text into a tree of Drawing values and writes pixels back out as SVG path data.
 * libxml2 does the parsing; its nodes are then copied recursively into strings that the tree owns,
 * so the document can be freed when ParseSvg returns. Bad input is thrown as a DataError that
 * carries its place.
 */
#include "tools/data/picture/drawing.h"

#include <libxml/parser.h>

#include <charconv>
#include <memory>

#include "tools/data/picture/paint.h"

namespace tessaral::tools {
namespace {

std::string TextOf(const xmlChar* text) { return text != nullptr ? std::string(text, text + xmlStrlen(text)) : ""; }

Drawing FromXml(const xmlNode& element, const std::string& file) {
    Drawing drawing{.tag = TextOf(element.name), .place = {file, static_cast<int>(xmlGetLineNo(&element))}};
    for (const xmlAttr* attribute = element.properties; attribute != nullptr; attribute = attribute->next) {
        drawing.attributes[TextOf(attribute->name)] = attribute->children ? TextOf(attribute->children->content) : "";
    }
    for (const xmlNode* child = element.children; child != nullptr; child = child->next) {
        if (child->type == XML_ELEMENT_NODE) drawing.children.push_back(FromXml(*child, file));
        // Each piece is trimmed before joining, so indentation between elements adds nothing, and
        // the texts on both sides of a child element join without a space.
        if (child->type == XML_TEXT_NODE) drawing.text += Trimmed(TextOf(child->content));
    }
    return drawing;
}

}  // namespace

// The view points into this Drawing or at the caller's default and must not outlive them. An
// attribute that is present but empty gives the empty text, not the default.
std::string_view Drawing::Attribute(std::string_view name, std::string_view otherwise) const {
    const auto found = attributes.find(name);
    return found != attributes.end() ? found->second : otherwise;
}

double Drawing::Number(std::string_view name, double otherwise) const {
    const std::string_view digits = Attribute(name);
    if (digits.empty()) return otherwise;
    double number = 0;
    // The whole text must be consumed: "12px" stops at the p and is an error.
    if (std::from_chars(digits.data(), digits.data() + digits.size(), number).ptr != digits.data() + digits.size()) {
        throw DataError(place, std::string(name) + " must be a plain number");
    }
    return number;
}

Drawing ParseSvg(std::string_view text, const std::string& file) {
    constexpr int kOptions = XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING | XML_PARSE_BIG_LINES;
    const std::unique_ptr<xmlDoc, decltype(&xmlFreeDoc)> document(
        xmlReadMemory(text.data(), static_cast<int>(text.size()), nullptr, "UTF-8", kOptions), xmlFreeDoc);
    if (!document) {
        const xmlError* error = xmlGetLastError();
        if (error == nullptr) throw DataError({file, 1}, "the file is empty");
        throw DataError({file, error->line}, std::string(Trimmed(error->message)));
    }
    return FromXml(*xmlDocGetRootElement(document.get()), file);
}

std::string PathOfPixels(const Image& image, ColourNumber colour) {
    std::string path;
    for (int y = 0; y < image.Height(); ++y) {
        for (int x = 0; x < image.Width(); ++x) {
            int run = 0;
            while (x + run < image.Width() && image.At(x + run, y) == colour) ++run;
            if (run == 0) continue;
            const std::string length = std::to_string(run);
            // A run of 3 from (2, 5) becomes M2 5h3v1h-3z, a closed box one pixel high.
            path += 'M' + std::to_string(x) + ' ' + std::to_string(y) + 'h' + length + "v1h-" + length + 'z';
            // Together with ++x this also skips the pixel that ended the run, which is known to
            // have another colour.
            x += run;
        }
    }
    return path;
}

}  // namespace tessaral::tools
