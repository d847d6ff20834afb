#pragma once

// Places where a save fails at the system's level, for the tests of every
// feature that writes files.

#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <cerrno>
#include <csignal>
#include <cstring>

#include <linux/capability.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/syscall.h>
#include <unistd.h>

inline QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline bool WriteAll(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.flush();
}

// While it stands, this process cannot write any file past `bytes`: a write
// that would is cut short there, and the next one fails with EFBIG, as on a
// disk that fills up at that byte.
class FileSizeLimit {
public:
    FileSizeLimit() = default;
    explicit FileSizeLimit(qint64 bytes) { Set(bytes); }
    ~FileSizeLimit() { Free(); }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

    bool Set(qint64 bytes)
    {
        // Past the limit the system raises a signal that ends the process
        // unless it is ignored; ignored, the write fails instead.
        std::signal(SIGXFSZ, SIG_IGN);
        if (!limited_ && ::getrlimit(RLIMIT_FSIZE, &saved_) != 0) return false;
        const rlimit limit{static_cast<rlim_t>(bytes), saved_.rlim_max};
        limited_ = ::setrlimit(RLIMIT_FSIZE, &limit) == 0;
        return limited_;
    }
    void Free()
    {
        if (limited_) ::setrlimit(RLIMIT_FSIZE, &saved_);
        limited_ = false;
    }
    static QString Reason() { return QString::fromLocal8Bit(std::strerror(EFBIG)); }

private:
    bool limited_ = false;
    rlimit saved_{};
};

// A folder on a disk that runs out of room. Where the test may mount one
// (as root, outside a container that forbids it) it is a 64 KB tmpfs, filled
// to 8 KB (or as much as asked) below full by Fill(); elsewhere Fill() keeps
// this process from writing any file past that size, which fails a write at the system's level
// just as a full disk does, only with another reason.
class NearlyFullDisk {
public:
    explicit NearlyFullDisk(const QString& folder) : folder_(folder)
    {
        QDir().mkpath(folder);
        mounted_ = ::mount("tmpfs", QFile::encodeName(folder).constData(), "tmpfs", MS_NOSUID | MS_NODEV, "size=64k")
            == 0;
        if (!mounted_) qInfo("no tmpfs (%s): a file size limit stands in for the full disk", std::strerror(errno));
    }
    ~NearlyFullDisk()
    {
        Free();
        if (mounted_) ::umount2(QFile::encodeName(folder_).constData(), MNT_DETACH);
        QDir(folder_).removeRecursively();
    }
    NearlyFullDisk(const NearlyFullDisk&) = delete;
    NearlyFullDisk& operator=(const NearlyFullDisk&) = delete;

    QString Path(const QString& name) const { return QDir(folder_).filePath(name); }

    // Leaves `kLeft` bytes (8 KB unless told) for whatever is written next.
    // On the disk the room comes in whole pages: what a write may still put
    // there is Room().
    bool Fill(qint64 kLeft = 8 * 1024)
    {
        if (mounted_) {
            const qint64 room = Room();
            QFile filler(Path(kFiller));
            return room > kLeft && filler.open(QIODevice::WriteOnly)
                && filler.write(QByteArray(room - kLeft, 'f')) == room - kLeft && filler.flush();
        }
        limit_ = kLeft;
        return limited_.Set(kLeft);
    }
    void Free() { limited_.Free(); }
    // The bytes a file written now can take before the disk is full.
    qint64 Room() const
    {
        if (!mounted_) return limit_;
        struct statvfs disk { };
        if (::statvfs(QFile::encodeName(folder_).constData(), &disk) != 0) return -1;
        return static_cast<qint64>(disk.f_bavail) * static_cast<qint64>(disk.f_frsize);
    }
    // What the system says when the disk is full.
    QString Reason() const
    {
        return mounted_ ? QString::fromLocal8Bit(std::strerror(ENOSPC)) : FileSizeLimit::Reason();
    }
    // The files in the folder but the filler.
    QStringList Files() const
    {
        QStringList files = QDir(folder_).entryList(QDir::Files | QDir::Hidden | QDir::System);
        files.removeAll(QLatin1String(kFiller));
        return files;
    }

private:
    static constexpr const char* kFiller = "filler";
    QString folder_;
    bool mounted_ = false;
    FileSizeLimit limited_;
    qint64 limit_ = -1;
};

// A folder no file can be written in: its permissions say so, and while it
// stands this thread gives up the power to override them, which root has.
class ReadOnlyFolder {
public:
    explicit ReadOnlyFolder(const QString& folder) : folder_(folder) { QDir().mkpath(folder); }
    ~ReadOnlyFolder()
    {
        Free();
        QDir(folder_).removeRecursively();
    }
    ReadOnlyFolder(const ReadOnlyFolder&) = delete;
    ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;

    QString Path(const QString& name) const { return QDir(folder_).filePath(name); }

    // From here on, nothing can be added, removed or renamed in the folder.
    bool Lock()
    {
        if (::chmod(QFile::encodeName(folder_).constData(), 0555) != 0) return false;
        locked_ = true;
        if (!GetCapabilities(saved_)) return false;
        __user_cap_data_struct lowered[2] = {saved_[0], saved_[1]};
        lowered[0].effective &= ~(1u << CAP_DAC_OVERRIDE);
        if (!SetCapabilities(lowered)) return false;
        lowered_ = true;
        return true;
    }
    void Free()
    {
        if (lowered_) SetCapabilities(saved_);
        lowered_ = false;
        if (locked_) ::chmod(QFile::encodeName(folder_).constData(), 0755);
        locked_ = false;
    }
    QString Reason() const { return QString::fromLocal8Bit(std::strerror(EACCES)); }
    QStringList Files() const { return QDir(folder_).entryList(QDir::Files | QDir::Hidden | QDir::System); }

private:
    static bool GetCapabilities(__user_cap_data_struct (&data)[2])
    {
        __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
        return ::syscall(SYS_capget, &header, data) == 0;
    }
    static bool SetCapabilities(__user_cap_data_struct (&data)[2])
    {
        __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
        return ::syscall(SYS_capset, &header, data) == 0;
    }

    QString folder_;
    bool locked_ = false;
    bool lowered_ = false;
    __user_cap_data_struct saved_[2]{};
};
