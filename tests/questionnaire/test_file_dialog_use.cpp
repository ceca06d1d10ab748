#include <QtTest>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QCompleter>
#include <QDir>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QTemporaryDir>

#include <functional>
#include <memory>

#include "app/Startup.h"
#include "core/AnswerFile.h"
#include "questionnaire/AnswerFileIO.h"
#include "tests/support/ModalHelper.h"
#include "tests/support/QuestionnaireFixture.h"

using namespace qeva;

namespace {

QByteArray readAll(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return "<none>";
    return file.readAll();
}

void write(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

QByteArray sheetBytes(int current, const ItemTable<Int16>& answers) {
    const std::string s = WriteAnswerFile(Int16(current), answers);
    return QByteArray(s.data(), qsizetype(s.size()));
}

// Answers the windows that a command opens, one step a window in the order they come, and
// notes what each showed. A window the script has no step for is noted and closed.
class Person {
public:
    using Step = std::function<void(QWidget*)>;

    explicit Person(QWidget* window) : m_window(window) {}
    ~Person() { *m_over = true; }

    Person& then(Step step) {
        m_steps.push_back(std::move(step));
        return *this;
    }
    // Arms the script before the command that opens the first window, and disarms it once
    // the command is over.
    void start() { arm(); }
    void stop() { *m_over = true; }

    QStringList seen;    // object name of each window
    QStringList offered; // each file dialog's name field as it opened
    QStringList folders; // and the folder it opened in

private:
    void arm() {
        auto over = m_over;
        test::whenModal(
            [this, over](QWidget* w) {
                if (*over)
                    return;
                seen << w->objectName();
                if (auto* dialog = qobject_cast<QFileDialog*>(w)) {
                    auto* name = dialog->findChild<QLineEdit*>("fileNameEdit");
                    offered << (name ? name->text() : QString("<no name field>"));
                    folders << dialog->directory().absolutePath();
                }
                if (m_next < m_steps.size()) {
                    m_steps[m_next++](w);
                } else {
                    seen.last() += " (unexpected)";
                    w->close();
                }
                arm();
            },
            m_window, 1000);
    }

    QWidget* m_window;
    std::vector<Step> m_steps;
    std::size_t m_next = 0;
    std::shared_ptr<bool> m_over = std::make_shared<bool>(false);
};

Person::Step reply(QMessageBox::StandardButton button) {
    return [button](QWidget* w) {
        auto* box = qobject_cast<QMessageBox*>(w);
        QVERIFY(box && box->button(button));
        box->button(button)->click();
    };
}

// Chooses a file as a person does: types its name over what the name field offers, and
// accepts.
Person::Step choose(const QString& folder, const QString& name) {
    return [folder, name](QWidget* w) {
        auto* dialog = qobject_cast<QFileDialog*>(w);
        QVERIFY(dialog);
        QVERIFY(QTest::qWaitForWindowActive(dialog));
        dialog->setDirectory(folder);
        // A person starts typing once the folder is on screen.
        auto* model = dialog->findChild<QFileSystemModel*>();
        QVERIFY(model);
        QTRY_VERIFY(model->rowCount(model->index(folder)) > 0);
        auto* edit = dialog->findChild<QLineEdit*>("fileNameEdit");
        edit->setFocus();
        edit->selectAll();
        // A quick typist, yet no machine: keys that all land within the moment the dialog
        // takes to settle can leave Qt's file list holding on to the name offered.
        QTest::keyClicks(edit, name, Qt::NoModifier, 30);
        QCOMPARE(edit->text(), name);
        // The dialog's own accept checks the name; queued, so that a question it asks comes
        // to the next step.
        QMetaObject::invokeMethod(dialog, &QDialog::accept, Qt::QueuedConnection);
    };
}

// Accepts what the dialog offers: Enter in its name field, which has the keyboard.
Person::Step acceptOffered() {
    return [](QWidget* w) {
        auto* name = w->findChild<QLineEdit*>("fileNameEdit");
        QVERIFY(name);
        QTest::keyClick(name, Qt::Key_Return);
        QVERIFY(!w->isVisible());
    };
}

Person::Step cancel() {
    return [](QWidget* w) { w->close(); };
}

struct Fixture : test::QuestionnaireFixture {
    QTemporaryDir dir;
    ItemTable<Int16> a, b; // what fileA.qev (at item 5) and fileB.qev (at item 9) hold

    Fixture() {
        window->show();
        for (int i = 1; i <= QuestionCount; ++i) {
            a[i] = Int16(i % 2 ? AnswerA : AnswerB);
            b[i] = Int16(i % 3 ? AnswerB : AnswerA);
        }
        write(path("fileA.qev"), sheetBytes(5, a));
        write(path("fileB.qev"), sheetBytes(9, b));
    }
    QString path(const QString& name) const { return dir.filePath(name); }
    void run(const char* action, Person& person) {
        person.start();
        child<QAction>(action)->trigger();
        person.stop();
    }
    void open(const QString& name) {
        Person person(window.get());
        person.then(choose(dir.path(), name));
        run("mniFileOpen", person);
    }
    // Whether New would ask first, that is whether the window holds answers no file has.
    bool holdsUnsavedAnswers() {
        Person person(window.get());
        person.then(reply(QMessageBox::Cancel));
        run("mnuFileNew", person);
        return person.seen == QStringList{"msgUnsavedAnswers"};
    }
};

} // namespace

class FileDialogUseTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { prepareApplication(); }

    void everyUseIsAFreshDialog();
    void offeredNames_data();
    void offeredNames();
    void startFileIsTheSheetsFile();
    void onlyAUseSetsTheStartFolder_data();
    void onlyAUseSetsTheStartFolder();
    void openOverUnsavedAnswers_data();
    void openOverUnsavedAnswers();
    void openLoadsWhatTheFileHoldsAfterTheQuestion_data();
    void openLoadsWhatTheFileHoldsAfterTheQuestion();
};

void FileDialogUseTest::everyUseIsAFreshDialog() {
    // A name typed into one dialog, and the completion list the typing brought up, go with
    // that dialog.
    Fixture f;
    QPointer<QFileDialog> first;
    QPointer<QWidget> popup;
    Person person(f.window.get());
    person.then([&](QWidget* w) {
        first = qobject_cast<QFileDialog*>(w);
        QVERIFY(first);
        first->setDirectory(f.dir.path());
        auto* name = first->findChild<QLineEdit*>("fileNameEdit");
        QVERIFY(name && name->completer());
        QVERIFY(QTest::qWaitForWindowActive(first));
        auto* model = first->findChild<QFileSystemModel*>();
        QVERIFY(model);
        QTRY_VERIFY(model->rowCount(model->index(f.dir.path())) > 0);
        name->setFocus();
        QTest::keyClicks(name, "file", Qt::NoModifier, 30);
        popup = name->completer()->popup();
        QTRY_VERIFY(popup->isVisible());
        first->reject();
    });
    f.run("mniFileOpen", person);
    QCOMPARE(person.seen, QStringList{"GetFile"});
    QVERIFY(!first || !first->isVisible());
    QVERIFY(!popup || !popup->isVisible());
    for (QWidget* w : QApplication::topLevelWidgets())
        QVERIFY2(!(w->isVisible() && w->windowType() == Qt::Popup),
                 qPrintable(w->metaObject()->className()));

    Person again(f.window.get());
    again.then([&](QWidget* w) {
        QVERIFY(w != first.data());
        cancel()(w);
    });
    f.run("mniFileSave", again);
    QCOMPARE(again.offered, QStringList{""});
    QCOMPARE(f.record.InputReady, FlagTrue);
}

void FileDialogUseTest::onlyAUseSetsTheStartFolder_data() {
    QTest::addColumn<QString>("command"); // in the folder "other"
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("told"); // the warning that came, if any
    QTest::addColumn<bool>("used");
    QTest::newRow("a save refused in the recovery folder") << "mniFileSave"
                                                           << "recovery-1.qev"
                                                           << "msgSaveRefused" << false;
    QTest::newRow("a refused file") << "mniFileOpen"
                                    << "bad.qev"
                                    << "msgOpenRefused" << false;
    QTest::newRow("a save") << "mniFileSave"
                            << "saved.qev"
                            << "" << true;
    QTest::newRow("an open") << "mniFileOpen"
                             << "fileA.qev"
                             << "" << true;
}

// The folder the next dialog starts in is the folder of a save or open that happened, and
// stays as it was after one that was refused (the recovery folder is never offered).
void FileDialogUseTest::onlyAUseSetsTheStartFolder() {
    QFETCH(QString, command);
    QFETCH(QString, name);
    QFETCH(QString, told);
    QFETCH(bool, used);
    Fixture f;
    const QString other = f.path("other");
    QVERIFY(QDir().mkdir(other));
    write(f.path("other/fileA.qev"), sheetBytes(5, f.a));
    write(f.path("other/bad.qev"), "not an answer file\n");
    f.window->keepForRecovery(other, false);
    const QString start = f.window->fileDialog()->startFolder();
    QVERIFY(start != other);

    Person person(f.window.get());
    person.then(choose(other, name));
    if (!told.isEmpty())
        person.then(reply(QMessageBox::Ok));
    f.run(command.toLatin1().constData(), person);
    const QStringList seen = told.isEmpty() ? QStringList{"GetFile"} : QStringList{"GetFile", told};
    QCOMPARE(person.seen, seen);

    Person next(f.window.get());
    next.then(cancel());
    f.run("mniFileOpen", next);
    QCOMPARE(next.folders, QStringList{QDir(used ? other : start).absolutePath()});
}

void FileDialogUseTest::offeredNames_data() {
    // Commands before the last one, each "open:NAME", "save:NAME" or "new"; then the command
    // whose dialog is looked at, and what it offers.
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("offered");
    QTest::newRow("fresh sheet") << QStringList{} << "save"
                                 << "";
    QTest::newRow("opened") << QStringList{"open:fileA.qev"} << "save"
                            << "fileA.qev";
    QTest::newRow("saved") << QStringList{"save:fileC.qev"} << "save"
                           << "fileC.qev";
    QTest::newRow("opened, then saved elsewhere")
        << QStringList{"open:fileA.qev", "save:fileC.qev"} << "save"
        << "fileC.qev";
    QTest::newRow("opened, then new") << QStringList{"open:fileA.qev", "new"} << "save"
                                      << "";
    QTest::newRow("opened, then a refused file")
        << QStringList{"open:fileA.qev", "open:bad.qev"} << "save"
        << "fileA.qev";
    QTest::newRow("open never offers a name") << QStringList{"open:fileA.qev"} << "open"
                                              << "";
}

void FileDialogUseTest::offeredNames() {
    QFETCH(QStringList, before);
    QFETCH(QString, command);
    QFETCH(QString, offered);
    Fixture f;
    write(f.path("bad.qev"), "not an answer file\r\n");
    for (const QString& step : before) {
        Person person(f.window.get());
        const QString name = step.section(':', 1);
        if (step == "new") {
            f.run("mnuFileNew", person);
        } else if (step.startsWith("open")) {
            person.then(choose(f.dir.path(), name));
            if (name == "bad.qev")
                person.then(reply(QMessageBox::Ok)); // the refusal
            f.run("mniFileOpen", person);
        } else {
            person.then(choose(f.dir.path(), name));
            f.run("mniFileSave", person);
        }
        QVERIFY2(!person.seen.join(' ').contains("unexpected"), qPrintable(person.seen.join(' ')));
    }
    Person person(f.window.get());
    person.then(cancel());
    f.run(command == "save" ? "mniFileSave" : "mniFileOpen", person);
    QCOMPARE(person.offered, QStringList{offered});
    // It opens where the last file was chosen.
    if (!before.isEmpty())
        QCOMPARE(person.folders, QStringList{QDir(f.dir.path()).absolutePath()});
}

void FileDialogUseTest::startFileIsTheSheetsFile() {
    // Named on the command line relative to the working folder, it is what Save offers.
    test::QuestionnaireFixture f;
    QTemporaryDir dir;
    write(dir.filePath("start.qev"), sheetBytes(5, ItemTable<Int16>{}));
    const QString home = QDir::currentPath();
    QVERIFY(QDir::setCurrent(dir.path()));
    f.window->openOnShow(QStringLiteral("start.qev"));
    f.window->show();
    QTRY_COMPARE(f.record.CurrentQuestion, 5);
    QVERIFY(QDir::setCurrent(home)); // the file is known by its full path from now on
    Person person(f.window.get());
    person.then(acceptOffered());
    person.start();
    f.child<QAction>("mniFileSave")->trigger();
    person.stop();
    QCOMPARE(person.offered, QStringList{"start.qev"});
    QCOMPARE(person.folders, QStringList{QDir(dir.path()).absolutePath()});
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"start.qev"});
    QCOMPARE(QDir(home).entryList({"start.qev"}, QDir::Files), QStringList());
}

void FileDialogUseTest::openOverUnsavedAnswers_data() {
    QTest::addColumn<int>("reply");         // to the question before unsaved answers are lost
    QTest::addColumn<QString>("saveTo");    // in the save dialog: "offered", a name, or "cancel"
    QTest::addColumn<bool>("loaded");       // fileB's sheet is in the window afterwards
    QTest::addColumn<QString>("changedIn"); // the file that holds the changed sheet, if any
    QTest::newRow("cancel") << int(QMessageBox::Cancel) << "" << false << "";
    QTest::newRow("discard") << int(QMessageBox::Discard) << "" << true << "";
    QTest::newRow("save, dialog cancelled") << int(QMessageBox::Save) << "cancel" << false << "";
    QTest::newRow("save to the name offered")
        << int(QMessageBox::Save) << "offered" << true << "fileA.qev";
    QTest::newRow("save to another file")
        << int(QMessageBox::Save) << "fileC.qev" << true << "fileC.qev";
    // Another file than the sheet's: replacing it asks first.
    QTest::newRow("save over the file being opened")
        << int(QMessageBox::Save) << "fileB.qev" << true << "fileB.qev";
    QTest::newRow("save over the file being opened, not replaced")
        << int(QMessageBox::Save) << "fileB.qev:No" << false << "";
}

void FileDialogUseTest::openOverUnsavedAnswers() {
    QFETCH(int, reply);
    QFETCH(QString, saveTo);
    QFETCH(bool, loaded);
    QFETCH(QString, changedIn);
    Fixture f;
    f.open("fileA.qev");
    QCOMPARE(f.record.CurrentQuestion, 5);
    QTest::mouseClick(f.child<QWidget>("optChoiceB"), Qt::LeftButton); // item 5, never saved
    ItemTable<Int16> changed = f.a;
    changed[5] = AnswerB;
    QVERIFY(f.record.Answers == changed);
    const QByteArray changedBytes = sheetBytes(6, changed);

    Person person(f.window.get());
    person.then(choose(f.dir.path(), "fileB.qev"))
        .then(::reply(QMessageBox::StandardButton(reply)));
    if (saveTo == "cancel")
        person.then(cancel());
    else if (saveTo == "offered")
        person.then(acceptOffered());
    else if (saveTo == "fileB.qev")
        person.then(choose(f.dir.path(), saveTo)).then(::reply(QMessageBox::Yes));
    else if (saveTo == "fileB.qev:No") // back in the dialog, which is then cancelled
        person.then(choose(f.dir.path(), "fileB.qev"))
            .then(::reply(QMessageBox::No))
            .then(cancel());
    else if (!saveTo.isEmpty())
        person.then(choose(f.dir.path(), saveTo));
    f.run("mniFileOpen", person);

    QStringList expectSeen{"GetFile", "msgUnsavedAnswers"};
    if (reply == QMessageBox::Save) {
        expectSeen << "GetFile";
        // Save offers the file the sheet came from, never the one being opened.
        QCOMPARE(person.offered.value(1), QString("fileA.qev"));
    }
    if (saveTo.startsWith("fileB.qev"))
        expectSeen << "msgReplaceFile";
    if (saveTo == "fileB.qev:No")
        expectSeen << "GetFile";
    QCOMPARE(person.seen, expectSeen);

    // Each file holds what it held before or, the one saved to, the changed sheet.
    QCOMPARE(readAll(f.path("fileA.qev")),
             changedIn == "fileA.qev" ? changedBytes : sheetBytes(5, f.a));
    QCOMPARE(readAll(f.path("fileB.qev")),
             changedIn == "fileB.qev" ? changedBytes : sheetBytes(9, f.b));
    QCOMPARE(readAll(f.path("fileC.qev")),
             changedIn == "fileC.qev" ? changedBytes : QByteArray("<none>"));

    // The window shows fileB as it is now on disk, or the changed sheet as it was.
    if (loaded && changedIn != "fileB.qev") {
        QCOMPARE(f.record.CurrentQuestion, 9);
        QVERIFY(f.record.Answers == f.b);
    } else {
        QCOMPARE(f.record.CurrentQuestion, 6);
        QVERIFY(f.record.Answers == changed);
    }
    QCOMPARE(f.window->windowTitle(),
             QString("QEVA : Question #%1 of 70").arg(f.record.CurrentQuestion));
    QCOMPARE(f.record.InputReady, FlagTrue);
    // What counts as saved is what a file holds: only a sheet no file holds makes New ask.
    QCOMPARE(f.holdsUnsavedAnswers(), !loaded);
}

void FileDialogUseTest::openLoadsWhatTheFileHoldsAfterTheQuestion_data() {
    QTest::addColumn<QByteArray>("meanwhile"); // fileB while the question is open; "-" removed
    QTest::addColumn<bool>("loaded");
    ItemTable<Int16> other;
    other[70] = AnswerB;
    QTest::newRow("another sheet") << sheetBytes(70, other) << true;
    QTest::newRow("no answer file any more") << QByteArray("3\r\n") << false;
    QTest::newRow("removed") << QByteArray("-") << false;
}

void FileDialogUseTest::openLoadsWhatTheFileHoldsAfterTheQuestion() {
    QFETCH(QByteArray, meanwhile);
    QFETCH(bool, loaded);
    Fixture f;
    QTest::mouseClick(f.child<QWidget>("optChoiceA"), Qt::LeftButton); // item 1, never saved
    const ItemTable<Int16> before = f.record.Answers;

    Person person(f.window.get());
    person.then(choose(f.dir.path(), "fileB.qev")).then([&](QWidget* w) {
        if (meanwhile == "-")
            QVERIFY(QFile::remove(f.path("fileB.qev")));
        else
            write(f.path("fileB.qev"), meanwhile);
        reply(QMessageBox::Discard)(w);
    });
    if (!loaded)
        person.then(reply(QMessageBox::Ok)); // the refusal
    f.run("mniFileOpen", person);

    QStringList expectSeen{"GetFile", "msgUnsavedAnswers"};
    if (!loaded)
        expectSeen << "msgOpenRefused";
    QCOMPARE(person.seen, expectSeen);
    if (loaded) {
        QCOMPARE(f.record.CurrentQuestion, 70);
        QCOMPARE(f.record.Answers[70], AnswerB);
        QCOMPARE(f.record.Answers[1], Unanswered);
    } else {
        // Nothing was loaded, so the answers that were to be discarded are still there.
        QCOMPARE(f.record.CurrentQuestion, 2);
        QVERIFY(f.record.Answers == before);
    }
    QCOMPARE(f.holdsUnsavedAnswers(), !loaded);
}

QTEST_MAIN(FileDialogUseTest)
#include "test_file_dialog_use.moc"
