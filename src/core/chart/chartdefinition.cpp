#include "chartdefinition.h"

ChartDefinition ChartDefinition::startupState()
{
    ChartDefinition definition;
    definition.CategoryTitles[0] = QStringLiteral("0");
    definition.SeriesNames[0] = QStringLiteral("0");
    return definition;
}
