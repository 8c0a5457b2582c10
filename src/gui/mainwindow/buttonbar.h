#pragma once

#include <QString>
#include <QToolBar>
#include <functional>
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

// How a click finds its command: by the button's key or by its position.
enum class Dispatch { None, ByKey, ByPosition };

struct ToolbarEntry {
    ToolbarEntry(int position, const QString &key, const QString &tip, ButtonKind kind,
                 Dispatch dispatch = Dispatch::None, std::function<void()> command = {})
        : position(position), key(key), tip(tip), kind(kind), dispatch(dispatch),
          command(std::move(command))
    {
    }

    int position; // from 1
    QString key;
    QString tip;
    ButtonKind kind;
    Dispatch dispatch;
    std::function<void()> command; // run by dispatch(); empty for no command
};

// A toolbar laid out from a table of positions, keys, tips and commands.
// Clicks are reported with the position and key of the button; the window's
// click handler runs the command with dispatch(). Setting a pressed state
// from the program runs no command.
class ButtonBar : public QToolBar {
    Q_OBJECT

public:
    ButtonBar(const QString &name, const std::vector<ToolbarEntry> &layout,
              const QList<QWidget *> &leadingWidgets = {}, QWidget *parent = nullptr);

    QAction *button(int position) const;
    int positionOf(const QString &key) const;

    bool isPressed(int position) const;
    void setPressed(int position, bool pressed);
    bool isPressed(const QString &key) const { return isPressed(positionOf(key)); }
    void setPressed(const QString &key, bool pressed) { setPressed(positionOf(key), pressed); }

    // Runs the command of the entry a click of (position, key) reaches: an
    // entry dispatched by key when the key is its key, one dispatched by
    // position when the position is its position. False when none does.
    bool dispatch(int position, const QString &key) const;

    // Runs the click of a button as the user's click does.
    void click(int position);

    // Gives the keyboard to the first control of the bar: its first leading
    // widget, or else its first button. On a button the Left and Right keys
    // move to the button beside it, Space and Enter click it.
    void focusFirst();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

signals:
    void ButtonClick(int position, const QString &key);

private:
    std::vector<ToolbarEntry> m_layout;
    std::vector<QAction *> m_actions; // index = position; null where no button
    QList<QWidget *> m_leadingWidgets;
};
