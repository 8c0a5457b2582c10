/*
 * Builds spreadsheet cell names from one-based positions.
 */
#include "cellname.h"

QString columnName(int column)
{
    QString letters;
    // There is no zero digit, hence n - 1: 28 gives B, then A.
    for (int n = column; n > 0; n = (n - 1) / 26)
        letters.prepend(QChar(u'A' + (n - 1) % 26));
    return letters;
}

QString cellName(int row, int column)
{
    return columnName(column) + QString::number(row);
}
