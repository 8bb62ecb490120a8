#pragma once
// One element of a parsed XML document: its name, attributes, inner text and child elements. Borrowed from
// the `XmlDocument` that parsed it and valid while that document lives.

#include <optional>
#include <pugixml.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class XmlElement {
public:
    XmlElement() = default;
    explicit XmlElement(pugi::xml_node node) : node_(node) {}

    explicit operator bool() const { return static_cast<bool>(node_); }
    std::string name() const { return node_.name(); }
    // The attribute's value, or none when the element has no such attribute.
    std::optional<std::string> Attribute(std::string_view name) const;
    // The text inside the element, its child elements' texts included, in document order.
    std::string InnerText() const;
    // The first child element with this name; an empty element when there is none.
    XmlElement Child(std::string_view name) const;
    // Child elements in document order, all of them or those with this name.
    std::vector<XmlElement> Children() const;
    std::vector<XmlElement> Children(std::string_view name) const;

private:
    pugi::xml_node node_;
};

}  // namespace engine
