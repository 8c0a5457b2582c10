#include "gui/kit/clickablepicture.h"
#include "gui/kit/controltable.h"

#include "core/common/twips.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

using K = ControlKind;
constexpr ControlDesign Design[] = {
    {.name = "fraBox", .kind = K::Frame, .twips = {60, 60, 3000, 1500}, .caption = "Box"},
    {.name = "lblCaption",
     .kind = K::Label,
     .twips = {120, 240, 900, 255},
     .caption = "Name:",
     .container = "fraBox",
     .font = {"Arial", 9.75, true}},
    {.name = "txtName", .kind = K::TextBox, .twips = {1080, 240, 1500, 285}, .container = "fraBox"},
    {.name = "cmdStep", .kind = K::CommandButton, .twips = {0, 1800, 600, 375}, .index = 0},
    {.name = "cmdStep", .kind = K::CommandButton, .twips = {600, 1800, 600, 375}, .index = 1},
    {.name = "lblAuto", .kind = K::Label, .twips = {3300, 90, 0, 0}, .caption = "free size"},
    {.name = "picBox", .kind = K::Custom, .twips = {3300, 600, 450, 450}},
    {.name = "picPanel", .kind = K::Panel, .twips = {3300, 1200, 900, 600}},
    {.name = "cmbToolbar", .kind = K::ComboBox, .twips = {0, 0, 1935, 0}},
};

ControlTable::Factory clickableBoxes()
{
    return
        [](const ControlDesign &, QWidget *container) { return new ClickablePicture(container); };
}

} // namespace

class tst_ControlTable : public QObject {
    Q_OBJECT

private slots:
    void placesEveryRowInTwips_data();
    void placesEveryRowInTwips();
    void namesArrayElementsWithTheirIndex();
    void containersHoldTheirControls();
    void captionsAndFonts();
    void zeroSizeRowOnlyMoves();
    void zeroHeightRowFixesTheWidth();
    void clickNeedsPressAndReleaseInside_data();
    void clickNeedsPressAndReleaseInside();
};

void tst_ControlTable::placesEveryRowInTwips_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("index");
    QTest::addColumn<QRect>("twips");
    for (const ControlDesign &design : Design) {
        if (design.twips.width() == 0 || design.twips.height() == 0)
            continue;
        QTest::newRow(qPrintable(ControlTable::objectNameOf(design.name, design.index)))
            << QString::fromLatin1(design.name) << design.index << design.twips;
    }
}

void tst_ControlTable::placesEveryRowInTwips()
{
    QFETCH(QString, name);
    QFETCH(int, index);
    QFETCH(QRect, twips);
    QWidget window;
    const ControlTable controls(&window, Design, clickableBoxes());
    QCOMPARE(controls.widget(qPrintable(name), index)->geometry(), twipsRectToPixels(twips));
}

void tst_ControlTable::namesArrayElementsWithTheirIndex()
{
    QWidget window;
    const ControlTable controls(&window, Design, clickableBoxes());
    QCOMPARE(controls.get<QPushButton>("cmdStep", 0)->objectName(), u"cmdStep(0)"_s);
    QCOMPARE(controls.get<QPushButton>("cmdStep", 1)->objectName(), u"cmdStep(1)"_s);
    QVERIFY(controls.widget("cmdStep", 0) != controls.widget("cmdStep", 1));
    QCOMPARE(controls.get<QLineEdit>("txtName")->objectName(), u"txtName"_s);
    QCOMPARE(window.findChild<QPushButton *>(u"cmdStep(1)"_s), controls.widget("cmdStep", 1));
}

void tst_ControlTable::containersHoldTheirControls()
{
    QWidget window;
    const ControlTable controls(&window, Design, clickableBoxes());
    auto *frame = controls.get<QGroupBox>("fraBox");
    QCOMPARE(frame->parentWidget(), &window);
    QCOMPARE(controls.widget("lblCaption")->parentWidget(), frame);
    QCOMPARE(controls.widget("txtName")->parentWidget(), frame);
    QCOMPARE(controls.widget("picBox")->parentWidget(), &window);
    QVERIFY(qobject_cast<ClickablePicture *>(controls.widget("picBox")));
    QCOMPARE(controls.get<QFrame>("picPanel")->frameShape(), QFrame::Panel);
}

void tst_ControlTable::captionsAndFonts()
{
    QWidget window;
    const ControlTable controls(&window, Design, clickableBoxes());
    QCOMPARE(controls.get<QGroupBox>("fraBox")->title(), u"Box"_s);
    auto *label = controls.get<QLabel>("lblCaption");
    QCOMPARE(label->text(), u"Name:"_s);
    QCOMPARE(label->font().family(), u"Arial"_s);
    QCOMPARE(label->font().pointSizeF(), 9.75);
    QVERIFY(label->font().bold());
    // A row without a font keeps the one it inherits.
    QCOMPARE(controls.widget("txtName")->font(), controls.widget("fraBox")->font());
}

void tst_ControlTable::zeroSizeRowOnlyMoves()
{
    QWidget window;
    const ControlTable controls(&window, Design, clickableBoxes());
    QWidget *label = controls.widget("lblAuto");
    QCOMPARE(label->pos(), QPoint(220, 6));
    QVERIFY(!label->size().isEmpty());
}

void tst_ControlTable::zeroHeightRowFixesTheWidth()
{
    QWidget window;
    const ControlTable controls(&window, Design, clickableBoxes());
    auto *box = controls.get<QComboBox>("cmbToolbar");
    QCOMPARE(box->minimumWidth(), 129);
    QCOMPARE(box->maximumWidth(), 129);
    QVERIFY(box->height() > 0);
}

void tst_ControlTable::clickNeedsPressAndReleaseInside_data()
{
    QTest::addColumn<QPoint>("pressAt");
    QTest::addColumn<QPoint>("releaseAt");
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<bool>("clicked");
    QTest::newRow("inside") << QPoint(5, 5) << QPoint(20, 20) << Qt::LeftButton << true;
    QTest::newRow("released outside") << QPoint(5, 5) << QPoint(40, 5) << Qt::LeftButton << false;
    QTest::newRow("right button") << QPoint(5, 5) << QPoint(5, 5) << Qt::RightButton << false;
}

void tst_ControlTable::clickNeedsPressAndReleaseInside()
{
    QFETCH(QPoint, pressAt);
    QFETCH(QPoint, releaseAt);
    QFETCH(Qt::MouseButton, button);
    QFETCH(bool, clicked);
    QWidget window;
    window.resize(100, 100);
    auto *box = new ClickablePicture(&window);
    box->setGeometry(0, 0, 30, 30);
    window.show();
    QSignalSpy spy(box, &ClickablePicture::clicked);
    QTest::mousePress(box, button, {}, pressAt);
    QTest::mouseRelease(box, button, {}, releaseAt);
    QCOMPARE(spy.count(), clicked ? 1 : 0);
    if (clicked) {
        QCOMPARE(spy.at(0).at(0).toPoint(), pressAt);
        QCOMPARE(spy.at(0).at(1).toPoint(), releaseAt);
    }
}

QTEST_MAIN(tst_ControlTable)
#include "tst_controltable.moc"
