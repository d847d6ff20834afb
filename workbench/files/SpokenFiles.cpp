#include "workbench/files/SpokenFiles.h"

namespace brevanta {

std::string OpenedWords(std::string_view fileName)
{
    return "Opened " + std::string(fileName);
}

std::string SavedWords(std::string_view fileName)
{
    return "Saved " + std::string(fileName);
}

std::string OpenFailure(std::string_view path, std::string_view reason)
{
    return "Cannot open " + std::string(path) + ": " + std::string(reason);
}

std::string SaveFailure(std::string_view path, std::string_view reason)
{
    return "Cannot save to " + std::string(path) + ": " + std::string(reason);
}

std::string TooLargeReason(std::string_view size, std::size_t limit)
{
    return "it is " + std::string(size) + " bytes long, and a Brevanta file is at most " + std::to_string(limit) +
           " bytes";
}

std::string ReplaceWorkFileQuestion(std::string_view fileName)
{
    return std::string(fileName) + " already exists.\nDo you want to replace it?";
}

std::string UnsavedChangesQuestion(std::string_view fileName)
{
    return "The matrices have changed since " + std::string(fileName) +
           " was last opened or saved.\nDo you want to save the changes?";
}

std::string RecentFileCaption(int number, std::string_view fileName, std::string_view folder)
{
    return std::to_string(number) + " " + std::string(fileName) + " (" + std::string(folder) + ")";
}

} // namespace brevanta
