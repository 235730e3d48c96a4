// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/EventGuard.h"

#include <stdexcept>

#include <cstdio>

namespace pellatra {

namespace {
ExceptionHandler& installed()
{
    static ExceptionHandler handler;
    return handler;
}

void writeToStderr(std::exception_ptr error) noexcept
{
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "pellatra: unhandled error: %s\n", e.what());
    } catch (...) {
        std::fprintf(stderr, "pellatra: unhandled error\n");
    }
}
} // namespace

ExceptionHandler setExceptionHandler(ExceptionHandler handler)
{
    return std::exchange(installed(), std::move(handler));
}

void reportException(QObject* sender, std::exception_ptr error) noexcept
{
    if (!installed()) {
        writeToStderr(error);
        return;
    }
    try {
        installed()(sender, error);
    } catch (...) {
        writeToStderr(std::current_exception());
    }
}

QString exceptionText(std::exception_ptr error)
{
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    } catch (...) {
        return {};
    }
}

} // namespace pellatra
