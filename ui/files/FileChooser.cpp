#include "ui/files/FileChooser.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QDir>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QMimeDatabase>
#include <QScreen>
#include <QSettings>
#include <QSignalBlocker>
#include <QTreeView>

#include <algorithm>
#include <memory>

#include "assets/Pictures.h"
#include "ui/accessibility/LabelAccessible.h"
#include "ui/kit/ClosingWindow.h"
#include "ui/kit/QuestionKeys.h"
#include "ui/kit/Warning.h"

namespace qeva {

namespace {

// Icons and types from the name alone. Qt's own provider opens a file whose name says
// nothing to find out what it holds, and a read of some files never returns (/proc/kmsg).
// Qt 6.4 and 6.8; not found reported; goes when Qt's provider reads nothing
// (docs/workarounds.md).
class NameOnlyIconProvider : public QFileIconProvider {
public:
    using QFileIconProvider::icon;
    QIcon icon(const QFileInfo& info) const override {
        if (info.isRoot())
            return icon(Drive);
        return icon(info.isDir() ? Folder : File);
    }

    // A folder in the program's own word: Qt's translations lack it (Spanish) or call it
    // otherwise than the program's texts do (German). Qt's own words for anything else but a
    // file, in Qt's own translations; it reads nothing there.
    QString type(const QFileInfo& info) const override {
        if (info.isDir() && !info.isRoot())
            return FileChooser::tr("Folder");
        if (!info.isFile() || info.isRoot())
            return QFileIconProvider::type(info);
        // Answer files by their own name, also before the desktop's MIME database has
        // learnt their type.
        if (info.suffix().compare(QLatin1String("qev"), Qt::CaseInsensitive) == 0)
            return FileChooser::tr("QEVA answer file");
        const QMimeType mime =
            m_mimes.mimeTypeForFile(info.fileName(), QMimeDatabase::MatchExtension);
        return mime.comment().isEmpty() ? mime.name() : mime.comment();
    }

private:
    QMimeDatabase m_mimes;
};

// A part of Qt's own dialog by the object name Qt gives it, which is no public interface: a
// Qt whose dialog names its parts otherwise fails here in a debug build (and in the file
// chooser's test), rather than leave the mends below silently undone.
template <class Part> Part* dialogPart(const QObject* dialog, const char* name) {
    auto* part = dialog->findChild<Part*>(QLatin1String(name));
    Q_ASSERT_X(part, "FileChooser", "Qt's file dialog no longer has this part by this name");
    return part;
}

// Without a meta-object of its own: to Qt, screen readers and tests it is a QFileDialog.
class ChooserDialog : public QFileDialog { // clazy:exclude=missing-qobject-macro
public:
    ChooserDialog(QWidget* parent, const QString& ownFile)
        : QFileDialog(parent), m_ownFile(ownFile) {}

    void accept() override {
        letNameFieldDecide();
        const QString typed = takeNameInShownFolder();
        const QStringList files = selectedFiles();
        const bool folder = !files.isEmpty() && QFileInfo(files.constFirst()).isDir();
        if (acceptMode() == AcceptSave && (!mayWriteThere() || !mayReplace())) {
            setName(typed);
            return;
        }
        QFileDialog::accept();
        // Still open: the name was a folder, which the dialog went into. The name field starts
        // afresh for a name in it, and what the typing brought up goes with the name before.
        if (isVisible() && folder)
            startNameAfresh();
    }

private:
    // Qt takes a file selected in the list over the name typed, and the name offered can
    // still be selected there when the typing began before the folder was read. What the
    // name field says is what the person chose: a list selection fills it in, too. Qt 6.4 and
    // 6.8; not found reported; goes when Qt's dialog does so itself (docs/workarounds.md).
    void letNameFieldDecide() {
        auto* name = dialogPart<QLineEdit>(this, "fileNameEdit");
        auto* list = dialogPart<QListView>(this, "listView");
        if (!name || !list || !list->selectionModel() || name->text().isEmpty())
            return;
        const QModelIndexList rows = list->selectionModel()->selectedRows();
        if (rows.size() != 1 || rows.constFirst().data().toString() != name->text())
            list->selectionModel()->clear();
    }

    // Qt looks a typed relative name up in the program's working folder, to tell a folder
    // from a file and whether the type's ending is due. The name field is the folder the
    // dialog shows, so the name is made a full path in it first. Returns what was typed.
    QString takeNameInShownFolder() {
        auto* name = findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        if (!name)
            return {};
        const QString typed = name->text();
        if (typed.isEmpty() || typed.startsWith(QLatin1Char('~')) ||
            typed.contains(QLatin1Char('"')) || QDir::isAbsolutePath(typed))
            return typed;
        setName(QDir::cleanPath(directory().absoluteFilePath(typed)));
        return typed;
    }

    // Without the signals, which would bring up a completion list for the new text.
    void setName(const QString& text) {
        auto* name = findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        if (!name || name->text() == text)
            return;
        const QSignalBlocker quiet(name);
        name->setText(text);
    }

    // A pipe, a device or a socket is not replaced by a file, nor written into.
    bool mayWriteThere() {
        const QStringList files = selectedFiles();
        if (files.isEmpty())
            return true;
        const QFileInfo chosen(files.constFirst());
        if (!chosen.exists() || chosen.isDir() || chosen.isFile())
            return true;
        showWarning(this, "msgNotAFile", windowTitle(),
                    FileChooser::tr("\"%1\" is not a regular file (it may be a pipe, a device or "
                                    "a socket), so nothing can be saved there.\n\nChoose "
                                    "another name. Nothing was changed.")
                        .arg(QDir::toNativeSeparators(chosen.absoluteFilePath())));
        return false;
    }

    bool mayReplace() {
        const QStringList files = selectedFiles();
        if (files.isEmpty())
            return true;
        const QFileInfo chosen(files.constFirst());
        if (!chosen.exists() || chosen.isDir() || isOwnFile(chosen))
            return true;
        auto box = openWindow<QMessageBox>(
            QMessageBox::Warning, windowTitle(),
            FileChooser::tr("\"%1\" already exists.\nDo you want to replace it?")
                .arg(QDir::toNativeSeparators(chosen.absoluteFilePath())),
            QMessageBox::Yes | QMessageBox::No, this);
        box->setObjectName(QStringLiteral("msgReplaceFile"));
        box->setWindowIcon(appIcon());
        box->setDefaultButton(QMessageBox::No);
        box->setEscapeButton(QMessageBox::No);
        giveAccessKeys(*box, {box->button(QMessageBox::Yes)});
        return box->exec() == QMessageBox::Yes;
    }

    bool isOwnFile(const QFileInfo& chosen) const {
        if (m_ownFile.isEmpty())
            return false;
        const QFileInfo own(m_ownFile);
        return own.absoluteFilePath() == chosen.absoluteFilePath() ||
               (own.exists() && own.canonicalFilePath() == chosen.canonicalFilePath());
    }

    void startNameAfresh() {
        auto* name = dialogPart<QLineEdit>(this, "fileNameEdit");
        if (!name)
            return;
        if (name->completer() && name->completer()->popup())
            name->completer()->popup()->hide();
        name->clear();
        name->setFocus();
    }

    QString m_ownFile;
};

// The detail view's columns as wide as what they show, the name taking the rest; the dialog
// grows when they need more room than it has (a larger font), up to the screen's width. Qt
// 6.4 and 6.8 cut them short; goes when Qt sizes them itself (docs/workarounds.md).
void fitColumns(QFileDialog& dialog) {
    auto* tree = dialogPart<QTreeView>(&dialog, "treeView");
    if (!tree)
        return;
    QHeaderView* header = tree->header();
    header->setStretchLastSection(false);
    for (int column = 0; column < header->count(); ++column)
        header->setSectionResizeMode(column, column == 0 ? QHeaderView::Stretch
                                                         : QHeaderView::ResizeToContents);
    const auto widen = [&dialog, tree, header] {
        const int longName = tree->fontMetrics().averageCharWidth() * 40;
        const QAbstractItemView* view = tree; // where the column hint is public
        int needed = std::min(view->sizeHintForColumn(0), longName);
        for (int column = 1; column < header->count(); ++column)
            if (!header->isSectionHidden(column))
                needed += header->sectionSize(column);
        const int missing = needed - tree->viewport()->width();
        if (missing <= 0 || !tree->isVisible())
            return;
        const int room = dialog.screen() ? dialog.screen()->availableGeometry().width()
                                         : dialog.width() + missing;
        dialog.resize(std::min(dialog.width() + missing, room), dialog.height());
    };
    QObject::connect(header, &QHeaderView::sectionResized, &dialog, widen, Qt::QueuedConnection);
}

QString settingsKey(const QString& folderKey) {
    return QStringLiteral("folders/") + folderKey;
}

} // namespace

FileChooser::FileChooser(QWidget* owner, const QString& name, const QString& folderKey)
    : QObject(owner), m_owner(owner), m_folderKey(folderKey) {
    setObjectName(name);
}

void FileChooser::setTypes(const QList<FileType>& types) {
    m_types = types;
}

QString FileChooser::startFolder() const {
    const QString folder = QSettings(QStringLiteral("qeva"), QStringLiteral("qeva"))
                               .value(settingsKey(m_folderKey))
                               .toString();
    if (!folder.isEmpty() && QFileInfo(folder).isAbsolute() && QFileInfo(folder).isDir())
        return folder;
    return QDir::homePath();
}

QString FileChooser::choose(const QString& title, QFileDialog::AcceptMode mode,
                            const QString& offered, const QString& ownFile) {
    // Hidden once it is done, and deleted soon after (with its completer's pop-up and the file
    // system model's late answers). The model asks the provider from a thread of its own until
    // the model goes, so there is one provider for the program's whole run.
    static auto* const icons = new NameOnlyIconProvider;
    auto dialog = openWindow<ChooserDialog>(m_owner, ownFile);
    dialog->setObjectName(objectName());
    dialog->setWindowTitle(title);
    // Its own replace question stands in for Qt's.
    dialog->setOptions(QFileDialog::DontUseNativeDialog | QFileDialog::DontConfirmOverwrite);
    dialog->setIconProvider(icons);
    QStringList filters;
    for (const FileType& type : std::as_const(m_types))
        filters << type.filter;
    dialog->setNameFilters(filters);
    if (!m_types.isEmpty())
        dialog->setDefaultSuffix(m_types.constFirst().suffix);
    connect(dialog.get(), &QFileDialog::filterSelected, this,
            [this, d = dialog.get()](const QString& filter) {
                for (const FileType& type : std::as_const(m_types))
                    if (type.filter == filter)
                        d->setDefaultSuffix(type.suffix);
            });
    // The open dialog does not insist on an existing file.
    dialog->setFileMode(QFileDialog::AnyFile);
    dialog->setAcceptMode(mode);
    fitColumns(*dialog);

    const QFileInfo file(offered);
    if (!offered.isEmpty() && file.isAbsolute() && file.absoluteDir().exists())
        dialog->setDirectory(file.absolutePath());
    else
        dialog->setDirectory(startFolder());
    if (!offered.isEmpty())
        dialog->selectFile(file.fileName());

    nameFieldsByTheirLabels(dialog.get());
    QString chosen;
    if (dialog->exec() == QDialog::Accepted && !dialog->selectedFiles().isEmpty())
        chosen = dialog->selectedFiles().constFirst();
    if (chosen.isEmpty())
        return chosen;
    m_chosenType = std::max<int>(0, filters.indexOf(dialog->selectedNameFilter()));
    return chosen;
}

void FileChooser::used(const QString& path) const {
    QSettings settings(QStringLiteral("qeva"), QStringLiteral("qeva"));
    settings.setValue(settingsKey(m_folderKey), QFileInfo(path).absolutePath());
}

} // namespace qeva
