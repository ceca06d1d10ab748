#include <QtTest>

#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QCompleter>
#include <QFileDialog>
#include <QFileIconProvider>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QMimeDatabase>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTreeView>

#include <functional>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

#include "tests/support/Languages.h"
#include "tests/support/ModalHelper.h"
#include "ui/accessibility/Accessibility.h"
#include "ui/files/FileChooser.h"
#include "ui/kit/AccessKeys.h"

using namespace qeva;

namespace {

void write(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

QByteArray readAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<none>");
}

QLineEdit* nameField(QWidget* dialog) {
    return dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
}

// Waits until the dialog lists `folder` with every detail its columns show.
void waitForFolder(QFileDialog* dialog, const QString& folder, int files) {
    auto* model = dialog->findChild<QFileSystemModel*>();
    QVERIFY(model);
    const QModelIndex root = model->index(folder);
    QTRY_COMPARE(model->rowCount(root), files);
    for (int row = 0; row < files; ++row)
        QTRY_VERIFY(!model->index(row, 2, root).data().toString().isEmpty());
}

// Closes the dialog when a check in the script fails, so that the call that showed it returns.
struct CloseOnFailure {
    QWidget* dialog;
    ~CloseOnFailure() {
        if (dialog && dialog->isVisible())
            dialog->close();
    }
};

struct Fixture {
    QTemporaryDir dir;
    QWidget owner;
    FileChooser chooser{&owner, QStringLiteral("GetFile"), QStringLiteral("answerFiles")};

    Fixture() {
        chooser.setTypes({{QStringLiteral("QEVA Log Files (*.qev)"), QStringLiteral("qev")}});
        owner.resize(300, 200);
        owner.show();
    }
    QString path(const QString& name) const { return dir.filePath(name); }
};

} // namespace

class FileChooserTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void qtsDialogStillHasTheParts();
    void replacingAsks_data();
    void replacingAsks();
    void typedNameBeatsTheOfferedSelection();
    void fieldsNamedNotLabelled();
    void enteringAFolderLeavesNoCompletionList();
    void typedNameIsInTheShownFolder_data();
    void typedNameIsInTheShownFolder();
    void savesOnlyOverARegularFile_data();
    void savesOnlyOverARegularFile();
    void folderKeptBetweenRuns_data();
    void folderKeptBetweenRuns();
    void typesComeFromNamesAlone_data();
    void typesComeFromNamesAlone();
    void qtTextsInTheProgramsWords_data();
    void qtTextsInTheProgramsWords();
    void columnsShowWholeTexts_data();
    void columnsShowWholeTexts();
};

void FileChooserTest::initTestCase() {
    // The folders kept between runs go to a configuration folder of this test's own.
    static QTemporaryDir config;
    QVERIFY(config.isValid());
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.path()));
    // The program's accessible interfaces before Qt's, as at start-up.
    QAccessible::installFactory(&accessibleFactory);
}

// The chooser mends Qt's dialog through parts that Qt names but does not promise: a Qt that
// names them otherwise must fail here, not leave the mends undone in silence.
void FileChooserTest::qtsDialogStillHasTheParts() {
    QFileDialog dialog;
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    QVERIFY(dialog.findChild<QLineEdit*>("fileNameEdit"));
    QVERIFY(dialog.findChild<QListView*>("listView"));
    QVERIFY(dialog.findChild<QTreeView*>("treeView"));
}

void FileChooserTest::replacingAsks_data() {
    // The name typed; the own file (the sheet's); the replies to the questions that come; the
    // second name typed when the first question was answered No (empty: the dialog is then
    // cancelled); what is chosen.
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("own");
    QTest::addColumn<QStringList>("replies");
    QTest::addColumn<QString>("then");
    QTest::addColumn<QString>("chosen");
    QTest::newRow("a new name: no question") << "new.qev"
                                             << "" << QStringList{} << ""
                                             << "new.qev";
    QTest::newRow("another file, replaced") << "notes.txt"
                                            << "sheet.qev" << QStringList{"Yes"} << ""
                                            << "notes.txt";
    QTest::newRow("another file, not replaced, cancelled") << "notes.txt"
                                                           << "sheet.qev" << QStringList{"No"} << ""
                                                           << "";
    QTest::newRow("another file, not replaced, a new name")
        << "notes.txt"
        << "sheet.qev" << QStringList{"No"} << "other.qev"
        << "other.qev";
    QTest::newRow("not replaced, then replaced after all")
        << "notes.txt"
        << "" << QStringList{"No", "Yes"} << "notes.txt"
        << "notes.txt";
    QTest::newRow("the sheet's own file: no question") << "sheet.qev"
                                                       << "sheet.qev" << QStringList{} << ""
                                                       << "sheet.qev";
    QTest::newRow("no own file: every existing file asks") << "sheet.qev"
                                                           << "" << QStringList{"Yes"} << ""
                                                           << "sheet.qev";
    QTest::newRow("the default suffix names an existing file") << "sheet"
                                                               << "" << QStringList{"No"} << ""
                                                               << "";
}

void FileChooserTest::replacingAsks() {
    QFETCH(QString, typed);
    QFETCH(QString, own);
    QFETCH(QStringList, replies);
    QFETCH(QString, then);
    QFETCH(QString, chosen);
    Fixture f;
    write(f.path("notes.txt"), "my notes\n");
    write(f.path("sheet.qev"), "1\r\n");

    QStringList asked, dialogShown;
    std::function<void(QWidget*)> inDialog;
    int typings = 0;
    inDialog = [&](QWidget* w) {
        auto* dialog = qobject_cast<QFileDialog*>(w);
        QVERIFY(dialog);
        dialogShown << dialog->objectName();
        // Each reply to a question brings the dialog back on top; the watcher hands it back.
        const QString name = typings++ == 0 ? typed : then;
        if (typings > 1 && name.isEmpty()) {
            dialog->reject();
            return;
        }
        test::whenModal(
            [&](QWidget* box) {
                auto* question = qobject_cast<QMessageBox*>(box);
                QVERIFY(question);
                asked << question->objectName();
                QVERIFY(question->text().contains(QDir::toNativeSeparators(f.dir.path())));
                QCOMPARE(question->defaultButton(), question->button(QMessageBox::No));
                const QString reply = replies.value(asked.size() - 1);
                question->button(reply == "Yes" ? QMessageBox::Yes : QMessageBox::No)->click();
                if (reply != "Yes")
                    test::whenModal(inDialog);
            },
            dialog, 1000);
        nameField(dialog)->setFocus();
        nameField(dialog)->selectAll();
        QTest::keyClicks(nameField(dialog), name);
        QTest::keyClick(nameField(dialog), Qt::Key_Return);
    };
    test::whenModal(inDialog);
    const QString result =
        f.chooser.choose(QStringLiteral("Choose a save file"), QFileDialog::AcceptSave,
                         f.path("sheet.qev"), own.isEmpty() ? QString() : f.path(own));
    QCOMPARE(result, chosen.isEmpty() ? QString() : f.path(chosen));
    QCOMPARE(asked, QStringList(replies.size(), QStringLiteral("msgReplaceFile")));
    // The chooser only chooses: the files are as they were.
    QCOMPARE(readAll(f.path("notes.txt")), QByteArray("my notes\n"));
    QCOMPARE(readAll(f.path("sheet.qev")), QByteArray("1\r\n"));
}

void FileChooserTest::typedNameBeatsTheOfferedSelection() {
    // The offered name, selected in the list once the folder is read, and a name typed into
    // the field before that selection was undone: the name field decides.
    Fixture f;
    write(f.path("offered.qev"), "1\r\n");
    QString listed;
    test::whenModal([&](QWidget* w) {
        auto* dialog = qobject_cast<QFileDialog*>(w);
        CloseOnFailure guard{dialog};
        QVERIFY(dialog);
        waitForFolder(dialog, f.dir.path(), 1);
        auto* list = dialog->findChild<QListView*>(QStringLiteral("listView"));
        QVERIFY(list);
        list->selectionModel()->select(list->model()->index(0, 0, list->rootIndex()),
                                       QItemSelectionModel::ClearAndSelect |
                                           QItemSelectionModel::Rows);
        listed = list->selectionModel()->selectedRows().value(0).data().toString();
        QSignalBlocker quiet(nameField(dialog)); // as typing before the list held the name
        nameField(dialog)->setText(QStringLiteral("typed.qev"));
        quiet.unblock();
        QTest::keyClick(nameField(dialog), Qt::Key_Return);
    });
    const QString result =
        f.chooser.choose(QStringLiteral("Choose a save file"), QFileDialog::AcceptSave,
                         f.path("offered.qev"), f.path("offered.qev"));
    QCOMPARE(listed, QString("offered.qev"));
    QCOMPARE(result, f.path("typed.qev"));
}

// The dialog's fields are named by their labels, and no label tells a screen reader it labels
// one (a reader may keep such a label for the next object in the field's place in its
// memory); a label's access key still moves to its field.
void FileChooserTest::fieldsNamedNotLabelled() {
    Fixture f;
    QStringList named;
    test::whenModal([&](QWidget* w) {
        CloseOnFailure guard{w};
        for (QLabel* label : w->findChildren<QLabel*>()) {
            if (!label->buddy())
                continue;
            QWidget* field = label->buddy()->focusProxy();
            QVERIFY2(field, qPrintable(label->text()));
            QAccessibleInterface* told = QAccessible::queryAccessibleInterface(field);
            QVERIFY(told);
            QCOMPARE(told->text(QAccessible::Name), withoutAccessKeys(label->text()));
            QVERIFY2(told->relations(QAccessible::Label).isEmpty(), qPrintable(label->text()));
            // The label goes with the field itself, not with the hidden widget.
            const auto goesWith =
                QAccessible::queryAccessibleInterface(label)->relations(QAccessible::Labelled);
            QCOMPARE(goesWith.size(), 1);
            QCOMPARE(goesWith.first().first, told);
            named << field->objectName();
            const QKeySequence key = QKeySequence::mnemonic(label->text());
            if (key.isEmpty() || !field->isVisible())
                continue;
            w->findChild<QListView*>(QStringLiteral("listView"))->setFocus();
            QTest::keySequence(w, key);
            QTRY_COMPARE(QApplication::focusWidget(), field);
        }
        w->close();
    });
    f.chooser.choose(QStringLiteral("Choose a file"), QFileDialog::AcceptOpen,
                     f.path("answers.qev"), QString());
    QCOMPARE(named, QStringList{"fileNameEdit"});
}

void FileChooserTest::enteringAFolderLeavesNoCompletionList() {
    Fixture f;
    QVERIFY(QDir(f.dir.path()).mkdir("answers.qev"));
    write(f.path("answers.qev/inside.qev"), "1\r\n");
    QPointer<QWidget> popup;
    bool stillOpen = false, popupShown = false;
    QString nameAfter, folderAfter;
    test::whenModal([&](QWidget* w) {
        auto* dialog = qobject_cast<QFileDialog*>(w);
        CloseOnFailure guard{dialog};
        QVERIFY(dialog);
        QVERIFY(QTest::qWaitForWindowActive(dialog));
        dialog->setDirectory(f.dir.path());
        waitForFolder(dialog, f.dir.path(), 1);
        QLineEdit* name = nameField(dialog);
        name->setFocus();
        QTest::keyClicks(name, f.path("answ"), Qt::NoModifier, 20);
        popup = name->completer()->popup();
        QTRY_VERIFY(popup->isVisible()); // the one match
        popupShown = true;
        QTest::keyClicks(popup, "ers.qev", Qt::NoModifier, 20);
        QTest::keyClick(popup->isVisible() ? static_cast<QWidget*>(popup) : name, Qt::Key_Return);
        stillOpen = dialog->isVisible();
        folderAfter = dialog->directory().absolutePath();
        QTest::qWait(300); // the folder's contents come in meanwhile
        nameAfter = name->text();
        for (QWidget* top : QApplication::topLevelWidgets())
            QVERIFY2(!(top->isVisible() && top->windowType() == Qt::Popup),
                     qPrintable(top->metaObject()->className()));
        QVERIFY(name->hasFocus());
        QTest::keyClicks(name, "saved");
        QTest::keyClick(name, Qt::Key_Return);
    });
    const QString result =
        f.chooser.choose(QStringLiteral("Choose a save file"), QFileDialog::AcceptSave);
    QVERIFY(popupShown);
    QVERIFY(stillOpen);
    QCOMPARE(folderAfter, f.path("answers.qev"));
    QCOMPARE(nameAfter, QString());
    QCOMPARE(result, f.path("answers.qev/saved.qev"));
}

namespace {

// Types `name` into the dialog's name field at a person's pace and presses Enter.
void typeName(QFileDialog* dialog, const QString& name) {
    QLineEdit* field = nameField(dialog);
    field->setFocus();
    field->selectAll();
    QTest::keyClicks(field, name, Qt::NoModifier, 20);
    QTest::keyClick(field, Qt::Key_Return);
}

} // namespace

// The program runs in a folder of its own while the dialog shows another: a typed name is
// one in the folder shown, whatever the working folder holds.
void FileChooserTest::typedNameIsInTheShownFolder_data() {
    QTest::addColumn<QString>("shown");   // folders in the folder shown
    QTest::addColumn<QString>("working"); // folders in the working folder
    QTest::addColumn<QString>("typed");   // the names typed, one dialog page each
    QTest::addColumn<QString>("chosen");  // in the folder shown
    QTest::addColumn<int>("mode");
    QTest::newRow("a folder shown, none in the working folder")
        << "box"
        << ""
        << "box|inside"
        << "box/inside.qev" << int(QFileDialog::AcceptSave);
    QTest::newRow("a folder in the working folder, none shown")
        << ""
        << "box"
        << "box"
        << "box.qev" << int(QFileDialog::AcceptSave);
    QTest::newRow("a folder's path in the working folder")
        << ""
        << "box|box/sub"
        << "box/sub"
        << "box/sub.qev" << int(QFileDialog::AcceptSave);
    QTest::newRow("a path through a folder shown") << "box"
                                                   << "box"
                                                   << "box/sub"
                                                   << "box/sub.qev" << int(QFileDialog::AcceptSave);
    QTest::newRow("open: a folder shown, none in the working folder")
        << "box"
        << ""
        << "box|inside"
        << "box/inside.qev" << int(QFileDialog::AcceptOpen);
}

void FileChooserTest::typedNameIsInTheShownFolder() {
    QFETCH(QString, shown);
    QFETCH(QString, working);
    QFETCH(QString, typed);
    QFETCH(QString, chosen);
    QFETCH(int, mode);
    Fixture f;
    QTemporaryDir workingDir;
    for (const QString& folder : shown.split('|', Qt::SkipEmptyParts))
        QVERIFY(QDir(f.dir.path()).mkpath(folder));
    for (const QString& folder : working.split('|', Qt::SkipEmptyParts))
        QVERIFY(QDir(workingDir.path()).mkpath(folder));
    const QString before = QDir::currentPath();
    QVERIFY(QDir::setCurrent(workingDir.path()));
    const QStringList names = typed.split('|');
    QStringList folders;
    test::whenModal([&](QWidget* w) {
        auto* dialog = qobject_cast<QFileDialog*>(w);
        CloseOnFailure guard{dialog};
        QVERIFY(dialog);
        QVERIFY(QTest::qWaitForWindowActive(dialog));
        for (const QString& name : names) {
            if (!dialog->isVisible())
                break;
            folders << dialog->directory().absolutePath();
            typeName(dialog, name);
        }
    });
    const QString result =
        f.chooser.choose(QStringLiteral("t"), QFileDialog::AcceptMode(mode), f.path("start.qev"));
    QDir::setCurrent(before);
    QCOMPARE(result, f.path(chosen));
    QCOMPARE(folders.size(), names.size());
    QCOMPARE(folders.constFirst(), f.dir.path());
    // Nothing was made in the working folder.
    QCOMPARE(QDir(workingDir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
             working.isEmpty() ? QStringList() : QStringList{"box"});
}

// A pipe, a device or a socket at the name typed: Save says so and stays open, asks nothing
// about replacing it, and leaves it as it was.
void FileChooserTest::savesOnlyOverARegularFile_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("typed");
    QTest::newRow("a pipe") << "pipe"
                            << "thing.qev";
    QTest::newRow("a pipe, by the name without its ending") << "pipe"
                                                            << "thing";
    QTest::newRow("a device") << "device"
                              << "thing.qev";
    QTest::newRow("a socket") << "socket"
                              << "thing.qev";
}

void FileChooserTest::savesOnlyOverARegularFile() {
    QFETCH(QString, kind);
    QFETCH(QString, typed);
    Fixture f;
    const QByteArray thing = QFile::encodeName(f.path("thing.qev"));
    int socketFd = -1;
    if (kind == "pipe") {
        QCOMPARE(::mkfifo(thing.constData(), 0644), 0);
    } else if (kind == "device") {
        // /dev/null's numbers, in the test's own folder.
        if (::mknod(thing.constData(), S_IFCHR | 0666, makedev(1, 3)) != 0)
            QSKIP("device nodes cannot be made here (not root)");
    } else {
        socketFd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        QVERIFY(std::size_t(thing.size()) < sizeof(address.sun_path));
        std::copy(thing.begin(), thing.end(), address.sun_path);
        QCOMPARE(::bind(socketFd, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);
    }
    struct stat before {};
    QCOMPARE(::lstat(thing.constData(), &before), 0);

    // The person answers every question as the one who found the fault did: Yes to
    // replacing, OK to a warning, and then types another name.
    QStringList boxes;
    int pages = 0;
    test::ModalWatcher person([&](QWidget* w) {
        if (auto* box = qobject_cast<QMessageBox*>(w)) {
            boxes << box->objectName();
            if (box->objectName() == "msgNotAFile")
                QVERIFY(box->text().contains(QString::fromUtf8(thing)));
            (box->button(QMessageBox::Yes) ? box->button(QMessageBox::Yes)
                                           : box->button(QMessageBox::Ok))
                ->click();
        } else if (auto* dialog = qobject_cast<QFileDialog*>(w)) {
            CloseOnFailure guard{dialog};
            if (pages == 0)
                QVERIFY(QTest::qWaitForWindowActive(dialog));
            typeName(dialog, pages++ == 0 ? typed : QStringLiteral("other.qev"));
            guard.dialog = nullptr;
        }
    });
    const QString result = f.chooser.choose(QStringLiteral("Choose a save file"),
                                            QFileDialog::AcceptSave, f.path("sheet.qev"));
    if (socketFd >= 0)
        ::close(socketFd);
    QCOMPARE(boxes, QStringList{"msgNotAFile"});
    QCOMPARE(result, f.path("other.qev"));
    struct stat after {};
    QCOMPARE(::lstat(thing.constData(), &after), 0);
    QCOMPARE(after.st_mode, before.st_mode);
    QCOMPARE(after.st_ino, before.st_ino);
    QCOMPARE(after.st_rdev, before.st_rdev);
}

void FileChooserTest::folderKeptBetweenRuns_data() {
    // "sub", "gone" (removed since), "unused" (chosen there, but the save or open did not
    // happen) or "" (none yet)
    QTest::addColumn<QString>("lastUsed");
    QTest::addColumn<bool>("otherKind"); // asked for another kind of file
    QTest::newRow("the folder last used") << "sub" << false;
    QTest::newRow("chosen, but not used: home") << "unused" << false;
    QTest::newRow("another kind keeps its own") << "sub" << true;
    QTest::newRow("a folder that is gone: home") << "gone" << false;
    QTest::newRow("none yet: home") << "" << false;
}

void FileChooserTest::folderKeptBetweenRuns() {
    QFETCH(QString, lastUsed);
    QFETCH(bool, otherKind);
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkdir("sub"));
    const QString key = QStringLiteral("kept-") + QString::fromLatin1(QTest::currentDataTag());
    QWidget owner;
    if (!lastUsed.isEmpty()) {
        // One run chooses a file in the folder.
        FileChooser first(&owner, QStringLiteral("GetFile"), key);
        test::whenModal([&](QWidget* w) {
            auto* dialog = qobject_cast<QFileDialog*>(w);
            nameField(dialog)->setText(dir.filePath("sub/chosen.qev"));
            static_cast<QDialog*>(dialog)->accept();
        });
        QCOMPARE(first.choose("t", QFileDialog::AcceptSave), dir.filePath("sub/chosen.qev"));
        if (lastUsed != "unused")
            first.used(dir.filePath("sub/chosen.qev"));
        if (lastUsed == "gone")
            QVERIFY(QDir(dir.filePath("sub")).removeRecursively());
    }
    // The next run, a chooser made afresh.
    FileChooser next(&owner, QStringLiteral("GetFile"), otherKind ? key + "-other" : key);
    QString opened;
    test::whenModal([&](QWidget* w) {
        opened = qobject_cast<QFileDialog*>(w)->directory().absolutePath();
        w->close();
    });
    QCOMPARE(next.choose("t", QFileDialog::AcceptOpen), QString());
    const QString expected =
        lastUsed == "sub" && !otherKind ? dir.filePath("sub") : QDir::homePath();
    QCOMPARE(opened, QDir(expected).absolutePath());
    QCOMPARE(next.startFolder(), expected);
}

void FileChooserTest::typesComeFromNamesAlone_data() {
    // The folder's and the answer file's type in the dialog's language, whether or not Qt's
    // translation has the one and the desktop's MIME database the other (the tests' has not).
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("folderType");
    QTest::addColumn<QString>("answerFileType");
    QTest::newRow("en") << ""
                        << "Folder"
                        << "QEVA answer file";
    QTest::newRow("de") << "de"
                        << "Ordner"
                        << "QEVA-Antwortdatei";
    QTest::newRow("es") << "es"
                        << "Carpeta"
                        << "Archivo de respuestas de QEVA";
}

void FileChooserTest::typesComeFromNamesAlone() {
    // What a file holds would tell another type than its name; reading it could hang.
    QFETCH(QString, language);
    QFETCH(QString, folderType);
    QFETCH(QString, answerFileType);
    const test::InLanguage inLanguage(language);
    QTemporaryDir dir;
    write(dir.filePath("picture.txt"), QByteArray("\x89PNG\r\n\x1a\n", 8));
    write(dir.filePath("noname"), "%PDF-1.4\n");
    write(dir.filePath("sheet.QEV"), "1\r\n");
    QWidget owner;
    FileChooser chooser(&owner, QStringLiteral("GetFile"), QStringLiteral("types"));
    QString text, none, folder, answers;
    bool ours = false;
    test::whenModal([&](QWidget* w) {
        auto* dialog = qobject_cast<QFileDialog*>(w);
        const QAbstractFileIconProvider* icons = dialog->iconProvider();
        ours = icons && dynamic_cast<const QFileIconProvider*>(icons);
        text = icons->type(QFileInfo(dir.filePath("picture.txt")));
        none = icons->type(QFileInfo(dir.filePath("noname")));
        folder = icons->type(QFileInfo(dir.path()));
        answers = icons->type(QFileInfo(dir.filePath("sheet.QEV")));
        w->close();
    });
    chooser.choose("t", QFileDialog::AcceptOpen);
    QVERIFY(ours);
    const QMimeDatabase mimes;
    QCOMPARE(text, mimes.mimeTypeForName("text/plain").comment());
    QCOMPARE(none, mimes.mimeTypeForName("application/octet-stream").comment());
    QCOMPARE(folder, folderType);
    QCOMPARE(answers, answerFileType);
    // What Qt's own provider would have read.
    QCOMPARE(mimes.mimeTypeForFile(dir.filePath("noname")).name(), QString("application/pdf"));
}

void FileChooserTest::qtTextsInTheProgramsWords_data() {
    // Qt's translations say "Verzeichnis" and "fichero" where the program says "Ordner" and
    // "archivo"; the dialog speaks as the program does.
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("nameLabel");
    QTest::addColumn<QString>("typeLabel");
    QTest::addColumn<QString>("parentButton");
    QTest::newRow("en") << ""
                        << "File &name:"
                        << "Files of type:"
                        << "Parent Directory";
    QTest::newRow("de") << "de"
                        << "Datei&name:"
                        << "Dateien des Typs:"
                        << "Übergeordneter Ordner";
    QTest::newRow("es") << "es"
                        << "&Nombre de archivo:"
                        << "Archivos de tipo:"
                        << "Carpeta superior";
}

void FileChooserTest::qtTextsInTheProgramsWords() {
    QFETCH(QString, language);
    QFETCH(QString, nameLabel);
    QFETCH(QString, typeLabel);
    QFETCH(QString, parentButton);
    const test::InLanguage inLanguage(language);
    QWidget owner;
    FileChooser chooser(&owner, QStringLiteral("GetFile"), QStringLiteral("words"));
    QString name, type, parent;
    test::whenModal([&](QWidget* w) {
        if (const auto* l = w->findChild<QLabel*>(QStringLiteral("fileNameLabel")))
            name = l->text();
        if (const auto* l = w->findChild<QLabel*>(QStringLiteral("fileTypeLabel")))
            type = l->text();
        if (const auto* b = w->findChild<QWidget*>(QStringLiteral("toParentButton")))
            parent = b->toolTip();
        w->close();
    });
    chooser.choose("t", QFileDialog::AcceptSave);
    QCOMPARE(name, nameLabel);
    QCOMPARE(type, typeLabel);
    QCOMPARE(parent, parentButton);
}

void FileChooserTest::columnsShowWholeTexts_data() {
    QTest::addColumn<qreal>("fontScale"); // of the program's font, beside the screen's density
    QTest::newRow("the program's font") << 1.0;
    QTest::newRow("a font half as large again") << 1.5;
}

void FileChooserTest::columnsShowWholeTexts() {
    // Size, type and date of each file in the save dialog need no ellipsis, at this screen's
    // density and with the program's font or a larger one, and the list needs no sideways
    // scrolling to show them.
    QFETCH(qreal, fontScale);
    const QFont before = QApplication::font();
    QFont font = before;
    font.setPointSizeF(before.pointSizeF() * fontScale);
    QApplication::setFont(font);
    const auto restore = qScopeGuard([&] { QApplication::setFont(before); });
    QTemporaryDir dir;
    write(dir.filePath("sheet.qev"), QByteArray(214, '0'));
    write(dir.filePath("notes.txt"), QByteArray(3000, 'n'));
    write(dir.filePath("result.png"), QByteArray(2'500'000, 'p'));
    QWidget owner;
    FileChooser chooser(&owner, QStringLiteral("GetResultFile"), QStringLiteral("columns"));
    QStringList cut;
    int needed = 0, shown = 0;
    test::whenModal([&](QWidget* w) {
        auto* dialog = qobject_cast<QFileDialog*>(w);
        CloseOnFailure guard{dialog};
        dialog->setViewMode(QFileDialog::Detail);
        dialog->setDirectory(dir.path());
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        waitForFolder(dialog, dir.path(), 3);
        auto* tree = dialog->findChild<QTreeView*>(QStringLiteral("treeView"));
        QVERIFY(tree && tree->isVisible());
        QHeaderView* header = tree->header();
        QTRY_VERIFY(header->sectionSize(2) > 0);
        const auto cutTexts = [&] {
            QStringList found;
            for (int row = 0; row < 3; ++row) {
                for (int column = 0; column < header->count(); ++column) {
                    const QModelIndex index = tree->model()->index(row, column, tree->rootIndex());
                    QStyleOptionViewItem option;
                    option.initFrom(tree);
                    option.font = tree->font();
                    const int width = tree->itemDelegate()->sizeHint(option, index).width();
                    const int room =
                        header->sectionSize(column) - (column == 0 ? tree->indentation() : 0);
                    if (width > room)
                        found << QString("%1 (%2 > %3)")
                                     .arg(index.data().toString())
                                     .arg(width)
                                     .arg(room);
                }
            }
            return found;
        };
        // The dialog may take a moment to grow to its columns.
        if (!QTest::qWaitFor([&] { return cutTexts().isEmpty(); }, 2000))
            qWarning("the columns stayed too narrow");
        cut = cutTexts();
        needed = header->length();
        shown = tree->viewport()->width();
        w->close();
    });
    chooser.choose("Save the results", QFileDialog::AcceptSave, QStringLiteral("result.png"));
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(", ")));
    QVERIFY2(needed <= shown, qPrintable(QString("%1 > %2").arg(needed).arg(shown)));
}

QTEST_MAIN(FileChooserTest)
#include "test_file_chooser.moc"
