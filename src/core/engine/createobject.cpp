/*
 * Maps a program identifier to an automation object, asking the installed factory first and
 * otherwise building the spreadsheet engine itself.
 */
#include "createobject.h"

#include "automationerror.h"
#include "spreadsheetengine.h"

namespace {

AutomationFactory &installedFactory()
{
    static AutomationFactory factory;
    return factory;
}

} // namespace

DispatchPtr CreateObject(const QString &progId)
{
    // An installed factory answers for every identifier, "Excel.Application" included.
    if (const AutomationFactory &factory = installedFactory())
        return factory(progId);
    if (progId.compare(QLatin1String("Excel.Application"), Qt::CaseInsensitive) == 0) {
        // The engine's model lives as long as its Application object.
        const auto engine = std::make_shared<SpreadsheetEngine>();
        // The pointer addresses the Application object but shares ownership of the engine.
        return DispatchPtr(engine, engine->application().get());
    }
    throw AutomationError{QStringLiteral("CreateObject"),
                          QStringLiteral("No program is registered as ") + progId};
}

void setAutomationFactory(AutomationFactory factory)
{
    installedFactory() = std::move(factory);
}
