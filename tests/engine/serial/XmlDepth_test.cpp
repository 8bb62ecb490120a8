// XML from outside nested deeper than any table of ours is refused when it is parsed, and gathering an
// element's text never recurses, so no nesting can exhaust the stack.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "engine/serial/XmlDocument.h"
#include "tests/support/TestSupport.h"

using engine::XmlDocument;

namespace {

// <r><s name="a"> then `depth` nested <b> elements around "x".
std::string Nested(int depth) {
    std::string open, close;
    for (int i = 0; i < depth; ++i) open += "<b>", close += "</b>";
    return R"(<r><s name="a">)" + open + "x" + close + "</s></r>";
}

TEST(XmlDepth, DocumentsDeeperThanTheLimitAreRefused) {
    struct Case {
        const char* what;
        std::string text;
        bool parsed;
    } cases[] = {
        // The levels below the top element count: <s>, the <b>s and the text.
        {"at the limit", Nested(XmlDocument::kMaxDepth - 2), true},
        {"one past it", Nested(XmlDocument::kMaxDepth - 1), false},
        {"wide but shallow", "<r>" + std::string(20000, 'x') + std::string(3000, ' ') + "<a/><a/><a/></r>", true},
        // The file found starts with one byte that chose the table's form for the fuzzer; the XML follows.
        {"the file found", testing_support::ReadHostileInput("05_language_xml_deep_nesting.bin").substr(1), false},
    };
    for (auto& c : cases) {
        std::string error;
        auto doc = XmlDocument::Parse(c.text, &error);
        EXPECT_EQ(doc.has_value(), c.parsed) << c.what;
        EXPECT_EQ(error.find("nest deeper") != std::string::npos, !c.parsed) << c.what << ": " << error;
    }
}

TEST(XmlDepth, InnerTextGathersEveryLevelInDocumentOrder) {
    struct Case {
        std::string text, inner;
    } cases[] = {
        {R"(<r><s>a<b>b<c>c</c>d</b>e<![CDATA[f]]><g/>h</s></r>)", "abcdefh"},
        {R"(<r><s><b><c><d>deep</d></c></b><e>next</e></s></r>)", "deepnext"},
        {R"(<r><s/></r>)", ""},
        {Nested(XmlDocument::kMaxDepth - 2), "x"},
    };
    for (auto& c : cases) {
        auto doc = XmlDocument::Parse(c.text);
        ASSERT_TRUE(doc) << c.text.substr(0, 60);
        EXPECT_EQ(doc->Root().Child("s").InnerText(), c.inner) << c.text.substr(0, 60);
    }
}

}  // namespace
