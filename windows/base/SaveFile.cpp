#include "windows/base/SaveFile.h"

#include "workbench/CharacterNames.h"
#include "workbench/Exceptions.h"
#include "workbench/PaperWords.h"

#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace brevanta {

void SaveFileWhole(const QString& path, const QByteArray& bytes, const SaveFailureWords& words)
{
    const auto failure = [&](const std::string& reason) { return Exception(words(path.toStdString(), reason)); };
    // The system takes a name to end at a NUL, and would write the file its
    // first part names. Such a name is shown with the NUL named.
    if (path.contains(QChar(0)))
        throw Exception(words(WithHiddenCharactersShown(path.toStdString()), NulInNameReason()));
    // Only a regular file is replaced. A named pipe, a device or a folder
    // would be put aside for a regular file by the rename that puts the new
    // file in its place. A symbolic link is followed, as QSaveFile follows
    // it: a link to a regular file stays, and the file it leads to takes the
    // new bytes; a link that leads nowhere makes the file it names.
    const QFileInfo existing(path);
    if (existing.exists() && !existing.isFile()) throw failure(std::string(Tr(kNotARegularFile)));
    // Unbuffered: Qt 6.4's QSaveFile renames into place even when the write
    // that empties its buffer as it closes fails. Thrown out of here, the
    // QSaveFile removes what it had written.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) throw failure(file.errorString().toStdString());
    for (qint64 done = 0; done < bytes.size();) {
        // A write cut short by a full disk is followed by one that fails and
        // says why.
        const qint64 written = file.write(bytes.constData() + done, bytes.size() - done);
        if (written <= 0) throw failure(file.errorString().toStdString());
        done += written;
    }
#ifdef Q_OS_UNIX
    // An I/O error, or a quota on a network disk, may show only once the data
    // goes to the disk. QSaveFile syncs as it commits, but does not look at
    // the answer; here the old file still stands.
    if (::fsync(file.handle()) != 0) throw failure(qt_error_string(errno).toStdString());
#endif
    if (!file.commit()) throw failure(file.errorString().toStdString());
}

} // namespace brevanta
