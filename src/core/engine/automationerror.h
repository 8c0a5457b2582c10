#pragma once

#include <QString>

// The one failure of an automation call: the member that failed and why.
// Thrown by every automation object and caught once by the print run.
struct AutomationError {
    QString member;
    QString reason;

    static AutomationError unknownMember(const QString &member)
    {
        return {member, QStringLiteral("Object doesn't support this property or method")};
    }
    static AutomationError typeMismatch(const QString &member)
    {
        return {member, QStringLiteral("Type mismatch")};
    }
    static AutomationError outOfRange(const QString &member)
    {
        return {member, QStringLiteral("Subscript out of range")};
    }
    static AutomationError wrongArguments(const QString &member)
    {
        return {member, QStringLiteral("Wrong number of arguments or invalid property assignment")};
    }
    // A value outside what the spreadsheet accepts; the limit says which.
    static AutomationError limitPassed(const QString &member, const QString &limit)
    {
        return {member, limit};
    }

    // "Font.Size: the value must lie between 1 and 409"
    QString text() const { return member + QStringLiteral(": ") + reason; }
};
