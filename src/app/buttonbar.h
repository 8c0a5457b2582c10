#pragma once

#include <QString>
#include <QToolBar>
#include <vector>

class QAction;

// What stands at one position of a toolbar.
enum class ButtonKind {
    Spacer,    // a small gap
    Separator, // a line
    Blank,     // a button without picture and without command
    Button,    // a plain button
    Check,     // a button that stays pressed until clicked again
    Toggle,    // a plain button that can be shown pressed by the program
    Room,      // taken by the widgets placed at the start of the bar
};

struct ToolbarEntry {
    int position; // from 1
    QString key;
    QString tip;
    ButtonKind kind;
};

// A toolbar laid out from a table of positions, keys and tips. Clicks are
// reported with the position and key of the button; setting a pressed state
// from the program runs no command.
class ButtonBar : public QToolBar {
    Q_OBJECT

public:
    ButtonBar(const QString &name, const std::vector<ToolbarEntry> &layout,
              const QList<QWidget *> &leadingWidgets = {}, QWidget *parent = nullptr);

    QAction *button(int position) const;
    QAction *buttonByKey(const QString &key) const;
    int positionOf(const QString &key) const;

    bool isPressed(int position) const;
    void setPressed(int position, bool pressed);

    // Runs the click of a button as the user's click does.
    void click(int position);

signals:
    void ButtonClick(int position, const QString &key);

private:
    std::vector<ToolbarEntry> m_layout;
    std::vector<QAction *> m_actions; // index = position; null where no button
};
