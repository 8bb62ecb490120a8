/*
 * Reads a pugixml node without changing it. Attribute values and inner text are copied into
 * strings of their own and so outlive the document, while returned elements still point into it.
 * On an empty element the lookups find nothing: no attribute, empty text, an empty child, an empty
 * list.
 */
#include "engine/serial/XmlElement.h"

namespace engine {
namespace {
// Walks the element's tree in document order without recursing, so no nesting can exhaust the stack.
void AppendText(pugi::xml_node top, std::string& out) {
    pugi::xml_node c = top.first_child();
    while (c) {
        if (c.type() == pugi::node_pcdata || c.type() == pugi::node_cdata) out += c.value();
        if (c.type() == pugi::node_element && c.first_child()) {
            c = c.first_child();
            continue;
        }
        while (!c.next_sibling() && c.parent() != top) c = c.parent();
        // Null once the last child of `top` is done, which ends the loop.
        c = c.next_sibling();
    }
}
}  // namespace

std::optional<std::string> XmlElement::Attribute(std::string_view name) const {
    // pugixml wants a terminated string, which a string_view does not promise.
    pugi::xml_attribute a = node_.attribute(std::string(name).c_str());
    if (!a) return std::nullopt;
    return std::string(a.value());
}

std::string XmlElement::InnerText() const {
    std::string out;
    AppendText(node_, out);
    return out;
}

XmlElement XmlElement::Child(std::string_view name) const {
    return XmlElement(node_.child(std::string(name).c_str()));
}

std::vector<XmlElement> XmlElement::Children() const {
    std::vector<XmlElement> out;
    // Text between child elements is a node too, and is left out here.
    for (pugi::xml_node c : node_.children())
        if (c.type() == pugi::node_element) out.emplace_back(c);
    return out;
}

std::vector<XmlElement> XmlElement::Children(std::string_view name) const {
    std::vector<XmlElement> out;
    std::string n(name);
    for (pugi::xml_node c : node_.children(n.c_str())) out.emplace_back(c);
    return out;
}

}  // namespace engine
