/*
 * Parses XML text with pugixml and hands out its top element. Parse fills a document, then refuses
 * it when the text is malformed, nested too deeply or without an element, and each refusal writes
 * its reason to `error` if one is given. Root wraps the element whose presence Parse has already
 * checked.
 */
#include "engine/serial/XmlDocument.h"

#include <algorithm>

namespace engine {
namespace {

// The deepest element nesting under `root`, counted without recursing; counting stops past `limit`.
int Depth(pugi::xml_node root, int limit) {
    // Children of `root` count as depth 0 and text nodes count as a level, so an element a holding
    // b holding text gives 2.
    int depth = 0, deepest = 0;
    pugi::xml_node n = root.first_child();
    while (n && deepest <= limit) {
        if (n.first_child()) {
            n = n.first_child();
            deepest = std::max(deepest, ++depth);
            continue;
        }
        // Climbs out of finished parents to the next sibling; reaching `root` ends the walk.
        while (n && !n.next_sibling() && n != root) {
            n = n.parent();
            --depth;
        }
        if (!n || n == root) break;
        n = n.next_sibling();
    }
    return deepest;
}

}  // namespace

std::optional<XmlDocument> XmlDocument::Parse(std::string_view text, std::string* error) {
    XmlDocument d;
    pugi::xml_parse_result r =
        d.doc_->load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8);
    if (!r) {
        if (error) *error = std::string(r.description()) + " at offset " + std::to_string(r.offset);
        return std::nullopt;
    }
    if (Depth(*d.doc_, kMaxDepth) > kMaxDepth) {
        if (error) *error = "elements nest deeper than " + std::to_string(kMaxDepth) + " levels";
        return std::nullopt;
    }
    if (!d.doc_->document_element()) {
        if (error) *error = "no root element";
        return std::nullopt;
    }
    return d;
}

XmlElement XmlDocument::Root() const {
    return XmlElement(doc_->document_element());
}

}  // namespace engine
