/*
 * Builds what the program says about written files and pages by looking up translated templates
 * with Tr or TrN and filling their %n places with Format.
 */
#include "workbench/PaperWords.h"

#include "workbench/CharacterNames.h"

namespace brevanta {

std::string PdfWriteFailure(std::string_view path, std::string_view reason)
{
    return Format(Tr("Cannot write the PDF to %1: %2"), path, reason);
}

std::string NulInNameReason()
{
    // TRANSLATORS: %1 names the character, "a control character (U+0000)".
    return Format(Tr("the name holds %1, which no file name can hold"), InvisibleName(0));
}

std::string ReplaceFileQuestion(std::string_view fileName)
{
    return Format(Tr("%1 already exists.\nDo you want to replace it?"), fileName);
}

std::string PagesWords(int pages)
{
    // TrN picks the singular or plural form from the count.
    return Format(TrN("%1 page", "%1 pages", static_cast<std::uint64_t>(pages)), pages);
}

} // namespace brevanta
