/*
 * Parses short XML texts held in the test and checks what the element tree gives back, then checks
 * that malformed text yields no document but does yield an error message.
 */
#include "engine/serial/XmlDocument.h"

#include <gtest/gtest.h>

namespace {

TEST(XmlDocument, ElementsAttributesAndText) {
    auto doc = engine::XmlDocument::Parse(R"(<?xml version="1.0" encoding="utf-8"?>
<texts language="Español">
  <text code="menu_play">Jugar <b>ya</b></text>
  <text code="menu_quit"><![CDATA[Salir & volver]]></text>
  <note>ignored</note>
  <text code="empty"/>
</texts>)");
    ASSERT_TRUE(doc);
    engine::XmlElement root = doc->Root();
    EXPECT_EQ(root.name(), "texts");
    EXPECT_EQ(root.Attribute("language"), "Español");
    EXPECT_FALSE(root.Attribute("missing"));
    auto texts = root.Children("text");
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(texts[0].Attribute("code"), "menu_play");
    EXPECT_EQ(texts[0].InnerText(), "Jugar ya");
    EXPECT_EQ(texts[1].InnerText(), "Salir & volver");
    EXPECT_EQ(texts[2].InnerText(), "");
    // Only elements count: three <text> and one <note>, not the line breaks between them.
    EXPECT_EQ(root.Children().size(), 4u);
    EXPECT_EQ(root.Child("note").InnerText(), "ignored");
    // A missing child is an element that tests false yet can still be asked for its children, so
    // lookups can be chained.
    EXPECT_FALSE(root.Child("nothing"));
    EXPECT_TRUE(root.Child("nothing").Children().empty());
}

TEST(XmlDocument, BadTextIsNone) {
    for (const char* text : {"", "not xml", "<a><b></a>", "<a attr=\"x></a>"}) {
        SCOPED_TRACE(text);
        std::string error;
        EXPECT_FALSE(engine::XmlDocument::Parse(text, &error));
        EXPECT_FALSE(error.empty());
    }
}

}  // namespace
