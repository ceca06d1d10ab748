#pragma once

#include <QTimer>
#include <QWidget>

#include <chrono>
#include <memory>
#include <utility>

namespace qeva {

// A window the program opens, and hides rather than deletes when it is done with it: a
// screen reader still busy with the key that closed it asks after it for a moment (Orca 48:
// about 0.3 s), and a window that is gone answers with nothing but complaints. It is deleted
// a few seconds later, or with its owner. A window without an owner goes at once: nothing
// else would delete it at the end.
struct DeleteWhenUnheard {
    static constexpr std::chrono::milliseconds KeptHidden{5000};

    void operator()(QWidget* window) const {
        window->hide();
        if (window->parentWidget())
            QTimer::singleShot(KeptHidden, window, &QObject::deleteLater);
        else
            delete window;
    }
};

template <typename Window> using ClosingWindow = std::unique_ptr<Window, DeleteWhenUnheard>;

template <typename Window, typename... Args> ClosingWindow<Window> openWindow(Args&&... args) {
    return ClosingWindow<Window>(new Window(std::forward<Args>(args)...));
}

} // namespace qeva
