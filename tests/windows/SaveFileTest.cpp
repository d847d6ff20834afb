// Every file the program writes goes through SaveFileWhole: a regular file
// is replaced whole or not at all, anything else of the name is left as it
// is, and a write cut short by a full disk leaves the old file as it was.
#include "windows/base/SaveFile.h"
#include "FileFaults.h"
#include "workbench/Exceptions.h"
#include "workbench/PaperWords.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <optional>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>

using namespace brevanta;

namespace {

// The message of the failure SaveFileWhole throws; none when it wrote.
std::optional<QString> Save(const QString& path, const QByteArray& bytes)
{
    try {
        SaveFileWhole(path, bytes, PdfWriteFailure);
    } catch (const Exception& e) {
        return QString::fromStdString(e.Message());
    }
    return std::nullopt;
}

// What stands at `path` itself, a symbolic link not followed.
QString KindAt(const QString& path)
{
    struct stat status { };
    if (::lstat(QFile::encodeName(path).constData(), &status) != 0) return QStringLiteral("nothing");
    if (S_ISREG(status.st_mode)) return QStringLiteral("file");
    if (S_ISFIFO(status.st_mode)) return QStringLiteral("named pipe");
    if (S_ISSOCK(status.st_mode)) return QStringLiteral("socket");
    if (S_ISCHR(status.st_mode)) return QStringLiteral("device");
    if (S_ISDIR(status.st_mode)) return QStringLiteral("folder");
    if (S_ISLNK(status.st_mode)) return QStringLiteral("link");
    return QStringLiteral("other");
}

// A Unix socket bound to `path`: the name stays once the socket is closed.
bool MakeSocket(const QString& path)
{
    const QByteArray name = QFile::encodeName(path);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (static_cast<std::size_t>(name.size()) >= sizeof address.sun_path) return false;
    std::memcpy(address.sun_path, name.constData(), static_cast<std::size_t>(name.size()));
    const int socket = ::socket(AF_UNIX, SOCK_STREAM, 0);
    if (socket < 0) return false;
    const bool bound = ::bind(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    ::close(socket);
    return bound;
}

QStringList Entries(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

const QByteArray kOld = "%PDF-1.4\nthe file that was there\n%%EOF\n";
const QByteArray kNew = "%PDF-1.4\nthe new file\n%%EOF\n";

} // namespace

class SaveFileTest : public QObject {
    Q_OBJECT

private slots:
    void init();

    void onlyARegularFileIsReplaced_data();
    void onlyARegularFileIsReplaced();
    void symbolicLinkIsFollowed_data();
    void symbolicLinkIsFollowed();
    void nameWithANulIsRefused();
    void writeCutShortKeepsTheOldFile_data();
    void writeCutShortKeepsTheOldFile();

private:
    std::unique_ptr<QTemporaryDir> dir;
};

void SaveFileTest::init()
{
    dir = std::make_unique<QTemporaryDir>();
    QVERIFY(dir->isValid());
}

void SaveFileTest::onlyARegularFileIsReplaced_data()
{
    QTest::addColumn<QString>("kind"); // of what is there before, by the name written
    QTest::newRow("regular file") << "file";
    QTest::newRow("named pipe") << "named pipe";
    QTest::newRow("socket") << "socket";
    QTest::newRow("device") << "device";
    QTest::newRow("folder") << "folder";
    QTest::newRow("link to a named pipe") << "link";
}

// A name that is not a regular file is refused before anything is written
// (a new file would take the place of a pipe, a device or a socket), and it
// stays what it was, with nothing beside it.
void SaveFileTest::onlyARegularFileIsReplaced()
{
    QFETCH(QString, kind);
    const QString path = dir->filePath(QStringLiteral("sheet.pdf"));
    const QByteArray name = QFile::encodeName(path);
    const QString pipe = dir->filePath(QStringLiteral("pipe"));
    if (kind == QLatin1String("file")) QVERIFY(WriteAll(path, kOld));
    if (kind == QLatin1String("named pipe")) QCOMPARE(::mkfifo(name.constData(), 0644), 0);
    if (kind == QLatin1String("socket")) QVERIFY(MakeSocket(path));
    if (kind == QLatin1String("device") && ::mknod(name.constData(), S_IFCHR | 0666, makedev(1, 3)) != 0)
        QSKIP("no right to make a device here");
    if (kind == QLatin1String("folder")) QVERIFY(QDir().mkdir(path));
    if (kind == QLatin1String("link")) {
        QCOMPARE(::mkfifo(QFile::encodeName(pipe).constData(), 0644), 0);
        QVERIFY(QFile::link(QStringLiteral("pipe"), path));
    }
    QCOMPARE(KindAt(path), kind);
    const QStringList before = Entries(dir->path());

    const std::optional<QString> failure = Save(path, kNew);
    QCOMPARE(Entries(dir->path()), before);
    if (kind == QLatin1String("file")) {
        QVERIFY2(!failure, qPrintable(failure.value_or(QString())));
        QCOMPARE(ReadAll(path), kNew);
        return;
    }
    QCOMPARE(failure.value_or(QStringLiteral("(written)")),
             QStringLiteral("Cannot write the PDF to %1: it is not a regular file").arg(path));
    QCOMPARE(KindAt(path), kind);
    if (kind == QLatin1String("link")) QCOMPARE(KindAt(pipe), QStringLiteral("named pipe"));
    if (kind == QLatin1String("folder")) QCOMPARE(Entries(path), QStringList{});
}

void SaveFileTest::symbolicLinkIsFollowed_data()
{
    QTest::addColumn<bool>("target"); // whether the file the link leads to is there
    QTest::newRow("link to a regular file") << true;
    QTest::newRow("link that leads nowhere yet") << false;
}

// The link stays a link, and the file it leads to takes the new bytes, as
// writing through the link in place would leave it; nothing else is made.
void SaveFileTest::symbolicLinkIsFollowed()
{
    QFETCH(bool, target);
    const QString path = dir->filePath(QStringLiteral("sheet.pdf"));
    const QString real = dir->filePath(QStringLiteral("real.pdf"));
    if (target) QVERIFY(WriteAll(real, kOld));
    QVERIFY(QFile::link(QStringLiteral("real.pdf"), path));

    const std::optional<QString> failure = Save(path, kNew);
    QVERIFY2(!failure, qPrintable(failure.value_or(QString())));
    QCOMPARE(KindAt(path), QStringLiteral("link"));
    QCOMPARE(QFile::symLinkTarget(path), real);
    QCOMPARE(KindAt(real), QStringLiteral("file"));
    QCOMPARE(ReadAll(real), kNew);
    QCOMPARE(Entries(dir->path()), (QStringList{QStringLiteral("real.pdf"), QStringLiteral("sheet.pdf")}));
}

// The system would take the name to end at the NUL and write over the file
// named by its first part.
void SaveFileTest::nameWithANulIsRefused()
{
    const QString first = dir->filePath(QStringLiteral("sheet"));
    QVERIFY(WriteAll(first, kOld));
    const QString path = first + QChar(0) + QStringLiteral(".pdf");

    QCOMPARE(Save(path, kNew).value_or(QStringLiteral("(written)")),
             QStringLiteral("Cannot write the PDF to %1<U+0000>.pdf: the name holds a control "
                            "character (U+0000), which no file name can hold")
                 .arg(first));
    QCOMPARE(ReadAll(first), kOld);
    QCOMPARE(Entries(dir->path()), QStringList{QStringLiteral("sheet")});
}

void SaveFileTest::writeCutShortKeepsTheOldFile_data()
{
    QTest::addColumn<bool>("disk"); // a full disk; else a limit to the size of a file
    QTest::addColumn<qint64>("room"); // what the disk or the limit leaves
    QTest::addColumn<bool>("existing");
    for (const bool existing : {true, false}) {
        const char* over = existing ? ", over a file" : ", new file";
        // The first pages written, then no more room; or none at all.
        QTest::addRow("disk full midway%s", over) << true << qint64(8 * 1024) << existing;
        QTest::addRow("disk full at the first byte%s", over) << true << qint64(0) << existing;
        QTest::addRow("file size limit midway%s", over) << false << qint64(1000) << existing;
    }
}

// The first bytes of the new file are written, then the disk is full: the
// failure gives the system's reason, the old file stays byte for byte, and
// what was written of the new one is gone.
void SaveFileTest::writeCutShortKeepsTheOldFile()
{
    QFETCH(bool, disk);
    QFETCH(qint64, room);
    QFETCH(bool, existing);
    QByteArray bytes = kNew;
    while (bytes.size() < 40 * 1024) bytes += QByteArray::number(bytes.size()) + ' ';
    const QString folder = dir->filePath(disk ? QStringLiteral("disk") : QStringLiteral("plain"));
    std::optional<NearlyFullDisk> full;
    if (disk) full.emplace(folder);
    QVERIFY(QDir().mkpath(folder));
    const QString path = QDir(folder).filePath(QStringLiteral("keep.pdf"));
    if (existing) QVERIFY(WriteAll(path, kOld));

    FileSizeLimit limit;
    QVERIFY(disk ? full->Fill(room) : limit.Set(room));
    const qint64 left = disk ? full->Room() : room;
    const std::optional<QString> failure = Save(path, bytes);
    if (full) full->Free();
    limit.Free();

    // The write was cut where the room ended: midway, or at once.
    QCOMPARE(left, room);
    QVERIFY(failure);
    const QString reason = disk ? full->Reason() : FileSizeLimit::Reason();
    QVERIFY2(failure->startsWith(QStringLiteral("Cannot write the PDF to %1: ").arg(path)) && failure->endsWith(reason),
             qPrintable(*failure));
    QStringList entries = Entries(folder);
    entries.removeAll(QStringLiteral("filler"));
    QCOMPARE(entries, existing ? QStringList{QStringLiteral("keep.pdf")} : QStringList{});
    if (existing) QCOMPARE(ReadAll(path), kOld);
}

QTEST_GUILESS_MAIN(SaveFileTest)

#include "SaveFileTest.moc"
