#pragma once
// Base64 text encoding of UTF-8 bytes, with the standard alphabet and padding.

#include <string>
#include <string_view>

class Base64 {
public:
    static std::string Return_Code(std::string_view text);
    // The decoded text, or the empty text when the input is not valid Base64.
    static std::string Return_Decode(std::string_view code);
};
