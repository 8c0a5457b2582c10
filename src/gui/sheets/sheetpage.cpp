/*
 * Gives a sheet's page the accessible name that assistive technology reads.
 */
#include "sheetpage.h"

SheetPage::SheetPage(const QString &name, QWidget *parent) : QWidget(parent)
{
    setAccessibleName(name);
}
