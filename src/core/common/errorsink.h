#pragma once

#include <QString>
#include <functional>

// Where the message of a failure goes. An operation that can fail is handed
// a sink and reports its failure there, once, before it returns false; the
// caller decides what the user sees: the windows show a message box, the
// command line writes to stderr, a test keeps the message.
class ErrorSink {
public:
    using Report = std::function<void(const QString &message)>;

    // report must be callable.
    explicit ErrorSink(Report report);

    // A sink that puts the message into `message`, which must outlive it.
    static ErrorSink keepingIn(QString &message);

    void report(const QString &message) const { m_report(message); }

private:
    Report m_report;
};
