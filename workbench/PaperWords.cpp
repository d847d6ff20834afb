#include "workbench/PaperWords.h"

namespace brevanta {

std::string PdfWriteFailure(std::string_view path, std::string_view reason)
{
    return "Cannot write the PDF to " + std::string(path) + ": " + std::string(reason);
}

std::string ReplaceFileQuestion(std::string_view fileName)
{
    return std::string(fileName) + " already exists.\nDo you want to replace it?";
}

std::string PagesWords(int pages)
{
    return pages == 1 ? std::string("1 page") : std::to_string(pages) + " pages";
}

} // namespace brevanta
