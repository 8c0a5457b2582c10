#pragma once

#include <QWidget>

// The page of one sheet's tab, holding that sheet's grid. Assistive
// technology sees it as a page tab named as its tab, with the grid's table
// inside.
class SheetPage : public QWidget {
    Q_OBJECT

public:
    SheetPage(const QString &name, QWidget *parent = nullptr);
};
