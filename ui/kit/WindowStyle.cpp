#include "ui/kit/WindowStyle.h"

#include <QApplication>
#include <QEvent>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QHash>
#include <QPalette>
#include <QPointer>
#include <QScreen>
#include <QWidget>

#include <dlfcn.h>
#include <pthread.h>
#include <sched.h>

#include <chrono>
#include <condition_variable>
#include <ctime>
#include <mutex>
#include <thread>

namespace qeva::style {

namespace {

// What the start and the end of the reading share.
struct FontConfigurationReader {
    std::mutex mutex;
    std::condition_variable finished;
    bool done = false;
    std::thread thread;
};

FontConfigurationReader& fontConfigurationReader() {
    static auto* reader = new FontConfigurationReader;
    return *reader;
}

// The processor time a thread has had so far, or -1 where it cannot be read.
long long processorTime(std::thread& thread) {
    clockid_t clock{};
    timespec used{};
    if (pthread_getcpuclockid(thread.native_handle(), &clock) != 0 ||
        clock_gettime(clock, &used) != 0)
        return -1;
    return static_cast<long long>(used.tv_sec) * 1000000000LL + used.tv_nsec;
}

} // namespace

void startReadingFontConfiguration() {
    FontConfigurationReader& reader = fontConfigurationReader();
    if (reader.thread.joinable())
        return;
    // Through the fontconfig that Qt has loaded: linking it here as well would put it early in
    // the order in which every library's symbols are looked up, and slow them all.
    using Init = int (*)();
    const auto init = reinterpret_cast<Init>(dlsym(RTLD_DEFAULT, "FcInit"));
    if (!init)
        return;
    reader.thread = std::thread([init, &reader] {
        // Only on processor time that nothing else wants: connecting to the display waits on
        // Qt's own threads, which must never queue behind this one.
        const sched_param unused{};
        pthread_setschedparam(pthread_self(), SCHED_IDLE, &unused);
        // Qt's font database starts with FcInit() too, and finds the work done.
        init();
        const std::lock_guard lock(reader.mutex);
        reader.done = true;
        reader.finished.notify_all();
    });
}

void finishReadingFontConfiguration() {
    FontConfigurationReader& reader = fontConfigurationReader();
    if (!reader.thread.joinable())
        return;
    // Waited for as long as the reader is getting on. A machine busy on every processor gives
    // it no time, and then Qt reads the configuration itself, as it would without the reader;
    // fontconfig keeps whichever reading is complete first, and the reader is left to finish
    // on its own, to be joined at the end.
    std::unique_lock lock(reader.mutex);
    long long used = processorTime(reader.thread);
    while (!reader.finished.wait_for(lock, std::chrono::milliseconds(5),
                                     [&reader] { return reader.done; })) {
        const long long now = processorTime(reader.thread);
        if (now < 0 || now == used)
            return;
        used = now;
    }
    lock.unlock();
    reader.thread.join();
}

void endReadingFontConfiguration() {
    FontConfigurationReader& reader = fontConfigurationReader();
    if (!reader.thread.joinable())
        return;
    // Nothing waits on the display any more: where the system allows it, the reader is given
    // ordinary time again (an unprivileged thread may not leave the idle class).
    const sched_param unused{};
    pthread_setschedparam(reader.thread.native_handle(), SCHED_OTHER, &unused);
    reader.thread.join();
}

void installFontSubstitutions() {
    // Metric-compatible faces first, so that texts fit the controls they were laid out for.
    const QString sans[] = {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")};
    const QString serif[] = {QStringLiteral("Liberation Serif"), QStringLiteral("DejaVu Serif")};
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"), {sans[0], sans[1]});
    QFont::insertSubstitutions(QStringLiteral("Arial"), {sans[0], sans[1]});
    QFont::insertSubstitutions(QStringLiteral("Times New Roman"), {serif[0], serif[1]});
}

// The installed face that the substitution table gives for a classic family, looked up once.
// Asking for the face itself spares Qt an alias and fallback search for a name that no
// installed font carries, which would cost several milliseconds at start-up for each family.
static QString installedFace(const QString& family) {
    static QHash<QString, QString> faces;
    const auto known = faces.constFind(family);
    if (known != faces.constEnd())
        return *known;
    // The list of installed families, not hasFamily(), which itself runs the alias search.
    static const QStringList installed = QFontDatabase::families();
    // Substitutes come back in lower case; the face keeps the installed spelling.
    const auto installedSpelling = [](const QString& name) {
        for (const QString& f : installed)
            if (f.compare(name, Qt::CaseInsensitive) == 0)
                return f;
        return QString();
    };
    QString face = installedSpelling(family);
    const QStringList substitutes = QFont::substitutes(family);
    for (auto s = substitutes.cbegin(); face.isEmpty() && s != substitutes.cend(); ++s)
        face = installedSpelling(*s);
    if (face.isEmpty())
        face = family; // nothing better installed: let Qt find its own fallback
    faces.insert(family, face);
    return face;
}

static QFont makeFont(const char* family, qreal points, bool bold, bool italic) {
    QFont f(installedFace(QString::fromLatin1(family)));
    f.setPointSizeF(points);
    f.setBold(bold);
    f.setItalic(italic);
    f.setHintingPreference(QFont::PreferFullHinting);
    return f;
}

QFont msSansSerif(qreal points, bool bold) {
    return makeFont("MS Sans Serif", points, bold, false);
}
QFont arial(qreal points, bool bold, bool italic) {
    return makeFont("Arial", points, bold, italic);
}
QFont timesNewRoman(qreal points, bool bold, bool italic) {
    return makeFont("Times New Roman", points, bold, italic);
}

namespace {

// Without a meta-object of its own: it only watches.
class FontKeeper : public QObject { // clazy:exclude=missing-qobject-macro
public:
    FontKeeper(const QFont& font, QObject* parent) : QObject(parent), m_font(font) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        // The application's own notice of a new font, once the widgets have it; setting the
        // font back sends the notice again, which then finds it kept.
        if (event->type() == QEvent::ApplicationFontChange && watched == qApp &&
            QApplication::font() != m_font)
            QApplication::setFont(m_font);
        return false;
    }

private:
    QFont m_font;
};

} // namespace

void keepApplicationFont(const QFont& font) {
    QApplication::setFont(font);
    static QPointer<FontKeeper> keeper;
    delete keeper;
    keeper = new FontKeeper(font, qApp);
    qApp->installEventFilter(keeper);
}

QPalette fixedPalette(const QColor& background) {
    const QColor button(240, 240, 240);
    QPalette p(button, background);
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        const QColor text = group == QPalette::Disabled ? QColor(120, 120, 120) : Qt::black;
        p.setColor(group, QPalette::WindowText, text);
        p.setColor(group, QPalette::Text, text);
        p.setColor(group, QPalette::ButtonText, text);
        p.setColor(group, QPalette::Base, Qt::white);
        p.setColor(group, QPalette::AlternateBase, QColor(245, 245, 245));
        p.setColor(group, QPalette::Highlight, QColor(0, 0, 128));
        p.setColor(group, QPalette::HighlightedText, Qt::white);
        p.setColor(group, QPalette::ToolTipBase, QColor(255, 255, 225));
        p.setColor(group, QPalette::ToolTipText, Qt::black);
        p.setColor(group, QPalette::PlaceholderText, QColor(120, 120, 120));
        p.setColor(group, QPalette::BrightText, Qt::white);
        p.setColor(group, QPalette::Link, QColor(0, 0, 238));
    }
    return p;
}

void applyFixedPalette(QWidget* widget, const QColor& background) {
    widget->setPalette(fixedPalette(background));
    widget->setAttribute(Qt::WA_WindowPropagation);
}

QRect onScreen(QRect wanted, QRect available) {
    if (wanted.right() > available.right())
        wanted.moveRight(available.right());
    if (wanted.bottom() > available.bottom())
        wanted.moveBottom(available.bottom());
    if (wanted.left() < available.left())
        wanted.moveLeft(available.left());
    if (wanted.top() < available.top())
        wanted.moveTop(available.top());
    return wanted;
}

void setupWindow(QWidget* window, int clientWidthTwips, int clientHeightTwips, int leftTwips,
                 int topTwips, const QColor& background) {
    setupWindow(window, QSize(px(clientWidthTwips), px(clientHeightTwips)),
                QPoint(px(leftTwips), px(topTwips)), background);
}

void setupWindow(QWidget* window, QSize size, QPoint position, const QColor& background) {
    applyFixedPalette(window, background);
    window->setFixedSize(size);
    QRect wanted(position, size);
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        wanted = onScreen(wanted, screen->availableGeometry());
    // A top-level widget's geometry is its client area, so this places the client area itself.
    window->setGeometry(wanted);
}

} // namespace qeva::style
