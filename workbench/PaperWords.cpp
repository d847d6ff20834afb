#include "workbench/PaperWords.h"

namespace brevanta {

std::string PdfWriteFailure(std::string_view path, std::string_view reason)
{
    return Format(Tr("Cannot write the PDF to %1: %2"), path, reason);
}

std::string ReplaceFileQuestion(std::string_view fileName)
{
    return Format(Tr("%1 already exists.\nDo you want to replace it?"), fileName);
}

std::string PagesWords(int pages)
{
    return Format(TrN("%1 page", "%1 pages", static_cast<std::uint64_t>(pages)), pages);
}

} // namespace brevanta
