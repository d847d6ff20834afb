/*
 * Checks the Markup helpers: HtmlEscaped and XmlEscaped for text set inside markup, and XmlCData
 * for wrapping raw text in a section. The two escapers differ only in how they write the single
 * quote. The CDATA test reads the output back with a small joiner of successive sections, so any
 * text, even one holding ']]>', must come back byte for byte.
 */
#include "workbench/Markup.h"

#include <gtest/gtest.h>

using namespace brevanta;

namespace {

struct Escaping {
    std::string text;
    std::string html;
    std::string xml;
};

// The characters each format reads specially, and text that must pass as it
// is: UTF-8, braces, a reference already written out.
TEST(MarkupTest, EachFormatEscapesItsOwnCharacters)
{
    // '&amp;' becomes '&amp;amp;': the '&' of a reference already written out is escaped like any
    // other.
    const Escaping cases[] = {
        {"", "", ""},
        {"plain 7b", "plain 7b", "plain 7b"},
        {"<b>&</b>", "&lt;b&gt;&amp;&lt;/b&gt;", "&lt;b&gt;&amp;&lt;/b&gt;"},
        {"\"x\" 'y'", "&quot;x&quot; &#39;y&#39;", "&quot;x&quot; &apos;y&apos;"},
        {"&amp;", "&amp;amp;", "&amp;amp;"},
        {"Übung {1:NUMERICAL:=1} \u2212", "Übung {1:NUMERICAL:=1} \u2212", "Übung {1:NUMERICAL:=1} \u2212"},
    };
    for (const Escaping& c : cases) {
        EXPECT_EQ(HtmlEscaped(c.text), c.html) << c.text;
        EXPECT_EQ(XmlEscaped(c.text), c.xml) << c.text;
    }
}

// What a parser makes of CDATA sections: their contents joined.
std::string CDataContents(std::string_view xml)
{
    constexpr std::string_view kOpen = "<![CDATA[";
    std::string text;
    while (!xml.empty()) {
        // Each section must start right where the previous one ended, so any text between sections
        // fails this check.
        EXPECT_TRUE(xml.starts_with(kOpen)) << xml;
        xml.remove_prefix(kOpen.size());
        const std::size_t end = xml.find("]]>");
        EXPECT_NE(end, std::string_view::npos);
        text += xml.substr(0, end);
        // Skipping the three bytes of ']]>' leaves the view at the next section, or empty.
        xml.remove_prefix(end + 3);
    }
    return text;
}

TEST(MarkupTest, CDataHoldsAnyTextEvenItsOwnEnd)
{
    EXPECT_EQ(XmlCData("A & B <c>"), "<![CDATA[A & B <c>]]>");
    EXPECT_EQ(XmlCData(""), "<![CDATA[]]>");
    // A ']]>' cannot stand inside one section, so XmlCData must split such texts. Joining the
    // sections back proves the split neither loses nor adds a byte.
    for (const std::string text : {"]]>", "a]]>b]]>c", "]]]]>>", "x]]", "]]>]]>", "&#60; ]] > ]>"}) {
        const std::string xml = XmlCData(text);
        EXPECT_EQ(CDataContents(xml), text) << xml;
    }
}

} // namespace
