#include "workbench/Markup.h"

namespace brevanta {

namespace {

// The text with each character that `reference` names replaced by it.
template <typename Reference>
std::string Replaced(std::string_view text, Reference reference)
{
    std::string out;
    out.reserve(text.size());
    for (const char ch : text) {
        if (const char* replacement = reference(ch)) out += replacement;
        else out += ch;
    }
    return out;
}

const char* MarkupReference(char ch)
{
    switch (ch) {
    case '&':
        return "&amp;";
    case '<':
        return "&lt;";
    case '>':
        return "&gt;";
    case '"':
        return "&quot;";
    default:
        return nullptr;
    }
}

} // namespace

std::string HtmlEscaped(std::string_view text)
{
    // HTML 4 and XHTML 1.0 readers do not all know &apos;.
    return Replaced(text, [](char ch) { return ch == '\'' ? "&#39;" : MarkupReference(ch); });
}

std::string XmlEscaped(std::string_view text)
{
    return Replaced(text, [](char ch) { return ch == '\'' ? "&apos;" : MarkupReference(ch); });
}

std::string XmlCData(std::string_view text)
{
    constexpr std::string_view kEnd = "]]>";
    std::string out = "<![CDATA[";
    for (std::size_t end; (end = text.find(kEnd)) != std::string_view::npos;) {
        // "]]" closes this section, ">" opens the next.
        out += text.substr(0, end + 2);
        out += "]]><![CDATA[";
        text.remove_prefix(end + 2);
    }
    out += text;
    out += "]]>";
    return out;
}

} // namespace brevanta
