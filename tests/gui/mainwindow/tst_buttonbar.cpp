/*
 * Runs a small button table through both halves of a click: the bar reporting it, and dispatch
 * choosing the command to run. Each command writes a word into a string owned by the test, which
 * shows what ran, if anything. That string must outlive the bar, because the commands hold its
 * address.
 */
#include "gui/mainwindow/buttonbar.h"

#include <QAction>
#include <QTest>

// A toolbar's table says what a click runs and how the click reaches it.
class tst_ButtonBar : public QObject {
    Q_OBJECT

private slots:
    void dispatch_data();
    void dispatch();
    void clickRunsNothingByItself();
};

namespace {

// Three buttons that write what ran into *ran.
std::vector<ToolbarEntry> layout(QString *ran)
{
    using K = ButtonKind;
    // One entry for each case: found by key, a spacer, found by position, and a button without a
    // command.
    return {
        {1, "Bold", "Bold", K::Check, Dispatch::ByKey, [ran] { *ran = "bold"; }},
        {2, "", "", K::Spacer},
        {3, "Currency", "Currency", K::Button, Dispatch::ByPosition, [ran] { *ran = "currency"; }},
        {4, "Print", "Print", K::Button},
    };
}

} // namespace

void tst_ButtonBar::dispatch_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("ran");
    QTest::newRow("by key at its place") << 1 << "Bold"
                                         << "bold";
    QTest::newRow("by key, any position") << 9 << "Bold"
                                          << "bold";
    // The right position doesn't help an entry that goes by key.
    QTest::newRow("by key needs the key") << 1 << ""
                                          << "";
    QTest::newRow("by position at its place") << 3 << "Currency"
                                              << "currency";
    // The reverse case: position 3 is enough, and the empty key is ignored.
    QTest::newRow("by position, any key") << 3 << ""
                                          << "currency";
    QTest::newRow("by position needs the position") << 5 << "Currency"
                                                    << "";
    QTest::newRow("no command") << 4 << "Print"
                                << "";
    QTest::newRow("spacer") << 2 << ""
                            << "";
}

void tst_ButtonBar::dispatch()
{
    QFETCH(int, position);
    QFETCH(QString, key);
    QFETCH(QString, ran);
    QString what;
    ButtonBar bar("Bar", layout(&what));
    // The return value must agree with the effect: true exactly when a command ran.
    QCOMPARE(bar.dispatch(position, key), !ran.isEmpty());
    QCOMPARE(what, ran);
}

void tst_ButtonBar::clickRunsNothingByItself()
{
    // The window's click handler dispatches; the bar only reports the click.
    QString what;
    ButtonBar bar("Bar", layout(&what));
    QList<int> clicked;
    connect(&bar, &ButtonBar::ButtonClick, this,
            [&clicked](int position, const QString &) { clicked << position; });
    bar.click(3);
    QCOMPARE(clicked, QList<int>{3});
    QVERIFY(what.isEmpty());
    // Changing the pressed state from code must not run the Bold command either.
    bar.setPressed("Bold", true);
    QVERIFY(bar.isPressed(1));
    QVERIFY(what.isEmpty());
}

QTEST_MAIN(tst_ButtonBar)
#include "tst_buttonbar.moc"
