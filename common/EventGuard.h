// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Qt does not let an exception cross its event loop, so every handler that a
// signal, a menu item or a field exit runs goes through guarded(): whatever
// the handler did not catch goes to the one installed application handler
// (the main window's AppOnException). Nothing else catches broadly.

#include <QObject>
#include <QPointer>
#include <QString>

#include <exception>
#include <functional>
#include <utility>

namespace pellatra {

using ExceptionHandler = std::function<void(QObject* sender, std::exception_ptr error)>;

// Installs the application-wide handler; returns the previous one.
ExceptionHandler setExceptionHandler(ExceptionHandler handler);

// Hands an error to the installed handler. Without one, or when the handler
// itself fails, the error is written to stderr and dropped: a second error
// must never end the program.
void reportException(QObject* sender, std::exception_ptr error) noexcept;

// Runs once each outermost guarded() handler is done, whether or not it
// failed, with its sender: the window records there what a person's action
// changed. Returns the previous one.
using AfterHandler = std::function<void(QObject* sender)>;
AfterHandler setAfterHandler(AfterHandler handler);

// Whether a guarded() handler is running now.
bool handlerRunning();

namespace detail {
// Counts the guarded() handlers running, so that only the outermost one
// ends in the after-handler.
class GuardScope {
public:
    explicit GuardScope(QObject* sender) noexcept;
    ~GuardScope();
    GuardScope(const GuardScope&) = delete;
    GuardScope& operator=(const GuardScope&) = delete;

private:
    QPointer<QObject> m_sender;
};
} // namespace detail

template <class F> void guarded(QObject* sender, F&& f) noexcept
{
    const detail::GuardScope scope(sender);
    try {
        std::forward<F>(f)();
    } catch (...) {
        reportException(sender, std::current_exception());
    }
}

// What an error says of itself (std::exception::what), empty for one that is
// no std::exception.
QString exceptionText(std::exception_ptr error);

// Connects a signal to a handler that runs under guarded(), with the signal's
// sender as the error's sender.
template <class Sender, class Signal, class F>
QMetaObject::Connection connectGuarded(Sender* sender, Signal signal, QObject* context, F f)
{
    return QObject::connect(sender, signal, context,
                            [sender, f](auto&&...) { guarded(sender, f); });
}

} // namespace pellatra
