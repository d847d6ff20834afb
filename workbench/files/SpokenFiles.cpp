#include "workbench/files/SpokenFiles.h"

#include "workbench/ErrorReport.h"

namespace brevanta {

std::string OpenedWords(std::string_view fileName)
{
    // TRANSLATORS: %1 is the name of the file, "lesson.brevanta".
    return Format(Tr("Opened %1"), fileName);
}

std::string SavedWords(std::string_view fileName)
{
    // TRANSLATORS: %1 is the name of the file, "lesson.brevanta".
    return Format(Tr("Saved %1"), fileName);
}

std::string OpenFailure(std::string_view path, std::string_view reason)
{
    // TRANSLATORS: %1 is the file's path, %2 the reason, a sentence of its own
    // without a capital ("line 4: the file gives no version.").
    return Format(Tr("Cannot open %1: %2"), path, reason);
}

std::string SaveFailure(std::string_view path, std::string_view reason)
{
    // TRANSLATORS: %1 is the file's path, %2 the system's reason.
    return Format(Tr("Cannot save to %1: %2"), path, reason);
}

std::string TooLargeReason(std::uint64_t size, std::size_t limit)
{
    // TRANSLATORS: the largest size a Brevanta file may have, "1048576 bytes";
    // %1 of the sentence after this one.
    const std::string most = Format(TrN("%1 byte", "%1 bytes", limit), limit);
    // TRANSLATORS: why a file is not read: %1 is its size in bytes, %2 the
    // largest size, as in "1048576 bytes".
    return Format(TrN("it is %1 byte long, and a Brevanta file is at most %2",
                      "it is %1 bytes long, and a Brevanta file is at most %2", size),
                  size, most);
}

std::string ReplaceWorkFileQuestion(std::string_view fileName)
{
    return Format(Tr("%1 already exists.\nDo you want to replace it?"), fileName);
}

std::string UnsavedChangesQuestion(std::string_view fileName)
{
    return Format(Tr("The matrices have changed since %1 was last opened or saved.\nDo you want to save the changes?"),
                  fileName);
}

std::string ChangedElsewhereQuestion(std::string_view fileName)
{
    // TRANSLATORS: %1 is the name of the file, "lesson.brevanta".
    return Format(Tr("%1 has been changed by another program since it was last opened or saved.\nDo you want to "
                     "replace it with these matrices?"),
                  fileName);
}

std::string GoneFromRecentFiles(std::string_view failure)
{
    // TRANSLATORS: %1 is the message why the file could not be opened, with
    // its full stop ("Cannot open /home/ann/lesson.brevanta: No such file or
    // directory.").
    return Format(Tr("%1 It has been removed from the recent files."), ErrorReportText(failure));
}

std::string KeptWorkDropped(std::string_view reason)
{
    // TRANSLATORS: %1 is why the kept matrices cannot be read, a sentence
    // of its own without a capital ("line 4: the file gives no version.").
    return Format(Tr("The matrices kept from the last visit cannot be read and have been dropped: %1"), reason);
}

std::string WorkNotKept(std::string_view reason)
{
    // TRANSLATORS: %1 is the browser's reason, as it gives it
    // ("QuotaExceededError: The quota has been exceeded.").
    return Format(Tr("The matrices cannot be kept for the next visit: %1"), reason);
}

std::string UntitledWorkFileName()
{
    // TRANSLATORS: the name offered for work that has no file yet, before
    // its ".brevanta".
    return std::string(Tr("Matrices")) + "." + std::string(kWorkFileSuffix);
}

std::string RecentFileCaption(int number, std::string_view fileName, std::string_view folder)
{
    // TRANSLATORS: an entry of the recent files in the menu: its number, the
    // file's name and its folder, "2 lesson.brevanta (/home/ann/Documents)".
    return Format(Tr("%1 %2 (%3)"), number, fileName, folder);
}

} // namespace brevanta
