#pragma once

#include <string>
#include <string_view>

namespace brevanta {

// Text written into the markup of a file the program makes: one escaper per
// format, so that every file of a format escapes alike.

// Text in HTML, as an element's text or an attribute's value in double or
// single quotes: & < > " and ' as references, everything else as it is.
std::string HtmlEscaped(std::string_view text);

// Text in XML, as an element's text or an attribute's value: the same five
// characters as XML's own entities (&amp; &lt; &gt; &quot; &apos;).
std::string XmlEscaped(std::string_view text);

// Text in XML as one CDATA section, which a parser hands on whole, without
// the pieces that every reference would split it into. A "]]>" in the text,
// which would end the section, goes over two sections.
std::string XmlCData(std::string_view text);

} // namespace brevanta
