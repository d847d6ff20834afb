#pragma once

#include <QByteArray>
#include <QString>

#include <functional>
#include <string>

namespace brevanta {

// Says in a sentence for the user that `path` could not be written, and
// the system's reason.
using SaveFailureWords = std::function<std::string(const std::string& path, const std::string& reason)>;

// Writes `bytes` as the file at `path`, whole or not at all: beside it
// first, and in its place only once every byte has reached the disk, so
// that a failure never leaves half a file where a good one was. Only a
// regular file is replaced (through a symbolic link, the file it leads
// to); anything else of that name is refused before a byte is written. A
// failure throws brevanta::Exception with the sentence `words` makes of it;
// the old file then stays as it was and nothing is left beside it.
void SaveFileWhole(const QString& path, const QByteArray& bytes, const SaveFailureWords& words);

} // namespace brevanta
