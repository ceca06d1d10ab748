// The program in each of its languages: which one the desktop asks for, the start-up windows,
// the first question and Qt's own dialogs, in the person's language throughout.
#include <QtTest>

#include <QAccessible>
#include <QLocale>

#include <QAction>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>

#include "app/Startup.h"
#include "core/Tally.h"
#include "results/EndScreen.h"
#include "tests/support/Languages.h"
#include "tests/support/ModalHelper.h"
#include "tests/support/QuestionnaireFixture.h"
#include "ui/language/Language.h"

using namespace qeva;

namespace {

// A QDialogButtonBox orders its buttons by the platform's layout, so the texts are sorted to
// compare alike on every desktop; the expected lists in qtDialogs_data are sorted the same way. A
// null box gives an empty list, so the comparison fails instead of the test crashing.
QStringList buttonTexts(const QDialogButtonBox* box) {
    QStringList texts;
    if (box)
        for (const QAbstractButton* b : box->buttons())
            texts << b->text();
    texts.sort();
    return texts;
}

} // namespace

// QtTest runs each slot once per row of the table that the slot of the same name with _data fills.
// Where a test needs a language it holds a test::InLanguage in a local variable, so the language
// lasts for that scope and has to be set up before any text is loaded or any window is made.
class LanguagesTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { prepareApplication(); }
    // QtTest calls this after every test function and every data row, passed or failed, so that a
    // dialog one row leaves open does not meet the next.
    void cleanup() { test::closeModal(); }

    void chooseLanguage_data();
    void chooseLanguage();
    void startUp_data();
    void startUp();
    void qtDialogs_data();
    void qtDialogs();
    void itemsFollowTheLanguage();
    void itemsAsTheTranslationGivesThem();
    void resultsSummary_data();
    void resultsSummary();
};

// The expected value is a bare language code, or empty for the program's own English; the "en"
// rows of the other tables pass the same empty name. The first column is the locale for messages,
// the second the person's list of languages in order of preference.
void LanguagesTest::chooseLanguage_data() {
    QTest::addColumn<QString>("messages"); // LC_ALL, LC_MESSAGES or LANG, the first one set
    QTest::addColumn<QStringList>("preferred");
    QTest::addColumn<QString>("expected");
    QTest::newRow("nothing set") << "" << QStringList{} << "";
    // With the locale C or POSIX the list has no say: "de" stands in it here, yet the result is
    // English. The row "C.UTF-8" holds the same for C with an encoding behind it.
    QTest::newRow("C ignores LANGUAGE") << "C" << QStringList{"de"} << "";
    QTest::newRow("POSIX ignores LANGUAGE") << "POSIX" << QStringList{"es"} << "";
    QTest::newRow("C.UTF-8") << "C.UTF-8" << QStringList{"de_DE"} << "";
    QTest::newRow("German") << "de_DE.UTF-8" << QStringList{"de-DE"} << "de";
    // Territory, encoding and modifier all drop away: "de_AT@euro" comes down to "de". The list
    // may write the territory with a hyphen, as in "es-MX", or with an underscore, as in "de_AT".
    QTest::newRow("Austrian, euro") << "de_AT@euro" << QStringList{"de_AT@euro"} << "de";
    QTest::newRow("Mexican Spanish") << "es_MX.UTF-8" << QStringList{"es-MX", "es"} << "es";
    QTest::newRow("French") << "fr_FR.UTF-8" << QStringList{"fr-FR", "fr"} << "";
    // The list is walked in order and a language without a translation is passed over: "fr" has
    // none, so "es" is taken. When nothing in the list has one, as in the French and Brazilian
    // rows, English remains.
    QTest::newRow("LANGUAGE fr:es") << "fr_FR.UTF-8" << QStringList{"fr", "es"} << "es";
    // The list outranks the locale: the locale says German, but "es_ES" leads the list and gives
    // "es".
    QTest::newRow("LANGUAGE over LANG") << "de_DE.UTF-8" << QStringList{"es_ES", "de"} << "es";
    // English counts as a match although it has no translation of its own. If "en_GB" were passed
    // over as "fr" is, the "de" behind it would win and a person who prefers English would get
    // German.
    QTest::newRow("English comes first") << "de_DE.UTF-8" << QStringList{"en_GB", "de"} << "";
    QTest::newRow("American English") << "en_US.UTF-8" << QStringList{"en-US"} << "";
    QTest::newRow("Brazilian") << "pt_BR.UTF-8" << QStringList{"pt-BR", "pt"} << "";
    QTest::newRow("upper case") << "DE_DE" << QStringList{"DE_DE"} << "de";
}

void LanguagesTest::chooseLanguage() {
    QFETCH(QString, messages);
    QFETCH(QStringList, preferred);
    QFETCH(QString, expected);
    // The namespace is needed: inside the class the plain name finds the test slot, which takes no
    // arguments and hides the function under test.
    QCOMPARE(qeva::chooseLanguage(messages, preferred), expected);
}

// The titles stand in the order in which the windows open, so each row also fixes how many windows
// there are and which comes first.
void LanguagesTest::startUp_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("titles"); // the disclaimer's, the instructions', the question's
    QTest::addColumn<QString>("stem");
    QTest::addColumn<QString>("choiceA");
    QTest::addColumn<QString>("locale"); // as Qt names the program's language to a screen reader
    QTest::newRow("en") << ""
                        << QStringList{"QEVA Calculator Disclaimer", "QEVA: Instructions",
                                       "QEVA : Question #1 of 70"}
                        << "At a party do you :"
                        << "interact with many, including strangers"
                        << "en";
    QTest::newRow("de") << "de"
                        << QStringList{"QEVA-Rechner: Haftungsausschluss", "QEVA: Anleitung",
                                       "QEVA: Frage 1 von 70"}
                        << "Unterhältst du dich auf einer Party:"
                        << "mit vielen, auch mit Fremden?"
                        << "de";
    QTest::newRow("es") << "es"
                        << QStringList{"Calculadora QEVA: aviso legal", "QEVA: instrucciones",
                                       "QEVA: pregunta 1 de 70"}
                        << "En una fiesta, ¿te relacionas:"
                        << "con muchos, incluso con desconocidos?"
                        << "es";
}

// Main shows its windows one after another, and the watcher notes each and dismisses it so that
// Main can go on. The comparisons wait until Main has returned, when the titles of the whole run
// are together.
void LanguagesTest::startUp() {
    QFETCH(QString, language);
    QFETCH(QStringList, titles);
    QFETCH(QString, stem);
    QFETCH(QString, choiceA);
    QFETCH(QString, locale);

    // The language has to be in place before Main, which fills the record with the items as well
    // as opening the windows.
    const test::InLanguage inLanguage(language);
    // QLocale() is the default locale, whose name joins language and territory, as in "de_DE"; the
    // section before the underscore leaves "de".
    QCOMPARE(QLocale().name().section('_', 0, 0), locale);
    QStringList seen;
    QString shownStem, shownChoice;
    // The callback writes to the three variables above by reference. They are declared before the
    // watcher, so they outlive it.
    const test::ModalWatcher watcher([&](QWidget* w) {
        seen << w->windowTitle();
        // The question window is known by its object name, since its title changes with the
        // language. Its texts are read first, because the exit action then ends the run.
        if (w->objectName() == "Question") {
            shownStem = test::child<QLabel>(w, "lblQuestion")->text();
            shownChoice = test::child<QRadioButton>(w, "optChoiceA")->text();
            test::child<QAction>(w, "mniFileExit")->trigger();
        } else if (auto* ok = w->findChild<QPushButton*>("cmdOK")) {
            // The disclaimer and the instructions are left by their OK button. A window with
            // neither that button nor the name "Question" is closed, so that it cannot hold up
            // Main, and its title still lands in the list.
            ok->click();
        } else {
            w->close();
        }
    });
    SharedRecord record;
    Main(record);
    // Comparing whole lists catches a missing, an extra or a misplaced window as well as a wrong
    // title.
    QCOMPARE(seen, titles);
    QCOMPARE(shownStem, stem);
    QCOMPARE(shownChoice, choiceA);
    // The item bank itself holds the language, as every reader of the record finds it.
    QCOMPARE(QString::fromStdString(record.QuestionText[1]), stem);
}

// The button texts are in sorted order, so the same button can change place between rows: the OK
// button is last in German as "&OK" but first in Spanish as "&Aceptar", ahead of "&Cancelar".
void LanguagesTest::qtDialogs_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("question");
    QTest::addColumn<QStringList>("unsavedButtons");
    QTest::addColumn<QStringList>("jumpTexts"); // title, prompt, then the sorted buttons
    QTest::addColumn<QStringList>("openTexts"); // title, filter, accept button
    QTest::newRow("en") << ""
                        << "Some answers have not been saved. Save them before they are lost?"
                        << QStringList{"&Cancel", "&Discard", "&Save"}
                        << QStringList{"Jump To",
                                       "Please enter desired question number :", "&Cancel", "&OK"}
                        << QStringList{"Choose an file to open", "QEVA Log Files (*.qev)", "&Open"};
    QTest::newRow("de") << "de"
                        << "Einige Antworten sind noch nicht gespeichert. Jetzt speichern, "
                           "bevor sie verloren gehen?"
                        << QStringList{"&Abbrechen", "&Speichern", "&Verwerfen"}
                        << QStringList{"Zu Frage", "Nummer der gewünschten Frage:", "&Abbrechen",
                                       "&OK"}
                        << QStringList{"Datei zum Öffnen wählen", "QEVA-Antwortdateien (*.qev)",
                                       "&Öffnen"};
    QTest::newRow("es") << "es"
                        << "Hay respuestas sin guardar. ¿Guardarlas antes de que se pierdan?"
                        << QStringList{"&Cancelar", "&Descartar", "&Guardar"}
                        << QStringList{"Saltar a", "Número de la pregunta deseada:", "&Aceptar",
                                       "&Cancelar"}
                        << QStringList{"Elegir archivo que abrir",
                                       "Archivos de respuestas de QEVA (*.qev)", "&Abrir"};
}

// One questionnaire window serves all the dialogs in turn: the question about unsaved answers, the
// jump prompt, the file dialog, and the exit at the end. Each of the first three is dismissed
// without effect, so the next finds the window still open.
void LanguagesTest::qtDialogs() {
    QFETCH(QString, language);
    QFETCH(QString, question);
    QFETCH(QStringList, unsavedButtons);
    QFETCH(QStringList, jumpTexts);
    QFETCH(QStringList, openTexts);

    const test::InLanguage inLanguage(language);
    test::QuestionnaireFixture f;
    QVERIFY(f.showActive());

    QString text;
    QStringList buttons;
    f.record.Answers[1] = AnswerA; // an answer no file holds
    // The callback has to be set before the action is triggered, because trigger() comes back only
    // once the modal dialog is closed. By then the texts have been collected and can be compared.
    test::whenModal([&](QWidget* w) {
        auto* box = qobject_cast<QMessageBox*>(w);
        // In a lambda QVERIFY returns from the lambda alone; the failure is recorded for the test
        // all the same.
        QVERIFY(box);
        text = box->text();
        buttons = buttonTexts(box->findChild<QDialogButtonBox*>());
        // Cancel calls off the exit and keeps the answer unsaved. The window stays for the dialogs
        // below, and the last exit meets the same question again.
        box->button(QMessageBox::Cancel)->click();
    });
    f.action("mniFileExit")->trigger();
    QCOMPARE(text, question);
    QCOMPARE(buttons, unsavedButtons);

    QStringList jump;
    test::whenModal([&](QWidget* w) {
        auto* input = qobject_cast<QInputDialog*>(w);
        QVERIFY(input);
        // The list is built in the order of the table's column: title, prompt, then the sorted
        // button texts, four entries in all.
        jump << input->windowTitle() << input->labelText()
             << buttonTexts(input->findChild<QDialogButtonBox*>());
        // Rejecting the prompt means no jump is made, so the number in it does not matter.
        input->reject();
    });
    f.action("lblJump")->trigger();
    QCOMPARE(jump, jumpTexts);

    QStringList open;
    test::whenModal([&](QWidget* w) {
        auto* dialog = qobject_cast<QFileDialog*>(w);
        QVERIFY(dialog);
        const auto* box = dialog->findChild<QDialogButtonBox*>();
        // A missing box or button ends as an empty text in the list, which fails the comparison,
        // rather than as a null pointer being followed.
        const QAbstractButton* accept = box ? box->button(QDialogButtonBox::Open) : nullptr;
        // Joining the filters shows an extra one as well: the table expects a single filter, and a
        // second would appear behind a semicolon.
        open << dialog->windowTitle() << dialog->nameFilters().join(';')
             << (accept ? accept->text() : QString());
        dialog->reject();
    });
    f.action("mniFileOpen")->trigger();
    QCOMPARE(open, openTexts);
    // The answer set at the start is still unsaved, so this exit asks once more. This time the
    // question is answered so that the exit goes through.
    test::whenModal(test::discardOrOk);
    f.action("mniFileExit")->trigger();
}

void LanguagesTest::itemsFollowTheLanguage() {
    // Each language of its own: no item stays English, and no two items of one language read
    // alike in stem and both completions.
    for (const QString& language : qeva::translatedLanguages()) {
        SharedRecord english, translated;
        // The reference is loaded without a text source and before the language is set, so it
        // holds the English items.
        LoadQuestions(english);
        {
            // The inner scope ends the language as soon as the items are loaded. The comparisons
            // work on the texts the record has kept.
            const test::InLanguage inLanguage(language);
            LoadQuestions(translated, itemInLanguage);
        }
        // Items are numbered from 1, so index 0 is never looked at.
        for (int i = 1; i <= QuestionCount; ++i) {
            // Names the language and the item in the failure message, for example "de, item 12",
            // since the plain condition would not tell which pass of the loops failed.
            const QString where = QStringLiteral("%1, item %2").arg(language).arg(i);
            QVERIFY2(translated.QuestionText[i] != english.QuestionText[i], qPrintable(where));
            QVERIFY2(translated.ChoiceAText[i] != english.ChoiceAText[i], qPrintable(where));
            QVERIFY2(translated.ChoiceBText[i] != english.ChoiceBText[i], qPrintable(where));
            QVERIFY2(translated.ChoiceAText[i] != translated.ChoiceBText[i], qPrintable(where));
            // Comparing only with earlier items meets each pair once, which for 70 items is 70 *
            // 69 / 2 = 2415 pairs. Two items may share a stem or a completion; the check fails
            // only when all three texts are the same.
            for (int j = 1; j < i; ++j)
                QVERIFY2(translated.QuestionText[i] != translated.QuestionText[j] ||
                             translated.ChoiceAText[i] != translated.ChoiceAText[j] ||
                             translated.ChoiceBText[i] != translated.ChoiceBText[j],
                         qPrintable(where));
        }
        // Loading items in another language changes texts alone; the answers must come out as they
        // do for English.
        QCOMPARE(translated.Answers, english.Answers);
    }
}

namespace {

// The item as the installed translation itself gives it, English where it gives none.
std::string fromTranslation(const char* english, const char* key) {
    // The key is passed as the disambiguation, which keeps the same English words in two items
    // apart. The function takes and returns what itemInLanguage does, so LoadQuestions accepts
    // either as its source.
    const QString text = QCoreApplication::translate("Items", english, key);
    return text.toStdString();
}

} // namespace

// Two records are filled under the same language, one through itemInLanguage and one through
// fromTranslation, and compared text by text. A table that no longer matches its translation shows
// up here with the language and the item.
void LanguagesTest::itemsAsTheTranslationGivesThem() {
    // The item bank is filled from tables made of the translations at build time; they hold
    // exactly what the translation says, for every text of every item.
    for (const QString& language : qeva::translatedLanguages()) {
        const test::InLanguage inLanguage(language);
        SharedRecord fromTables, translated;
        LoadQuestions(fromTables, itemInLanguage);
        LoadQuestions(translated, fromTranslation);
        for (int i = 1; i <= QuestionCount; ++i) {
            const QString where = QStringLiteral("%1, item %2").arg(language).arg(i);
            QVERIFY2(fromTables.QuestionText[i] == translated.QuestionText[i], qPrintable(where));
            QVERIFY2(fromTables.ChoiceAText[i] == translated.ChoiceAText[i], qPrintable(where));
            QVERIFY2(fromTables.ChoiceBText[i] == translated.ChoiceBText[i], qPrintable(where));
        }
    }
    // A text the tables do not hold under its key is still looked up in the translation.
    const test::InLanguage german(QStringLiteral("de"));
    // The text is the stem of item 1 under the key of item 2, a pair the tables do not have. The
    // answer must be the one the translation gives for that odd pair, whatever it is.
    QCOMPARE(itemInLanguage("At a party do you :", "item 2"),
             fromTranslation("At a party do you :", "item 2"));
    // The same text under its proper key, which the tables do hold, as the counterpart to the
    // lookup above.
    QCOMPARE(itemInLanguage("At a party do you :", "item 1"),
             fromTranslation("At a party do you :", "item 1"));
}

// The rows belong to a questionnaire answered with the first choice throughout, so the type is
// ESTJ, the first letter of each scale, and the first scale stands at 100 to 0. Dashes are part of
// the translated text: the English line has a hyphen between the poles, the German and Spanish
// ones an en dash.
void LanguagesTest::resultsSummary_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("lines");    // the first three of the copied summary
    QTest::addColumn<QStringList>("meanings"); // a reader's: the sensing bar's, the type code's
    QTest::newRow("en") << ""
                        << QStringList{"Your QEVA type is : ESTJ",
                                       "Strength of each preference, from 0 at the centre line "
                                       "to 100 at the end of a bar:",
                                       "E extroversion 100 - I introversion 0"}
                        << QStringList{"100 percent toward sensing on the scale sensing – "
                                       "intuition, from 0 at the centre line to 100 at the end "
                                       "of the bar",
                                       "The type code has one letter of each scale, in this "
                                       "order: E extroversion or I introversion; S sensing or N "
                                       "intuition; T thinking or F feeling; J judgement or P "
                                       "perception. An X stands for a scale that leans to "
                                       "neither pole."};
    QTest::newRow("de") << "de"
                        << QStringList{"Dein QEVA-Typ: ESTJ",
                                       "Stärke jeder Präferenz, von 0 an der Mittellinie bis 100 "
                                       "am Ende eines Balkens:",
                                       "E Extraversion 100 – I Introversion 0"}
                        << QStringList{"100 Prozent in Richtung Empfinden auf der Skala "
                                       "Empfinden – Intuition, von 0 an der Mittellinie bis 100 "
                                       "am Ende des Balkens",
                                       "Der Typcode hat einen Buchstaben jeder Skala, in dieser "
                                       "Reihenfolge: E Extraversion oder I Introversion; S "
                                       "Empfinden oder N Intuition; T Denken oder F Fühlen; J "
                                       "Urteilen oder P Wahrnehmen. Ein X steht für eine Skala, "
                                       "die zu keinem Pol neigt."};
    QTest::newRow("es") << "es"
                        << QStringList{"Tu tipo QEVA es: ESTJ",
                                       "Fuerza de cada preferencia, de 0 en la línea central a "
                                       "100 al final de una barra:",
                                       "E extraversión 100 – I introversión 0"}
                        << QStringList{"100 por ciento hacia sensación en la escala sensación – "
                                       "intuición, de 0 en la línea central a 100 al final de "
                                       "la barra",
                                       "El código de tipo tiene una letra de cada escala, en "
                                       "este orden: E extraversión o I introversión; S sensación "
                                       "o N intuición; T pensamiento o F sentimiento; J juicio o "
                                       "P percepción. Una X indica una escala que no se inclina "
                                       "hacia ningún polo."};
}

// The order matters: items and answers go into the record, Sweep works out the scores from them,
// and only then does the window show the results that summary() and the descriptions are read
// from.
void LanguagesTest::resultsSummary() {
    // The summary the results window puts on the clipboard speaks the window's language.
    QFETCH(QString, language);
    QFETCH(QStringList, lines);
    QFETCH(QStringList, meanings);
    const test::InLanguage inLanguage(language);
    SharedRecord record;
    LoadQuestions(record, itemInLanguage);
    for (int i = 1; i <= QuestionCount; ++i)
        record.Answers[i] = AnswerA;
    Sweep(record);
    EndScreen window(record);
    window.DispResults();
    const QStringList summary = window.summary().split('\n');
    // More than three lines means that the summary goes on past the three compared here.
    QVERIFY(summary.size() > 3);
    QCOMPARE(summary.mid(0, 3), lines);
    // What a screen reader finds of the figures' and letters' meaning, in the same language.
    QCOMPARE(window.findChild<QWidget*>("guaSguage")->accessibleDescription(), meanings.value(0));
    // value(1) gives an empty string when a row has too few meanings, so a short row fails the
    // comparison instead of reading past the list.
    QCOMPARE(window.findChild<QWidget*>("lblQEVAType")->accessibleDescription(), meanings.value(1));
    // Qt owns the interface it returns, so it is not deleted here.
    QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(&window);
    QStringList captions; // the texts for a screen reader alone
    // A child without an object() has no widget behind it, so it exists for screen readers only;
    // the ordinary widgets are passed over.
    for (int i = 0; i < spoken->childCount(); ++i)
        if (QAccessibleInterface* c = spoken->child(i); c && !c->object())
            captions << c->text(QAccessible::Name);
    // This has to come first: on failure it leaves the test, so constFirst() below never meets an
    // empty list.
    QCOMPARE(captions.size(), 1);
    QVERIFY2(captions.constFirst().endsWith(meanings.value(1)), qPrintable(captions.join('|')));
}

// QTEST_MAIN supplies a main with a QApplication, which the windows need. The .moc file is
// included because the class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(LanguagesTest)
#include "test_languages.moc"
