#include "engine/serial/XmlDocument.h"

namespace engine {

std::optional<XmlDocument> XmlDocument::Parse(std::string_view text, std::string* error) {
    XmlDocument d;
    pugi::xml_parse_result r =
        d.doc_->load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8);
    if (!r) {
        if (error) *error = std::string(r.description()) + " at offset " + std::to_string(r.offset);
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
