#include <QtTest>

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QWidget>

#include <dlfcn.h>

#include <atomic>
#include <thread>

#include <wayland-server.h>

#include "tests/support/ModalHelper.h"
#include "ui/desktop/CompositorGlobals.h"
#include "ui/desktop/ModalReturn.h"

using namespace qeva;

// Counts the times a window's native window is shown: each time it is shown anew. (The widget
// itself may stay shown meanwhile.)
class ShowCounter : public QObject {
public:
    explicit ShowCounter(QWidget* window) : m_window(window) { qApp->installEventFilter(this); }
    int shown = 0;
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show && m_window && watched == m_window->windowHandle())
            ++shown;
        return false;
    }

private:
    QPointer<QWidget> m_window;
};

// A compositor of the test's own that advertises only the globals it is given, each as an
// interface of that name with no requests, on a socket in the test's runtime folder.
class Registry {
public:
    explicit Registry(const QList<QByteArray>& names) : m_names(names) {
        m_interfaces.reserve(m_names.size());
        for (const QByteArray& name : m_names) {
            m_interfaces.push_back({name.constData(), 1, 0, nullptr, 0, nullptr});
            wl_global_create(m_display, &m_interfaces.back(), 1, nullptr, &bind);
        }
        m_socket = QByteArray(wl_display_add_socket_auto(m_display));
        m_thread = std::thread([this] {
            wl_event_loop* loop = wl_display_get_event_loop(m_display);
            while (!m_stop) {
                wl_event_loop_dispatch(loop, 20);
                wl_display_flush_clients(m_display);
            }
        });
    }
    ~Registry() {
        m_stop = true;
        m_thread.join();
        // A client that has hung up is freed only when the loop sees it; under load the loop
        // may stop first, and wl_display_destroy frees no client nor its resources.
        wl_display_destroy_clients(m_display);
        wl_display_destroy(m_display);
    }
    Registry(const Registry&) = delete;
    Registry& operator=(const Registry&) = delete;
    QByteArray socket() const { return m_socket; }

private:
    static void bind(wl_client*, void*, uint32_t, uint32_t) {}
    QList<QByteArray> m_names;
    std::vector<wl_interface> m_interfaces;
    wl_display* m_display = wl_display_create();
    QByteArray m_socket;
    std::atomic<bool> m_stop{false};
    std::thread m_thread;
};

class ModalReturnTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void dialogGoesOnRunning();
    void minimisedIsLost_data();
    void minimisedIsLost();
    void compositorGlobals();
    void minimisedModalWindow_data();
    void minimisedModalWindow();
    void blockedWindowGetsTheKeyboard_data();
    void blockedWindowGetsTheKeyboard();
    void maximisedWindow_data();
    void maximisedWindow();
};

void ModalReturnTest::initTestCase() {
    ModalReturn::install(); // offscreen: not Wayland, nothing is watched
    QVERIFY(qApp->findChildren<ModalReturn*>().isEmpty());
    ModalReturn::installAnywhere();
    ModalReturn::installAnywhere(); // a second call adds no second watcher
    QCOMPARE(qApp->findChildren<ModalReturn*>().size(), 1);
}

void ModalReturnTest::dialogGoesOnRunning() {
    // Shown anew, a dialog in exec() is the same dialog: still modal, its loop still running,
    // the keyboard on the control that had it, and its answer the one given afterwards.
    QWidget owner;
    owner.resize(200, 100);
    owner.show();
    QVERIFY(QTest::qWaitForWindowActive(&owner));
    QDialog dialog(&owner);
    auto* field = new QLineEdit(&dialog);
    new QPushButton(QStringLiteral("other"), &dialog);
    dialog.resize(120, 80);
    ShowCounter counter(&dialog);
    bool stillUp = false;
    bool answered = false;
    QPointer<QWidget> focusAfter;
    test::whenModal([&](QWidget* w) {
        field->setFocus();
        field->setText(QStringLiteral("typed"));
        ModalReturn::showAnew(w);
        // Answered later, from the dialog's own loop: a loop that the new showing ended has
        // returned by then.
        QTimer::singleShot(100, w, [&, w] {
            stillUp = w->isVisible() && QApplication::activeModalWidget() == w;
            focusAfter = w->focusWidget();
            answered = true;
            static_cast<QDialog*>(w)->accept();
        });
    });
    QCOMPARE(dialog.exec(), int(QDialog::Accepted));
    QVERIFY(answered);
    QVERIFY(stillUp);
    QCOMPARE(counter.shown, 2);
    QCOMPARE(focusAfter.data(), field);
    QCOMPARE(field->text(), QStringLiteral("typed"));
}

void ModalReturnTest::minimisedIsLost_data() {
    QTest::addColumn<QString>("globals");
    QTest::addColumn<bool>("lost");
    // What Debian 12's compositors advertise to a client such as this program.
    QTest::newRow("weston 10") << "weston_debug_v1 weston_desktop_shell weston_screenshooter "
                                  "wl_compositor wl_data_device_manager wl_output wl_seat wl_shm "
                                  "wl_subcompositor wp_presentation wp_viewporter xdg_wm_base "
                                  "zwp_input_method_v1 zwp_input_panel_v1 "
                                  "zwp_input_timestamps_manager_v1 zwp_pointer_constraints_v1 "
                                  "zwp_relative_pointer_manager_v1 zwp_text_input_manager_v1 "
                                  "zxdg_output_manager_v1"
                               << true;
    QTest::newRow("mutter 43") << "gtk_shell1 wl_compositor wl_data_device_manager wl_output "
                                  "wl_seat wl_shm wl_subcompositor wp_presentation "
                                  "wp_single_pixel_buffer_manager_v1 wp_viewporter "
                                  "xdg_activation_v1 xdg_wm_base "
                                  "zwp_keyboard_shortcuts_inhibit_manager_v1 "
                                  "zwp_pointer_constraints_v1 zwp_pointer_gestures_v1 "
                                  "zwp_primary_selection_device_manager_v1 zwp_tablet_manager_v2 "
                                  "zwp_text_input_manager_v3 zxdg_exporter_v1 zxdg_importer_v1 "
                                  "zxdg_output_manager_v1"
                               << false;
    QTest::newRow("kwin 5.27")
        << "ext_idle_notifier_v1 kde_output_device_v2 kde_output_management_v2 "
           "kde_output_order_v1 org_kde_kwin_appmenu_manager org_kde_kwin_dpms_manager "
           "org_kde_kwin_idle org_kde_kwin_server_decoration_manager "
           "org_kde_kwin_server_decoration_palette_manager org_kde_kwin_shadow_manager "
           "org_kde_plasma_shell org_kde_plasma_virtual_desktop_management wl_compositor "
           "wl_data_device_manager wl_output wl_seat wl_shm wl_subcompositor "
           "wp_content_type_manager_v1 wp_fractional_scale_manager_v1 "
           "wp_tearing_control_manager_v1 wp_viewporter xdg_activation_v1 xdg_wm_base "
           "zwlr_data_control_manager_v1 zwlr_layer_shell_v1 zwp_idle_inhibit_manager_v1 "
           "zwp_keyboard_shortcuts_inhibit_manager_v1 zwp_pointer_constraints_v1 "
           "zwp_pointer_gestures_v1 zwp_primary_selection_device_manager_v1 "
           "zwp_relative_pointer_manager_v1 zwp_tablet_manager_v2 zwp_text_input_manager_v1 "
           "zwp_text_input_manager_v2 zwp_text_input_manager_v3 zxdg_decoration_manager_v1 "
           "zxdg_exporter_v2 zxdg_importer_v2 zxdg_output_manager_v1"
        << false;
    // A task bar of its own could bring the window back.
    QTest::newRow("weston with a list of windows")
        << "weston_desktop_shell wl_compositor xdg_wm_base zwlr_foreign_toplevel_manager_v1"
        << false;
    QTest::newRow("no compositor answered") << QString() << false;
}

void ModalReturnTest::minimisedIsLost() {
    QFETCH(QString, globals);
    QFETCH(bool, lost);
    QCOMPARE(ModalReturn::minimisedIsLost(globals.split(u' ', Qt::SkipEmptyParts)), lost);
}

void ModalReturnTest::compositorGlobals() {
    const bool wasSet = qEnvironmentVariableIsSet("WAYLAND_DISPLAY");
    const QByteArray before = qgetenv("WAYLAND_DISPLAY");
    auto restore = qScopeGuard([&] {
        if (wasSet)
            qputenv("WAYLAND_DISPLAY", before);
        else
            qunsetenv("WAYLAND_DISPLAY");
    });
    {
        Registry compositor({"wl_compositor", "weston_desktop_shell", "xdg_wm_base"});
        QVERIFY(!compositor.socket().isEmpty());
        qputenv("WAYLAND_DISPLAY", compositor.socket());
        // The program links no Wayland client library: without Qt's Wayland platform, which
        // loads it, nothing is asked, as on X11.
        QVERIFY(!dlopen("libwayland-client.so.0", RTLD_NOW | RTLD_NOLOAD));
        QVERIFY(qeva::compositorGlobals().isEmpty());
        void* client = dlopen("libwayland-client.so.0", RTLD_NOW);
        QVERIFY2(client, dlerror());
        QStringList globals = qeva::compositorGlobals();
        globals.sort();
        QCOMPARE(globals,
                 QStringList({QStringLiteral("weston_desktop_shell"),
                              QStringLiteral("wl_compositor"), QStringLiteral("xdg_wm_base")}));
    }
    // Where none answers, nothing is advertised: a minimised window stays so, as elsewhere.
    qputenv("WAYLAND_DISPLAY", "qeva-no-compositor");
    QVERIFY(qeva::compositorGlobals().isEmpty());
}

void ModalReturnTest::minimisedModalWindow_data() {
    QTest::addColumn<bool>("ownerShown");
    QTest::addColumn<bool>("minimisedLost");
    QTest::addColumn<bool>("comesBack");
    QTest::newRow("over a window it blocks") << true << false << true;
    QTest::newRow("alone on the screen") << false << false << false;
    QTest::newRow("alone, where nothing brings it back") << false << true << true;
}

void ModalReturnTest::minimisedModalWindow() {
    QFETCH(bool, ownerShown);
    QFETCH(bool, minimisedLost);
    QFETCH(bool, comesBack);
    ModalReturn* watcher = ModalReturn::installAnywhere();
    watcher->setMinimisedLost(minimisedLost);
    auto lostAgain = qScopeGuard([watcher] { watcher->setMinimisedLost(false); });
    QWidget owner;
    owner.resize(200, 100);
    if (ownerShown) {
        owner.show();
        QVERIFY(QTest::qWaitForWindowActive(&owner));
    }
    QDialog dialog(&owner);
    dialog.resize(120, 80);
    ShowCounter counter(&dialog);
    Qt::WindowStates after;
    test::whenModal([&](QWidget* w) {
        w->setWindowState(Qt::WindowMinimized); // as the minimise button of Qt's title bar does
        QTest::qWait(50);
        after = w->windowState();
        w->close();
    });
    dialog.exec();
    QCOMPARE(bool(after & Qt::WindowMinimized), !comesBack);
    // (The platform's own report of the minimised state may show it once more.)
    QCOMPARE(counter.shown > 1, comesBack);
}

void ModalReturnTest::blockedWindowGetsTheKeyboard_data() {
    QTest::addColumn<bool>("popup");
    QTest::newRow("the window beneath") << false;
    QTest::newRow("a pop-up of the dialog") << true;
}

void ModalReturnTest::blockedWindowGetsTheKeyboard() {
    QFETCH(bool, popup);
    QWidget owner;
    owner.resize(200, 100);
    owner.show();
    QVERIFY(QTest::qWaitForWindowActive(&owner));
    QDialog dialog(&owner);
    dialog.resize(120, 80);
    ShowCounter counter(&dialog);
    bool dialogActiveAgain = false;
    test::whenModal([&](QWidget* w) {
        QVERIFY(QTest::qWaitForWindowActive(w));
        if (popup) {
            QMenu menu(w);
            menu.addAction(QStringLiteral("item"));
            menu.popup(w->mapToGlobal(QPoint(10, 10)));
            QVERIFY(QTest::qWaitForWindowExposed(&menu));
            menu.windowHandle()->requestActivate();
            QTest::qWait(50);
            menu.close();
        } else {
            // The compositor gives the keyboard to the blocked window beneath, as it does when
            // it has minimised the dialog.
            owner.windowHandle()->requestActivate();
            QTRY_COMPARE(counter.shown, 2);
            dialogActiveAgain = QTest::qWaitForWindowActive(w);
        }
        w->close();
    });
    dialog.exec();
    QCOMPARE(counter.shown, popup ? 1 : 2);
    QCOMPARE(dialogActiveAgain, !popup);
}

void ModalReturnTest::maximisedWindow_data() {
    QTest::addColumn<bool>("fixedSize");
    QTest::newRow("fixed size") << true;
    QTest::newRow("resizable") << false;
}

void ModalReturnTest::maximisedWindow() {
    QFETCH(bool, fixedSize);
    QWidget window;
    if (fixedSize)
        window.setFixedSize(150, 90);
    else
        window.resize(150, 90);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    ShowCounter counter(&window);
    window.setWindowState(Qt::WindowMaximized); // the maximise button of Qt's title bar
    QTest::qWait(50);
    QCOMPARE(bool(window.windowState() & Qt::WindowMaximized), !fixedSize);
    QCOMPARE(counter.shown > 0, fixedSize);
    if (fixedSize)
        QCOMPARE(window.size(), QSize(150, 90));
}

QTEST_MAIN(ModalReturnTest)
#include "test_modal_return.moc"
