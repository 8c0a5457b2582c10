/*
 * Wraps a callback; keepingIn captures its string by reference, so a later report overwrites an
 * earlier one.
 */
#include "errorsink.h"

#include <QtGlobal>

ErrorSink::ErrorSink(Report report) : m_report(std::move(report))
{
    Q_ASSERT(m_report);
}

ErrorSink ErrorSink::keepingIn(QString &message)
{
    return ErrorSink([&message](const QString &reported) { message = reported; });
}
