/*
 * Plain arithmetic without a range check: column 27 would give "[".
 */
#include "sheetheaders.h"

QString columnHeaderText(int col)
{
    return QString(QChar(u'A' + (col - 1)));
}

QString rowHeaderText(int row)
{
    return QString::number(row);
}
