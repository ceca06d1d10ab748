#pragma once

#include <QObject>
#include <QString>

#include <type_traits>

namespace qeva::test {

namespace detail {
void reportMissing(const QObject* parent, const QString& name, const char* className,
                   const char* file, int line);
void keepStandIn(QObject* standIn);
} // namespace detail

// The child of `parent` of class T named `name`. A missing one fails the running test at the
// caller's line and hands back a blank stand-in of the class, so that the rest of the test
// function runs harmlessly and the other tests still run (a class that cannot be made blank
// gives nullptr).
template <typename T>
T* child(const QObject* parent, const QString& name, const char* file = __builtin_FILE(),
         int line = __builtin_LINE()) {
    if (parent) {
        if (T* found = parent->findChild<T*>(name))
            return found;
    }
    detail::reportMissing(parent, name, T::staticMetaObject.className(), file, line);
    if constexpr (std::is_default_constructible_v<T>) {
        auto* standIn = new T;
        detail::keepStandIn(standIn);
        return standIn;
    } else {
        return nullptr;
    }
}

} // namespace qeva::test
