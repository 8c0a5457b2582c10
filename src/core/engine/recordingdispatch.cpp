/*
 * Logs automation statements around an inner object in a fixed order: check the line against the
 * log, forward the statement, then record it. If the check or the inner object throws, the
 * statement is not recorded. Reading a property that gives an object normally records nothing; its
 * path becomes the label of the returned wrapper and so appears in the next statement made on it.
 */
#include "recordingdispatch.h"

namespace {

const QString ApplicationLabel = QStringLiteral("ExcelApp");

// Ignores case, so a member is recognised in whatever spelling the caller used.
bool is(const QString &member, const char *name)
{
    return member.compare(QLatin1String(name), Qt::CaseInsensitive) == 0;
}

} // namespace

RecordingDispatch::RecordingDispatch(DispatchPtr inner, QString label, std::shared_ptr<CallLog> log)
    : m_inner(std::move(inner)), m_label(std::move(label)), m_log(std::move(log))
{
}

DispatchPtr RecordingDispatch::createApplication(const QString &progId, DispatchPtr inner,
                                                 std::shared_ptr<CallLog> log)
{
    const QString line = QStringLiteral("CreateObject(%1) -> %2")
                             .arg(CallLog::formatValue(progId), ApplicationLabel);
    // Checked before recording, so a creation that is scripted to fail leaves no line.
    log->check(line, QStringLiteral("CreateObject"));
    log->record(line);
    return std::make_shared<RecordingDispatch>(std::move(inner), ApplicationLabel, std::move(log));
}

QVariant RecordingDispatch::get(const QString &member, const QVariantList &args)
{
    const QString path = m_label + u'.' + member + CallLog::formatArguments(args, {}, false);
    m_log->check(path, member);
    const bool onApplication = m_label == ApplicationLabel;
    // Looks at the last recorded line, so this must be settled before anything is recorded here. A
    // second ActiveSheet read finds a different last line and gets its plain path as label.
    const bool newSheet = onApplication && is(member, "ActiveSheet") && !m_log->lines().isEmpty() &&
                          m_log->lines().constLast().endsWith(QLatin1String(".Sheets.Add()"));
    const QVariant result = m_inner->get(member, args);
    if (newSheet) {
        m_log->record(path + QStringLiteral(" -> ExcelSheet"));
        return wrap(result, QStringLiteral("ExcelSheet"));
    }
    if (dispatchOf(result)) {
        const bool activeChart = onApplication && is(member, "ActiveChart");
        return wrap(result, activeChart ? QStringLiteral("ActiveChart") : path);
    }
    // Plain values are logged with what was read, since no later statement would show them.
    m_log->record(path + QStringLiteral(" -> ") + CallLog::formatValue(result));
    return result;
}

QVariant RecordingDispatch::call(const QString &member, const QVariantList &args,
                                 const QVariantMap &named)
{
    const QString statement = m_label + u'.' + member + CallLog::formatArguments(args, named, true);
    m_log->check(statement, member);
    const QVariant result = m_inner->call(member, args, named);
    // The comparison is exact: Workbooks.Add with an argument, or spelled in another case, keeps
    // the statement itself as its label.
    const bool newWorkbook = statement == ApplicationLabel + QStringLiteral(".Workbooks.Add()");
    m_log->record(newWorkbook ? statement + QStringLiteral(" -> ExcelWorkbook") : statement);
    return wrap(result, newWorkbook ? QStringLiteral("ExcelWorkbook") : statement);
}

void RecordingDispatch::put(const QString &member, const QVariant &value, const QVariantList &args)
{
    const QString line = m_label + u'.' + member + CallLog::formatArguments(args, {}, false) +
                         QStringLiteral(" = ") + CallLog::formatValue(value);
    m_log->check(line, member);
    m_inner->put(member, value, args);
    m_log->record(line);
}

// Plain values pass through unchanged. A wrapped object shares this log, so statements on all
// objects of a chain land in one sequence.
QVariant RecordingDispatch::wrap(const QVariant &result, const QString &label) const
{
    DispatchPtr object = dispatchOf(result);
    if (!object)
        return result;
    return variantOf(std::make_shared<RecordingDispatch>(std::move(object), label, m_log));
}
