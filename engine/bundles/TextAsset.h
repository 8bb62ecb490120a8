#pragma once
// A text file from a bundle (language tables, configuration texts), kept as its bytes.

#include <string>
#include <string_view>

#include "engine/core/Object.h"

namespace engine {

class TextAsset : public Object {
public:
    static constexpr std::string_view kAssetClass = "TextAsset";
    TextAsset(std::string name, std::string text) : Object(std::move(name)), text_(std::move(text)) {}
    const std::string& text() const { return text_; }
    const std::string& bytes() const { return text_; }

private:
    std::string text_;
};

}  // namespace engine
