#include "questionnaire/FileChooser.h"

#include <QDir>
#include <QFileInfo>

#include <memory>

namespace qeva {

FileChooser::FileChooser(QWidget* owner) : QObject(owner), m_owner(owner) {
    setObjectName(QStringLiteral("GetFile"));
}

void FileChooser::setOption(QFileDialog::Option option, bool on) {
    m_options.setFlag(option, on);
}

QString FileChooser::choose(const QString& title, QFileDialog::AcceptMode mode,
                            const QString& offered) {
    // Not a child that outlives the call: destroying the dialog takes its completer's pop-up
    // and the file system model's late answers with it.
    auto dialog = std::make_unique<QFileDialog>(m_owner);
    dialog->setObjectName(QStringLiteral("GetFile"));
    dialog->setWindowTitle(title);
    dialog->setOptions(m_options);
    dialog->setNameFilter(tr("QEVA Log Files (*.qev)"));
    dialog->setDefaultSuffix(QStringLiteral("qev"));
    // The open dialog does not insist on an existing file; the save dialog replaces one
    // without asking (DontConfirmOverwrite above).
    dialog->setFileMode(QFileDialog::AnyFile);
    dialog->setAcceptMode(mode);
    if (!offered.isEmpty()) {
        const QFileInfo file(offered);
        dialog->setDirectory(file.absolutePath());
        dialog->selectFile(file.fileName());
    } else {
        dialog->setDirectory(m_folder.isEmpty() ? QDir::currentPath() : m_folder);
    }
    QString chosen;
    if (dialog->exec() == QDialog::Accepted && !dialog->selectedFiles().isEmpty())
        chosen = dialog->selectedFiles().constFirst();
    if (!chosen.isEmpty())
        m_folder = QFileInfo(chosen).absolutePath();
    return chosen;
}

} // namespace qeva
