#include "engine/serial/XmlElement.h"

namespace engine {
namespace {
void AppendText(pugi::xml_node node, std::string& out) {
    for (pugi::xml_node c : node.children()) {
        if (c.type() == pugi::node_pcdata || c.type() == pugi::node_cdata)
            out += c.value();
        else if (c.type() == pugi::node_element)
            AppendText(c, out);
    }
}
}  // namespace

std::optional<std::string> XmlElement::Attribute(std::string_view name) const {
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
