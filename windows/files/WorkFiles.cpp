#include "windows/files/WorkFiles.h"

#include "windows/Unit1.h"
#include "windows/base/Announcer.h"
#include "windows/base/CellText.h"
#include "windows/base/FailureReport.h"
#include "windows/base/ProgramActions.h"
#include "windows/base/ProgramSettings.h"
#include "windows/base/SaveFile.h"
#include "workbench/Exceptions.h"
#include "workbench/Words.h"
#include "workbench/files/KnownFiles.h"
#include "workbench/files/SpokenFiles.h"
#include "workbench/files/WorkFile.h"

#include <QAction>
#include <QCloseEvent>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QStandardPaths>
#include <QTimer>

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace brevanta {

namespace {

const QString kRecentKey = QStringLiteral("files/recent");
constexpr int kRecentCount = 5;
constexpr std::chrono::milliseconds kRecentAfterStart{500};
const QString kSuffix = QString::fromUtf8(kWorkFileSuffix.data(), static_cast<qsizetype>(kWorkFileSuffix.size()));

WorkFileChooser& Chooser()
{
    static WorkFileChooser chooser;
    return chooser;
}

// A marked word of the core in the language of the run.
QString Words(std::string_view marked)
{
    return Text(std::string(Tr(marked)));
}

QString FileName(const QString& path)
{
    return QFileInfo(path).fileName();
}

// What a file's bytes are, to tell later whether another program has
// replaced them: their length and their SHA-256. A hash rather than the
// modification time: a rewrite within the same second, or one that sets
// the time back, leaves the time as it was.
std::string StampOf(const QByteArray& bytes)
{
    return QByteArray::number(bytes.size())
        .append(' ')
        .append(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex())
        .toStdString();
}

// The stamp of what the file at `path` holds now; none when no file is
// there. What is no Brevanta file, or cannot be read, gets a stamp of its
// own that no file this run read or wrote can have.
std::optional<std::string> StampOfFile(const QString& path)
{
    const QFileInfo info(path);
    if (!info.exists()) return std::nullopt;
    if (!info.isFile()) return "not a file";
    if (info.size() > static_cast<qint64>(kWorkFileMaxBytes)) return "too large";
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return "unreadable";
    const QByteArray bytes = file.read(static_cast<qint64>(kWorkFileMaxBytes) + 1);
    if (file.error() != QFileDevice::NoError) return "unreadable";
    return StampOf(bytes);
}

// The work a file holds, read whole before anything changes, and the stamp
// of the bytes it was read from.
struct ReadWork {
    SavedWork work;
    std::string stamp;
};
ReadWork ReadWorkFromFile(const QString& path)
{
    const QFileInfo info(path);
    const auto failure = [&path](const std::string& reason) {
        return Exception(OpenFailure(QDir::toNativeSeparators(path).toStdString(), reason));
    };
    if (info.exists() && !info.isFile()) throw failure(std::string(Tr(kNotAFile)));
    if (info.exists() && info.size() > static_cast<qint64>(kWorkFileMaxBytes))
        throw failure(TooLargeReason(static_cast<std::uint64_t>(info.size()), kWorkFileMaxBytes));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) throw failure(file.errorString().toStdString());
    const QByteArray bytes = file.read(static_cast<qint64>(kWorkFileMaxBytes) + 1);
    if (file.error() != QFileDevice::NoError) throw failure(file.errorString().toStdString());
    // A byte more than a file may have: it grew since its size was read.
    if (bytes.size() > static_cast<qsizetype>(kWorkFileMaxBytes))
        throw failure(
            TooLargeReason(static_cast<std::uint64_t>(std::max<qint64>(info.size(), bytes.size())), kWorkFileMaxBytes));
    try {
        return {ReadWorkFile(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size()))),
                StampOf(bytes)};
    } catch (const Exception& e) {
        throw failure(e.Message());
    }
}

void SetRecentWorkFiles(const QStringList& files)
{
    QSettings settings = ProgramSettings();
    settings.setValue(kRecentKey, files);
}

void AddRecent(const QString& path)
{
    QStringList files = RecentWorkFiles();
    files.removeAll(path);
    files.prepend(path);
    while (files.size() > kRecentCount) files.removeLast();
    SetRecentWorkFiles(files);
}

void RemoveRecent(const QString& path)
{
    QStringList files = RecentWorkFiles();
    if (files.removeAll(path) > 0) SetRecentWorkFiles(files);
}

// The file work of one main window: Open, Save and Save as, the recent
// files, and the questions asked before work on show is replaced or closed
// with changes that are in no file. Which file that is, and what it holds,
// the core's KnownFiles says.
class WorkFiles : public QObject {
public:
    explicit WorkFiles(TForm1& form) : QObject(&form), form_(form), known_(form.State())
    {
        form.installEventFilter(this);
    }

    // The question about unsaved changes comes before the file dialog, as
    // in other editors: Cancel leaves everything as it was, and no dialog
    // opens for nothing.
    void Open()
    {
        if (!MayReplaceWork()) return;
        const QString chosen = Choose(FileChoice::Open, StartFolder());
        if (!chosen.isEmpty()) OpenPath(chosen);
    }

    // One of the recent files. A file that is gone leaves the list, and the
    // message says so; one that is there but cannot be read or is no
    // Brevanta file stays, since the user may well put it right.
    void OpenRecent(const QString& path)
    {
        if (!MayReplaceWork()) return;
        try {
            OpenPath(path);
        } catch (const Exception& e) {
            if (QFileInfo::exists(path)) throw;
            RemoveRecent(path);
            throw Exception(GoneFromRecentFiles(e.Message()));
        }
    }

    // Opens the file at `chosen`. At the start, the file joins the recent
    // files a moment after the window is up: the settings are written
    // through to the disk, which on a busy disk takes longer than building
    // and showing the window.
    enum class Recent { Now, AfterStart };
    void OpenPath(const QString& chosen, Recent recent = Recent::Now)
    {
        const QString path = QFileInfo(chosen).absoluteFilePath();
        const ReadWork read = ReadWorkFromFile(path);
        ApplyOpenedWork(path, read);
        Remember(path, recent);
        form_.announcer->Say(Text(OpenedWords(FileName(path).toStdString())));
    }

    // Each returns whether the work was written: false when the user
    // cancelled; a failure throws.
    bool Save()
    {
        const QString path = SavePath();
        if (path.isEmpty()) return SaveAs();
        if (known_.ChangedElsewhere(StampOfFile(path))) {
            switch (AskAboutChangedFile(path)) {
            case ChangedFileAnswer::Replace:
                break;
            case ChangedFileAnswer::SaveAs:
                return SaveAs();
            case ChangedFileAnswer::Cancel:
                return false;
            }
        }
        SaveTo(path);
        return true;
    }

    bool SaveAs()
    {
        const QString suggested = SavePath().isEmpty() ? QDir(StartFolder()).filePath(Text(UntitledWorkFileName()))
                                                       : SavePath();
        const QString chosen = Choose(FileChoice::Save, suggested);
        if (chosen.isEmpty()) return false;
        QString path = QFileInfo(chosen).absoluteFilePath();
        if (QFileInfo(path).suffix().isEmpty()) path += QLatin1Char('.') + kSuffix;
        // A dialog that does not add the suffix itself asked about the name
        // it gave back, not this one.
        const QFileInfo written(path);
        if (path != QFileInfo(chosen).absoluteFilePath() && written.exists() && !AskToReplace(path)) return false;
        SaveTo(path);
        return true;
    }

    // Whether the work on show may give way to other work or to the end of
    // the window: with changes that are not in its file, the user is asked
    // first whether to save them. A save that fails or is cancelled
    // answers no.
    bool MayReplaceWork()
    {
        if (!known_.HasUnsavedChanges()) return true;
        QMessageBox box(QMessageBox::Warning, Words(kSaveChangesTitle),
                        Text(UnsavedChangesQuestion(FileName(SavePath()).toStdString())),
                        QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, &form_);
        box.setTextFormat(Qt::PlainText); // a file name is never markup
        box.setDefaultButton(QMessageBox::Save);
        box.setEscapeButton(QMessageBox::Cancel);
        switch (box.exec()) {
        case QMessageBox::Discard:
            return true;
        case QMessageBox::Save: {
            bool saved = false;
            RunHandler([&] { saved = Save(); });
            return saved;
        }
        default:
            return false;
        }
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == &form_ && event->type() == QEvent::Close && !MayReplaceWork()) {
            event->ignore();
            return true;
        }
        return false;
    }

private:
    // Puts the work of an opened file in place of the window's, as one
    // undoable step that also puts the file on show. The one place where a
    // file's work enters the matrices.
    void ApplyOpenedWork(const QString& path, const ReadWork& read)
    {
        known_.Open(path.toStdString(), read.work, read.stamp);
    }

    // The file of the work on show; empty when it has none.
    QString SavePath() const { return QString::fromStdString(known_.SavePath()); }

    void SaveTo(const QString& path)
    {
        const SavedWork work = TakeWork(form_.State());
        const std::string text = WriteWorkFile(work);
        const QByteArray bytes(text.data(), static_cast<qsizetype>(text.size()));
        SaveFileWhole(path, bytes,
                      [](const std::string& where, const std::string& reason) { return SaveFailure(where, reason); });
        known_.Saved(path.toStdString(), StampOf(bytes));
        Remember(path);
        form_.announcer->Say(Text(SavedWords(FileName(path).toStdString())));
    }

    void Remember(const QString& path, Recent recent = Recent::Now)
    {
        if (recent == Recent::Now) AddRecent(path);
        else QTimer::singleShot(kRecentAfterStart, this, [path] { AddRecent(path); });
    }

    QString StartFolder() const
    {
        if (!SavePath().isEmpty()) return QFileInfo(SavePath()).absolutePath();
        return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    }

    QString Choose(FileChoice choice, const QString& suggested)
    {
        if (Chooser()) return Chooser()(&form_, choice, suggested);
        const QString filters = Words(kWorkFileFilter) + QStringLiteral(";;") + Words(kAllFilesFilter);
        QFileDialog dialog(&form_, choice == FileChoice::Open ? Words(kOpenTitle) : Words(kSaveAsTitle), suggested,
                           filters);
        if (choice == FileChoice::Save) {
            dialog.setAcceptMode(QFileDialog::AcceptSave);
            // The dialog adds ".brevanta" to a name typed without it, before
            // it asks whether to replace the file of that name.
            dialog.setDefaultSuffix(kSuffix);
        } else {
            dialog.setFileMode(QFileDialog::ExistingFile);
        }
        return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
    }

    // Whether the user lets the work replace the file at `path`; No is the
    // answer of Enter and Escape.
    bool AskToReplace(const QString& path)
    {
        QMessageBox box(QMessageBox::Warning, Words(kSaveAsTitle),
                        Text(ReplaceWorkFileQuestion(FileName(path).toStdString())), QMessageBox::Yes | QMessageBox::No,
                        &form_);
        box.setTextFormat(Qt::PlainText);
        box.setDefaultButton(QMessageBox::No);
        box.setEscapeButton(QMessageBox::No);
        return box.exec() == QMessageBox::Yes;
    }

    // What to do with a file that another program has changed since this
    // run last read or wrote it; Cancel, which loses nothing, is the answer
    // of Enter and Escape.
    enum class ChangedFileAnswer { Replace, SaveAs, Cancel };
    ChangedFileAnswer AskAboutChangedFile(const QString& path)
    {
        QMessageBox box(QMessageBox::Warning, Words(kSaveTitle),
                        Text(ChangedElsewhereQuestion(FileName(path).toStdString())), QMessageBox::Cancel, &form_);
        box.setTextFormat(Qt::PlainText);
        const QAbstractButton* replace = box.addButton(Words(kReplaceButton), QMessageBox::AcceptRole);
        const QAbstractButton* saveAs = box.addButton(Words(kSaveAsButton), QMessageBox::ActionRole);
        box.setDefaultButton(QMessageBox::Cancel);
        box.setEscapeButton(QMessageBox::Cancel);
        box.exec();
        if (box.clickedButton() == replace) return ChangedFileAnswer::Replace;
        if (box.clickedButton() == saveAs) return ChangedFileAnswer::SaveAs;
        return ChangedFileAnswer::Cancel;
    }

    TForm1& form_;
    KnownFiles known_;
};

const QString kFilesName = QStringLiteral("workFiles");

WorkFiles* FilesOf(TForm1& form)
{
    return static_cast<WorkFiles*>(form.findChild<QObject*>(kFilesName, Qt::FindDirectChildrenOnly));
}

} // namespace

QStringList RecentWorkFiles()
{
    QStringList files = ProgramSettings().value(kRecentKey).toStringList();
    // An empty entry names no file, and one with a NUL a file other than it
    // shows: the system reads a name only up to its first NUL.
    files.removeIf([](const QString& file) { return file.isEmpty() || file.contains(QChar(u'\0')); });
    while (files.size() > kRecentCount) files.removeLast();
    return files;
}

WorkFileChooser SetWorkFileChooser(WorkFileChooser chooser)
{
    return std::exchange(Chooser(), std::move(chooser));
}

void AddFilesFeature(TForm1& form1)
{
    using Section = ProgramActions::Section;
    auto* files = new WorkFiles(form1);
    files->setObjectName(kFilesName);
    ProgramActions& actions = form1.Actions();
    actions.Add(Section::File, Words(kOpenEntry),
                StandardShortcuts(QKeySequence::Open, {QKeySequence(Qt::CTRL | Qt::Key_O)}),
                [files](QWidget*) { files->Open(); });
    actions.Add(Section::File, Words(kSaveEntry),
                StandardShortcuts(QKeySequence::Save, {QKeySequence(Qt::CTRL | Qt::Key_S)}),
                [files](QWidget*) { files->Save(); });
    actions.Add(Section::File, Words(kSaveAsEntry),
                StandardShortcuts(QKeySequence::SaveAs, {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)}),
                [files](QWidget*) { files->SaveAs(); });
    // The recent files, each shown while the settings list it, captioned
    // afresh each time the menu opens: another run may have changed them.
    for (int i = 0; i < kRecentCount; ++i) {
        auto action = std::make_shared<QAction*>(nullptr);
        *action = actions.Add(
            Section::File, QString(), {},
            [files, i](QWidget*) {
                // Taken before the question whether to save: a save moves
                // its own file to the top of the list.
                const QStringList recent = RecentWorkFiles();
                if (i < recent.size()) files->OpenRecent(recent[i]);
            },
            [action, i](QWidget*) {
                const QStringList recent = RecentWorkFiles();
                if (i >= recent.size()) return false;
                const QFileInfo info(recent[i]);
                QString caption = Text(RecentFileCaption(i + 1, info.fileName().toStdString(),
                                                         QDir::toNativeSeparators(info.absolutePath()).toStdString()));
                // A menu reads "&" as the mark of its access key.
                caption.replace(QLatin1Char('&'), QStringLiteral("&&"));
                if (*action) (*action)->setText(caption);
                return true;
            });
    }
}

void OpenFileAtStart(TForm1& form1, const QString& path)
{
    WorkFiles* files = FilesOf(form1);
    if (!files || path.isEmpty()) return;
    RunHandler([&] { files->OpenPath(path, WorkFiles::Recent::AfterStart); });
}

} // namespace brevanta
