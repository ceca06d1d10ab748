#pragma once

#include <QDialog>
#include <QString>

#include "core/SharedRecord.h"

class QLabel;
class QMenuBar;
class QPushButton;

namespace qeva {

class ChoiceButton;
class FileChooser;
class ImageButton;
class Recovery;

// The questionnaire window. It keeps no state of its own: DrawQuestion brings everything it
// shows in line with the shared record, and every command ends by calling it (but Exit).
class Question : public QDialog {
    Q_OBJECT
public:
    explicit Question(SharedRecord& record, QWidget* parent = nullptr);

    void DrawQuestion();

    // The file dialog that Save and Open share.
    FileChooser* fileDialog() const { return m_getFile; }

    // Opens `path` once the window has first shown, with every check and message of Open, as
    // if the user had chosen it there: a refused file leaves the sheet as it was. For a file
    // named when the program was started; call it before the window shows.
    void openOnShow(const QString& path);

    // From now on unsaved answers are kept in a recovery file in `folder`. With `offerLeft`,
    // the window offers the answers an ended program left there once it first shows, before
    // it opens the file openOnShow() names, which then opens only if they are not restored.
    void keepForRecovery(const QString& folder, bool offerLeft);
    Recovery* recovery() const { return m_recovery; }

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void buildClientArea();
    void buildMenus();
    void openFirstMenu();
    bool moveAlongMenuBar(int key);
    void showFocusedChoice(bool tabulateAppears);
    void keepFocusOnChoice();

    void goToFirst();
    void goBackOne();
    void goForwardOne();
    void goToLast();
    void jumpTo();
    void answerFirstChoice();
    void answerSecondChoice();
    void recordAnswer(Int16 code);
    void pointToOpenQuestions(int answered);
    void startNew();
    void exitProgram();
    void saveSheet();
    void openSheet();
    void takeUpStart();
    bool openChosenFile(const QString& path); // whether it was loaded
    bool saveChosenFile();
    bool mayDiscardAnswers();
    void tabulate();
    bool offerLeftAnswers(const QString& startFile);
    void noteForRecovery(bool leftToLose);
    void tellAnswersNotKept(const QString& reason);
    template <typename Window> void showWindow();

    SharedRecord& m_record;
    QMenuBar* m_menuBar = nullptr;
    QLabel* m_lblQuestion = nullptr;
    QLabel* m_lblCurrent = nullptr;
    ChoiceButton* m_optChoiceA = nullptr;
    ChoiceButton* m_optChoiceB = nullptr;
    QPushButton* m_cmdTabulate = nullptr;
    FileChooser* m_getFile = nullptr;
    QString m_startFile; // opened when the window first shows, then forgotten
    // The answers as they were last started afresh, or as the file last saved or opened holds
    // them: anything else would be lost by New, Open or Exit, which therefore ask first.
    ItemTable<Int16> m_keptAnswers;
    // That file; Save offers it. Empty for a sheet started afresh.
    QString m_sheetFile;
    Recovery* m_recovery = nullptr;
    bool m_offerLeft = false;
    QString m_announced;        // the item and answer a screen reader was last told of
    bool m_toldNotKept = false; // said once, not at every answer
};

} // namespace qeva
