#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>

// The lines a recording engine writes, one per automation statement, and
// the failures a test scripts into them. A line reads like the statement:
//   ExcelSheet.Cells(1,1).Font.Size = 8.25
//   ExcelApp.ActiveSheet.PrintOut(From:=1, To:=1)
//   ExcelWorkbook.Worksheets.Count -> 3
// Texts are quoted, booleans true or false, whole numbers plain and other
// numbers with a decimal point ("10.0"), so a line shows the value's type.
class CallLog {
public:
    // Throws the scripted failure, as a failure of member, when the
    // statement text matches it.
    void check(const QString &text, const QString &member);
    void record(const QString &line) { m_lines << line; }
    // The occurrence-th statement from now whose text contains text fails
    // with reason.
    void failAt(const QString &text, const QString &reason, int occurrence = 1);

    const QStringList &lines() const { return m_lines; }
    void clear() { m_lines.clear(); }

    static QString formatValue(const QVariant &value);
    // "(1,2)", "(From:=1, To:=1)", "()" for a call without arguments, and
    // nothing for a property without indexes.
    static QString formatArguments(const QVariantList &args, const QVariantMap &named, bool isCall);

private:
    QStringList m_lines;
    QString m_failText;
    QString m_failReason;
    int m_failOccurrence = 0;
};
