/*
 * Starts a copy of the program on a private desktop, walks its accessibility tree once over D-Bus
 * and checks what the walk found. initTestCase brings up the desktop parts in order, then the
 * program, and fills m_nodes. The tests search that flat list, but ask for table cells and headers
 * live, so the program has to stay up until cleanupTestCase. The helpers turn a failed call into
 * an empty value, so trouble on the bus shows as a missing name, child or object.
 */
#include "desktopsession.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusInterface>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusReply>
#include <QDBusVariant>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

// What a screen reader finds of the program over the accessibility bus
// (AT-SPI): the sheets as page tabs holding tables with named cells and
// headers, and the named boxes of the toolbars. The test starts a desktop of
// its own (display, window manager, session and accessibility buses) and is
// skipped where one cannot be started.
class tst_AccessibilityBus : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void sheetIsATableWithNamedCells();
    void toolbarBoxesAreNamed_data();
    void toolbarBoxesAreNamed();

private:
    // Members are destroyed in reverse order: the program goes before the desktop it runs on, and
    // the home folder both use goes last.
    std::unique_ptr<QTemporaryDir> m_home;
    std::unique_ptr<DesktopSession> m_desktop;
    std::unique_ptr<QProcess> m_program;
    // Writing "struct Node" here also declares the type at global scope, ahead of its definition
    // below; that definition must therefore stay outside the unnamed namespaces.
    QList<struct Node> m_nodes;
};

namespace {

// An object on the accessibility bus: its bus name and path.
struct Reference {
    QString service;
    QDBusObjectPath path;
};

// Writes the pair as the D-Bus structure (so), a string followed by an object path. The fields
// must come in the same order as in the reading operator below.
QDBusArgument &operator<<(QDBusArgument &argument, const Reference &reference)
{
    argument.beginStructure();
    argument << reference.service << reference.path;
    argument.endStructure();
    return argument;
}

const QDBusArgument &operator>>(const QDBusArgument &argument, Reference &reference)
{
    argument.beginStructure();
    argument >> reference.service >> reference.path;
    argument.endStructure();
    return argument;
}

} // namespace

// The macro specialises a Qt template and so has to stand outside the unnamed namespace, between
// its two halves.
Q_DECLARE_METATYPE(Reference)

// One accessible object as the walk found it.
struct Node {
    Reference reference;
    QString role; // AT-SPI's role name: "table", "page tab", "combo box"
    QString name;
    // Both parent fields are empty for the application itself, where the walk starts.
    QString parentRole;
    QString parentName;
};

namespace {

const QString AccessibleInterface = QStringLiteral("org.a11y.atspi.Accessible");
const QString TableInterface = QStringLiteral("org.a11y.atspi.Table");
// Qt's label for the connection, not an address: initTestCase opens the connection under it and
// bus() finds it again by it.
const QString BusName = QStringLiteral("a11y");

// Until initTestCase has connected under this name, the result is a disconnected connection, and
// calls over it fail.
QDBusConnection bus()
{
    return QDBusConnection(BusName);
}

// Reads the property through the standard Get method, whose answer is a variant inside the reply,
// hence the two unwrapping steps. A failed call gives an invalid QVariant, which toInt() turns
// into 0 and toString() into an empty text.
QVariant busProperty(const Reference &of, const QString &interface, const QString &name)
{
    QDBusInterface properties(of.service, of.path.path(),
                              QStringLiteral("org.freedesktop.DBus.Properties"), bus());
    const QDBusReply<QDBusVariant> reply = properties.call(QStringLiteral("Get"), interface, name);
    return reply.isValid() ? reply.value().variant() : QVariant();
}

QString nameOf(const Reference &of)
{
    return busProperty(of, AccessibleInterface, QStringLiteral("Name")).toString();
}

QString roleOf(const Reference &of)
{
    QDBusInterface accessible(of.service, of.path.path(), AccessibleInterface, bus());
    const QDBusReply<QString> reply = accessible.call(QStringLiteral("GetRoleName"));
    return reply.isValid() ? reply.value() : QString();
}

// AT-SPI's number of the role, as a screen reader reads it.
uint roleNumberOf(const Reference &of)
{
    QDBusInterface accessible(of.service, of.path.path(), AccessibleInterface, bus());
    const QDBusReply<uint> reply = accessible.call(QStringLiteral("GetRole"));
    return reply.isValid() ? reply.value() : 0;
}

// An object that fails to answer looks like one without children, so the walk simply goes on with
// the next.
QList<Reference> childrenOf(const Reference &of)
{
    QDBusInterface accessible(of.service, of.path.path(), AccessibleInterface, bus());
    const QDBusReply<QList<Reference>> reply = accessible.call(QStringLiteral("GetChildren"));
    return reply.isValid() ? reply.value() : QList<Reference>();
}

// Calls a method that answers with one object, such as GetAccessibleAt, and blocks until the reply
// is there. A failed call gives a Reference with an empty service, which the callers test for.
Reference call(const Reference &of, const QString &interface, const QString &method,
               const QList<QVariant> &arguments)
{
    QDBusInterface target(of.service, of.path.path(), interface, bus());
    const QDBusReply<Reference> reply =
        target.callWithArgumentList(QDBus::Block, method, arguments);
    return reply.isValid() ? reply.value() : Reference{};
}

// Bare names are looked up in PATH; a full path, as given for the bus launcher, also counts when
// the file exists.
bool found(const QString &program)
{
    return !QStandardPaths::findExecutable(program).isEmpty() || QFile::exists(program);
}

} // namespace

void tst_AccessibilityBus::initTestCase()
{
    // Qt can only unpack replies holding these types once they are registered, so this precedes
    // the first GetChildren or GetAccessibleAt call.
    qDBusRegisterMetaType<Reference>();
    qDBusRegisterMetaType<QList<Reference>>();
    for (const char *program :
         {"Xvfb", "openbox", "dbus-daemon", "dbus-send", "/usr/libexec/at-spi-bus-launcher"})
        if (!found(QString::fromLatin1(program)))
            QSKIP(qPrintable(QStringLiteral("%1 is not installed").arg(program)));

    m_home = std::make_unique<QTemporaryDir>();
    m_desktop = std::make_unique<DesktopSession>();
    // A reference, not a copy: the changes here and further down are made to the session's own
    // environment.
    QProcessEnvironment &environment = m_desktop->environment;
    environment.remove(QStringLiteral("QT_QPA_PLATFORM")); // the display's own
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    environment.insert(QStringLiteral("HOME"), m_home->path());
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), m_home->filePath("config"));
    if (!m_desktop->startDisplay())
        QSKIP("no display could be started (Xvfb)");
    if (!m_desktop->startWindowManager(m_home->filePath("wm-ready")))
        QSKIP("the window manager did not start (openbox)");
    if (!m_desktop->startSessionBus())
        QSKIP("no session bus could be started (dbus-daemon)");
    if (!m_desktop->startAccessibilityBus())
        QSKIP("no accessibility bus could be started (at-spi2-core)");
    // Makes Qt switch its accessibility bridge on although no screen reader has asked for it.
    environment.insert(QStringLiteral("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"), QStringLiteral("1"));

    // The accessibility bus's address, from the session bus.
    QDBusConnection session = QDBusConnection::connectToBus(
        environment.value(QStringLiteral("DBUS_SESSION_BUS_ADDRESS")), QStringLiteral("session"));
    QDBusInterface launcher(QStringLiteral("org.a11y.Bus"), QStringLiteral("/org/a11y/bus"),
                            QStringLiteral("org.a11y.Bus"), session);
    const QDBusReply<QString> address = launcher.call(QStringLiteral("GetAddress"));
    QVERIFY2(address.isValid(), qPrintable(address.error().message()));
    // From here on bus() finds a live connection, which the helpers used below depend on.
    QVERIFY(QDBusConnection::connectToBus(address.value(), BusName).isConnected());

    m_program = std::make_unique<QProcess>();
    m_program->setProcessEnvironment(environment);
    m_program->start(QStringLiteral(SHOW_WORKBOOK));
    QVERIFY(m_program->waitForStarted(DesktopBound));
    // Waits in slices of 200 ms, so that a program that ends early is noticed at once and not
    // after two minutes. Whichever way the loop ends, the comparison below decides.
    QDeadlineTimer ready(120000);
    while (!m_program->canReadLine() && !ready.hasExpired() &&
           m_program->state() == QProcess::Running)
        m_program->waitForReadyRead(200);
    QCOMPARE(m_program->readLine().trimmed(), QByteArray("ready"));

    // The program among the applications on the bus; its objects, walked
    // down to the tables (a table's cells are asked for through the table).
    const Reference root{QStringLiteral("org.a11y.atspi.Registry"),
                         QDBusObjectPath(QStringLiteral("/org/a11y/atspi/accessible/root"))};
    Reference application;
    // "ready" does not tell that the program is on the accessibility bus yet, so the registry is
    // asked again every 200 ms until the name turns up or the time is over.
    QDeadlineTimer registered(DesktopBound);
    while (application.service.isEmpty() && !registered.hasExpired()) {
        for (const Reference &candidate : childrenOf(root))
            if (nameOf(candidate) == QStringLiteral("showworkbook"))
                application = candidate;
        if (application.service.isEmpty())
            QTest::qWait(200);
    }
    QVERIFY2(!application.service.isEmpty(), "the program is not on the accessibility bus");
    // The walk goes breadth first: nodes are taken from the front and their children added at the
    // back, so a parent stands before its children in m_nodes. The limit of 5000 ends the walk
    // even if the tree leads back into itself.
    QList<Node> pending = {{application, roleOf(application), nameOf(application), {}, {}}};
    while (!pending.isEmpty() && m_nodes.size() < 5000) {
        const Node node = pending.takeFirst();
        m_nodes.append(node);
        if (node.role == QStringLiteral("table"))
            continue;
        // The parent's role and name are copied into the child, so a test can check where a node
        // sits without links between nodes.
        for (const Reference &child : childrenOf(node.reference))
            pending.append({child, roleOf(child), nameOf(child), node.role, node.name});
    }
}

void tst_AccessibilityBus::cleanupTestCase()
{
    // There is no process yet when initTestCase skipped or failed early. Otherwise it is asked to
    // end, killed after 5 seconds, and waited for once more so that it is gone before its desktop
    // is taken down.
    if (m_program) {
        m_program->terminate();
        if (!m_program->waitForFinished(5000))
            m_program->kill();
        m_program->waitForFinished(5000);
    }
    m_program.reset();
    m_desktop.reset();
}

void tst_AccessibilityBus::sheetIsATableWithNamedCells()
{
    QList<Node> tables;
    for (const Node &node : std::as_const(m_nodes))
        if (node.role == QStringLiteral("table"))
            tables.append(node);
    QCOMPARE(tables.size(), 3);
    const auto first = std::find_if(tables.cbegin(), tables.cend(),
                                    [](const Node &t) { return t.name == "Sheet1"; });
    QVERIFY(first != tables.cend());
    QCOMPARE(first->parentRole, QStringLiteral("page tab"));
    QCOMPARE(first->parentName, QStringLiteral("Sheet1"));

    const Reference table = first->reference;
    QCOMPARE(busProperty(table, TableInterface, QStringLiteral("NRows")).toInt(), 25);
    QCOMPARE(busProperty(table, TableInterface, QStringLiteral("NColumns")).toInt(), 25);
    // The table counts rows and columns from 0 and the sheet from 1, so {2, 1} is row 3, column 2:
    // the cell B3 that showworkbook filled with setTextMatrix(3, 2, "Rent").
    const Reference b3 = call(table, TableInterface, QStringLiteral("GetAccessibleAt"), {2, 1});
    QVERIFY(!b3.service.isEmpty());
    constexpr uint TableCellRole = 56; // ATSPI_ROLE_TABLE_CELL
    QCOMPARE(roleNumberOf(b3), TableCellRole);
    QCOMPARE(nameOf(b3), QStringLiteral("Rent"));
    QCOMPARE(busProperty(b3, AccessibleInterface, QStringLiteral("Description")).toString(),
             QStringLiteral("B3"));
    // Column index 1 is the second column, hence the header "B".
    const Reference header = call(table, TableInterface, QStringLiteral("GetColumnHeader"), {1});
    QVERIFY(!header.service.isEmpty());
    QCOMPARE(nameOf(header), QStringLiteral("B"));
}

void tst_AccessibilityBus::toolbarBoxesAreNamed_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("role");
    QTest::newRow("edit line") << "Cell contents"
                               << "text";
    QTest::newRow("reference") << "Cell reference"
                               << "combo box";
    QTest::newRow("font name") << "Font name"
                               << "combo box";
    QTest::newRow("font size") << "Font size"
                               << "combo box";
}

void tst_AccessibilityBus::toolbarBoxesAreNamed()
{
    QFETCH(QString, name);
    QFETCH(QString, role);
    // Collects the role of every node with this name, so the comparison fails both when the box is
    // missing and when a second object carries its name.
    QStringList roles;
    for (const Node &node : std::as_const(m_nodes))
        if (node.name == name)
            roles << node.role;
    QCOMPARE(roles, QStringList{role});
}

// The test itself needs no display and runs without a GUI application; only the program it starts
// is shown on one.
QTEST_GUILESS_MAIN(tst_AccessibilityBus)
#include "tst_accessibilitybus.moc"
