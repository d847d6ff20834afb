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
#include "workbench/files/SpokenFiles.h"
#include "workbench/files/WorkFile.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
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

namespace brevanta {

namespace {

const QString kRecentKey = QStringLiteral("files/recent");
constexpr int kRecentCount = 5;
constexpr std::chrono::milliseconds kRecentAfterStart{500};
const QString kSuffix = QStringLiteral("brevanta");

WorkFileChooser& Chooser()
{
    static WorkFileChooser chooser;
    return chooser;
}

QString FileName(const QString& path)
{
    return QFileInfo(path).fileName();
}

// The work a file holds, read whole before anything changes.
SavedWork ReadWorkFromFile(const QString& path)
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
        return ReadWorkFile(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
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

// The file work of one main window: the file it was last opened from or
// saved to, and the work as it stood then.
class WorkFiles : public QObject {
public:
    explicit WorkFiles(TForm1& form) : QObject(&form), form_(form) { form.installEventFilter(this); }

    void Open()
    {
        const QString chosen = Choose(FileChoice::Open, StartFolder());
        if (!chosen.isEmpty()) OpenPath(chosen);
    }

    // Opens the file at `chosen`. At the start, the file joins the recent
    // files a moment after the window is up: the settings are written
    // through to the disk, which on a busy disk takes longer than building
    // and showing the window.
    enum class Recent { Now, AfterStart };
    void OpenPath(const QString& chosen, Recent recent = Recent::Now)
    {
        const QString path = QFileInfo(chosen).absoluteFilePath();
        const SavedWork work = ReadWorkFromFile(path);
        ApplyOpenedWork(work);
        Remember(path, recent);
        form_.announcer->Say(Text(OpenedWords(FileName(path).toStdString())));
    }

    void Save()
    {
        if (path_.isEmpty()) SaveAs();
        else SaveTo(path_);
    }

    void SaveAs()
    {
        //: The name Save as… suggests for new work, before its ".brevanta".
        const QString untitled = QCoreApplication::translate("WorkFiles", "Matrices");
        const QString suggested = path_.isEmpty() ? QDir(StartFolder()).filePath(untitled + QLatin1Char('.') + kSuffix)
                                                  : path_;
        const QString chosen = Choose(FileChoice::Save, suggested);
        if (chosen.isEmpty()) return;
        QString path = QFileInfo(chosen).absoluteFilePath();
        if (QFileInfo(path).suffix().isEmpty()) path += QLatin1Char('.') + kSuffix;
        // A dialog that does not add the suffix itself asked about the name
        // it gave back, not this one.
        const QFileInfo written(path);
        if (path != QFileInfo(chosen).absoluteFilePath() && written.exists() && !AskToReplace(path)) return;
        SaveTo(path);
    }

    // Whether the window may close: with changes since the file was last
    // opened or saved, the user is asked first.
    bool MayClose()
    {
        if (path_.isEmpty() || SnapshotOf(form_.State()) == saved_) return true;
        QMessageBox box(QMessageBox::Warning, QCoreApplication::translate("WorkFiles", "Save changes"),
                        Text(UnsavedChangesQuestion(FileName(path_).toStdString())),
                        QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, &form_);
        box.setTextFormat(Qt::PlainText); // a file name is never markup
        box.setDefaultButton(QMessageBox::Save);
        box.setEscapeButton(QMessageBox::Cancel);
        switch (box.exec()) {
        case QMessageBox::Discard:
            return true;
        case QMessageBox::Save: {
            bool saved = false;
            RunHandler([&] {
                SaveTo(path_);
                saved = true;
            });
            return saved;
        }
        default:
            return false;
        }
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == &form_ && event->type() == QEvent::Close && !MayClose()) {
            event->ignore();
            return true;
        }
        return false;
    }

private:
    // Puts the work of an opened file in place of the window's, as one
    // undoable step (OpenWork opens it). The one place where a file's work
    // enters the matrices.
    void ApplyOpenedWork(const SavedWork& work) { OpenWork(form_.State(), work); }

    void SaveTo(const QString& path)
    {
        const SavedWork work = TakeWork(form_.State());
        const std::string text = WriteWorkFile(work);
        SaveFileWhole(path, QByteArray(text.data(), static_cast<qsizetype>(text.size())),
                      [](const std::string& where, const std::string& reason) { return SaveFailure(where, reason); });
        Remember(path);
        form_.announcer->Say(Text(SavedWords(FileName(path).toStdString())));
    }

    void Remember(const QString& path, Recent recent = Recent::Now)
    {
        path_ = path;
        saved_ = SnapshotOf(form_.State());
        if (recent == Recent::Now) AddRecent(path);
        else QTimer::singleShot(kRecentAfterStart, this, [path] { AddRecent(path); });
    }

    QString StartFolder() const
    {
        if (!path_.isEmpty()) return QFileInfo(path_).absolutePath();
        return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    }

    QString Choose(FileChoice choice, const QString& suggested)
    {
        if (Chooser()) return Chooser()(&form_, choice, suggested);
        const QString filters = Text(std::string(Tr(kWorkFileFilter))) + QStringLiteral(";;")
            + Text(std::string(Tr(kAllFilesFilter)));
        QFileDialog dialog(&form_,
                           choice == FileChoice::Open ? QCoreApplication::translate("WorkFiles", "Open")
                                                      : QCoreApplication::translate("WorkFiles", "Save as"),
                           suggested, filters);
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
        QMessageBox box(QMessageBox::Warning, QCoreApplication::translate("WorkFiles", "Save as"),
                        Text(ReplaceWorkFileQuestion(FileName(path).toStdString())), QMessageBox::Yes | QMessageBox::No,
                        &form_);
        box.setTextFormat(Qt::PlainText);
        box.setDefaultButton(QMessageBox::No);
        box.setEscapeButton(QMessageBox::No);
        return box.exec() == QMessageBox::Yes;
    }

    TForm1& form_;
    // Empty until a file is opened or saved in this run.
    QString path_;
    WorkSnapshot saved_;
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
    files.removeAll(QString());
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
    actions.Add(Section::File, QCoreApplication::translate("WorkFiles", "Open\u2026"),
                {QKeySequence(Qt::CTRL | Qt::Key_O)}, [files](QWidget*) { files->Open(); });
    actions.Add(Section::File, QCoreApplication::translate("WorkFiles", "Save\u2026"),
                {QKeySequence(Qt::CTRL | Qt::Key_S)}, [files](QWidget*) { files->Save(); });
    actions.Add(Section::File, QCoreApplication::translate("WorkFiles", "Save as\u2026"),
                {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)}, [files](QWidget*) { files->SaveAs(); });
    // The recent files, each shown while the settings list it, captioned
    // afresh each time the menu opens: another run may have changed them.
    for (int i = 0; i < kRecentCount; ++i) {
        auto action = std::make_shared<QAction*>(nullptr);
        *action = actions.Add(
            Section::File, QString(), {},
            [files, i](QWidget*) {
                const QStringList recent = RecentWorkFiles();
                if (i < recent.size()) files->OpenPath(recent[i]);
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
