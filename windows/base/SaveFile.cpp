#include "windows/base/SaveFile.h"

#include "workbench/Exceptions.h"

#include <QSaveFile>

#include <cerrno>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace brevanta {

void SaveFileWhole(const QString& path, const QByteArray& bytes, const SaveFailureWords& words)
{
    const auto failure = [&](const QString& reason) {
        return Exception(words(path.toStdString(), reason.toStdString()));
    };
    // Unbuffered: Qt 6.4's QSaveFile renames into place even when the write
    // that empties its buffer as it closes fails. Thrown out of here, the
    // QSaveFile removes what it had written.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) throw failure(file.errorString());
    for (qint64 done = 0; done < bytes.size();) {
        // A write cut short by a full disk is followed by one that fails and
        // says why.
        const qint64 written = file.write(bytes.constData() + done, bytes.size() - done);
        if (written <= 0) throw failure(file.errorString());
        done += written;
    }
#ifdef Q_OS_UNIX
    // An I/O error, or a quota on a network disk, may show only once the data
    // goes to the disk. QSaveFile syncs as it commits, but does not look at
    // the answer; here the old file still stands.
    if (::fsync(file.handle()) != 0) throw failure(qt_error_string(errno));
#endif
    if (!file.commit()) throw failure(file.errorString());
}

} // namespace brevanta
