#pragma once

#include <QObject>
#include <QPoint>
#include <QRect>
#include <QString>

class QAction;
class QImage;
class QMenu;
class QPdfWriter;
class QPainter;
class QPrinter;
class QRegion;

namespace qeva {

class EndScreen;
class FileChooser;
class SpokenNotice;

// What the results window offers for keeping its result, by its context menu and the standard
// shortcuts: Copy (the picture and a text summary), Save As (PNG or PDF) and Print. It adds no
// control to the window.
class ResultExport : public QObject {
    Q_OBJECT
public:
    enum class Format { Png, Pdf };

    explicit ResultExport(EndScreen* window);

    // The window's client area as the screen shows it, at the screen's pixel ratio, but for
    // the OK button, which is left out.
    QImage picture() const;
    // Draws the window (without its OK button) into `target` on any painter, scaled to fit and
    // centred; what is text in the window stays text.
    void draw(QPainter& painter, QRect target) const;

    void copyToClipboard();
    void saveAs();
    // Writes the result to `path`; the file appears only once it is complete. A failure is
    // told over the window, naming the file and the reason.
    bool saveTo(const QString& path, Format format);
    void print();
    // Prints one page on a printer already set up; false when it cannot be started (or
    // printing is not installed).
    bool printOn(QPrinter& printer) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    static int drawingResolution();
    QRegion keptRegion() const;
    void showMenu(QPoint position);
    // Tells a screen reader that a command is done.
    void confirm(const QString& done);
    bool drawPages(QPdfWriter& pdf) const;

    EndScreen* m_window;
    QAction* m_copy = nullptr;
    QAction* m_saveAs = nullptr;
    QAction* m_print = nullptr;
    FileChooser* m_chooser = nullptr;
    SpokenNotice* m_notice = nullptr;
    QString m_pending; // a notice waiting for the window to be active again
    QMenu* m_menu = nullptr;
};

} // namespace qeva
