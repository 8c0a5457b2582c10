/*
 * Supplies the start-up chart definition, which consists entirely of the struct's default member
 * values.
 */
#include "chartdefinition.h"

ChartDefinition ChartDefinition::startupState()
{
    return ChartDefinition();
}
