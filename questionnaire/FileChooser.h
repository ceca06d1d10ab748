#pragma once

#include <QFileDialog>
#include <QObject>
#include <QString>

namespace qeva {

// The questionnaire window's file dialog, `GetFile`, which Save and Open share. Its settings
// last as long as the window, but each use shows a dialog made for that use alone and destroys
// it afterwards, together with everything it opened: no name typed or offered in one use, and
// no completion list that the typing brought up, is left over for the next.
class FileChooser : public QObject {
    Q_OBJECT
public:
    explicit FileChooser(QWidget* owner);

    // Options for every dialog shown from now on, in addition to the fixed settings.
    void setOption(QFileDialog::Option option, bool on = true);

    // Shows a modal save or open dialog with this title. It offers `offered` (a full path) in
    // its name field and starts in that file's folder; without one it offers no name and
    // starts in the folder of the last file chosen, or the working folder. Returns the chosen
    // path, empty when the dialog was cancelled.
    QString choose(const QString& title, QFileDialog::AcceptMode mode,
                   const QString& offered = QString());

private:
    QWidget* m_owner;
    QFileDialog::Options m_options = QFileDialog::DontConfirmOverwrite;
    QString m_folder;
};

} // namespace qeva
