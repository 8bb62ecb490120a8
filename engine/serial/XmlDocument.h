#pragma once
// A parsed XML text (the language tables come as XML): load from text, then walk elements from the root.

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/serial/XmlElement.h"

namespace engine {

class XmlDocument {
public:
    // Deepest element nesting accepted: tables are a few levels deep, and a file from outside nested
    // without end would make every walk over its elements run away.
    static constexpr int kMaxDepth = 256;

    // The parsed document, or none (with the reason in `error`) when the text is not well-formed XML or its
    // elements nest deeper than kMaxDepth.
    static std::optional<XmlDocument> Parse(std::string_view text, std::string* error = nullptr);

    // The document's top element.
    XmlElement Root() const;

private:
    XmlDocument() : doc_(std::make_unique<pugi::xml_document>()) {}
    std::unique_ptr<pugi::xml_document> doc_;
};

}  // namespace engine
