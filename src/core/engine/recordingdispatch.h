#pragma once

#include "automationdispatch.h"
#include "calllog.h"

#include <memory>

// An automation object that writes every statement made on it to a call log
// and passes it on to the object it wraps; the objects it returns are wrapped
// the same way. Each object is named after the chain of members that gave
// it, except the print run's own variables: the application is ExcelApp, the
// workbook from Workbooks.Add() is ExcelWorkbook, the active sheet read right
// after Sheets.Add() is ExcelSheet, and the application's active chart is
// ActiveChart. A failure scripted in the log is thrown instead of passing the
// statement on.
class RecordingDispatch final : public AutomationDispatch {
public:
    RecordingDispatch(DispatchPtr inner, QString label, std::shared_ptr<CallLog> log);

    // The application as CreateObject gives it, with its line recorded.
    static DispatchPtr createApplication(const QString &progId, DispatchPtr inner,
                                         std::shared_ptr<CallLog> log);

    QVariant get(const QString &member, const QVariantList &args) override;
    QVariant call(const QString &member, const QVariantList &args,
                  const QVariantMap &named) override;
    void put(const QString &member, const QVariant &value, const QVariantList &args) override;

private:
    QVariant wrap(const QVariant &result, const QString &label) const;

    DispatchPtr m_inner;
    QString m_label;
    std::shared_ptr<CallLog> m_log;
};
