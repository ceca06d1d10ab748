#pragma once

#include <QFileDialog>
#include <QList>
#include <QObject>
#include <QString>

namespace qeva {

// A window's file dialog for one kind of file: the questionnaire's `GetFile`, which Save and
// Open share, and the results' Save As. Its settings last as long as the window, but each use
// shows a dialog made for that use alone and destroys it afterwards, together with everything
// it opened: no name typed or offered in one use, and no completion list that the typing
// brought up, is left over for the next.
//
// Always Qt's own dialog, for what the program mends in it: the name field has the last word
// (a name typed at once beats the one offered), going into a folder leaves no completion list
// behind, the columns are wide enough for what they show, no file is read to find its icon or
// type (a typed /proc path would hang there), and replacing a file asks first.
class FileChooser : public QObject {
    Q_OBJECT
public:
    struct FileType {
        QString filter; // "PNG picture (*.png)"
        QString suffix; // added to a name typed without one while this type is chosen
    };

    // `name` is the dialog's object name. The folder last used is kept between runs under
    // `folderKey`, one for each kind of file.
    FileChooser(QWidget* owner, const QString& name, const QString& folderKey);

    // The types offered in the dialog; the first is chosen when it opens.
    void setTypes(const QList<FileType>& types);

    // Shows a modal save or open dialog with this title. It offers `offered` in its name
    // field: a full path starts in that file's folder, a bare name in the folder last used.
    // Without a name it starts in the folder last used, or the home folder. A typed name is
    // one in the folder the dialog shows. Saving refuses what is not a regular file and asks
    // before it replaces an existing file other than `ownFile`. Returns the chosen path, empty when
    // the dialog was cancelled.
    QString choose(const QString& title, QFileDialog::AcceptMode mode,
                   const QString& offered = QString(), const QString& ownFile = QString());
    // The type chosen in the dialog with the last file (an index into the types).
    int chosenType() const { return m_chosenType; }

    // The folder the dialog starts in without a full path: the one last used for this kind of
    // file, while it is still a folder, else the home folder.
    QString startFolder() const;

    // The file chosen was saved or opened: its folder is the one the dialog starts in from
    // now on. A save or an open that was refused keeps the folder as it was.
    void used(const QString& path) const;

private:
    QWidget* m_owner;
    QString m_folderKey;
    QList<FileType> m_types;
    int m_chosenType = 0;
};

} // namespace qeva
