/*
 * Builds the engine's object tree: the application, its workbooks, a workbook and its sheets, each
 * served by a static member table. All objects share one SpreadsheetApplication, so a change made
 * through one is visible to the rest and to the engine's model(). Adding a workbook or a sheet
 * makes it active and drops the active chart. The application's Sheets and ActiveSheet work on the
 * workbook that is active at the time of the call, so they fail until Workbooks.Add has run.
 */
#include "spreadsheetengine.h"

#include "enginechart.h"
#include "engineobject.h"
#include "engineworksheet.h"

#include <QRegularExpression>
#include <algorithm>

namespace {

// Holds no workbook, so each member looks up the active one afresh.
struct ApplicationTarget {
    std::shared_ptr<SpreadsheetApplication> app;
    static std::span<const EngineMember<ApplicationTarget>> members();
};

struct WorkbooksTarget {
    std::shared_ptr<SpreadsheetApplication> app;
    static std::span<const EngineMember<WorkbooksTarget>> members();
};

// Tied to one workbook, unlike the application: its members keep addressing that book after
// another has become active.
struct WorkbookTarget {
    std::shared_ptr<SpreadsheetApplication> app;
    std::shared_ptr<EngineWorkbook> book;
    static std::span<const EngineMember<WorkbookTarget>> members();
};

// The worksheets of a workbook, in tab order.
struct SheetsTarget {
    std::shared_ptr<SpreadsheetApplication> app;
    std::shared_ptr<EngineWorkbook> book;
    static std::span<const EngineMember<SheetsTarget>> members();
};

// Throws when there is none, so callers can dereference the result without a test.
std::shared_ptr<EngineWorkbook> activeBook(const SpreadsheetApplication &app, const QString &member)
{
    if (!app.activeWorkbook)
        throw AutomationError{member, QStringLiteral("No workbook is open")};
    return app.activeWorkbook;
}

// The highest n of the sheets named "Sheet<n>".
int highestSheetNumber(const EngineWorkbook &book)
{
    // At most nine digits are read, so the number and its successor fit an int. Case is ignored
    // because findSheet ignores it too: "sheet7" counts, and the next sheet is Sheet8.
    static const QRegularExpression pattern(QStringLiteral("^Sheet(\\d{1,9})$"),
                                            QRegularExpression::CaseInsensitiveOption);
    int highest = 0;
    for (const auto &sheet : book.sheets) {
        const auto match = pattern.match(sheet->name);
        if (match.hasMatch())
            highest = std::max(highest, match.captured(1).toInt());
    }
    return highest;
}

// Only makes the sheet; the caller must insert it into the book's list. The link back to the book
// is weak, since the book owns its sheets and a shared link would keep both alive forever.
std::shared_ptr<Worksheet> newSheet(const std::shared_ptr<EngineWorkbook> &book,
                                    const QString &name)
{
    auto sheet = std::make_shared<Worksheet>();
    sheet->name = name;
    sheet->book = book;
    return sheet;
}

QVariant sheetItem(const SheetsTarget &t, const QVariant &index, const QString &member)
{
    // Text is taken as a name even if it looks like a number: "2" finds the sheet called 2, not
    // the second one.
    if (index.typeId() == QMetaType::QString) {
        if (const auto sheet = t.book->findSheet(index.toString()))
            return worksheetObject(t.app, sheet);
        throw AutomationError::outOfRange(member);
    }
    const double number = numberValue(index, member);
    // The negated test also refuses NaN. A fraction within the range is cut off, so 2.5 gives the
    // second sheet, at index 1.
    if (!(number >= 1 && number <= double(t.book->sheets.size())))
        throw AutomationError::outOfRange(member);
    return worksheetObject(t.app, t.book->sheets[std::size_t(number) - 1]);
}

// Sheets or Worksheets: the collection, or with an index the sheet itself.
QVariant sheetsOrItem(const SheetsTarget &t, const CallArguments &a)
{
    a.expect(0, 1, {QStringLiteral("Index")});
    const QVariant index = a.at(0, QStringLiteral("Index"));
    // Without an index the collection itself is returned, still tied to the workbook in t.
    return index.isValid() ? sheetItem(t, index, a.member()) : engineObject(t);
}

} // namespace

std::span<const EngineMember<ApplicationTarget>> ApplicationTarget::members()
{
    using T = ApplicationTarget;
    static const EngineMember<T> table[] = {
        {"Workbooks",
         [](T &t, const CallArguments &a) -> QVariant {
             return engineObject(WorkbooksTarget{t.app});
         }},
        {"DisplayAlerts",
         [](T &t, const CallArguments &a) -> QVariant { return t.app->displayAlerts; },
         [](T &t, const QVariant &v, const CallArguments &a) {
             t.app->displayAlerts = booleanValue(v, a.member());
         }},
        {"Sheets",
         [](T &t, const CallArguments &a) -> QVariant {
             return sheetsOrItem(SheetsTarget{t.app, activeBook(*t.app, a.member())}, a);
         },
         nullptr, nullptr, MemberArguments::own()},
        {"ActiveSheet",
         [](T &t, const CallArguments &a) -> QVariant {
             return worksheetObject(t.app, activeBook(*t.app, a.member())->activeSheet);
         }},
        {"Charts", [](T &t, const CallArguments &a) -> QVariant { return chartsObject(t.app); }},
        {"ActiveChart",
         [](T &t, const CallArguments &a) -> QVariant {
             // No active chart gives an empty value, not an error, so a caller can test for it.
             return t.app->activeChart ? chartObject(t.app, t.app->activeChart) : QVariant();
         }},
    };
    return table;
}

std::span<const EngineMember<WorkbooksTarget>> WorkbooksTarget::members()
{
    using T = WorkbooksTarget;
    static const EngineMember<T> table[] = {
        {"Add", nullptr, nullptr,
         [](T &t, const CallArguments &a) -> QVariant {
             auto book = std::make_shared<EngineWorkbook>();
             // Counted up before use, so the first workbook is Book1. The counter is separate from
             // the list's size.
             book->name = QStringLiteral("Book%1").arg(++t.app->booksMade);
             // At least one sheet is made even when the setting is 0 or negative, because front()
             // below needs one.
             for (int i = 1; i <= std::max(1, t.app->sheetsInNewWorkbook); ++i)
                 book->sheets.push_back(newSheet(book, QStringLiteral("Sheet%1").arg(i)));
             book->activeSheet = book->sheets.front();
             t.app->workbooks.push_back(book);
             t.app->activeWorkbook = book;
             t.app->activeChart.reset();
             return engineObject(WorkbookTarget{t.app, book});
         }},
        {"Count",
         [](T &t, const CallArguments &a) -> QVariant { return int(t.app->workbooks.size()); }},
    };
    return table;
}

std::span<const EngineMember<WorkbookTarget>> WorkbookTarget::members()
{
    using T = WorkbookTarget;
    static const EngineMember<T> table[] = {
        {"Worksheets",
         [](T &t, const CallArguments &a) -> QVariant {
             return sheetsOrItem(SheetsTarget{t.app, t.book}, a);
         },
         nullptr, nullptr, MemberArguments::own()},
        {"Name", [](T &t, const CallArguments &a) -> QVariant { return t.book->name; }},
    };
    return table;
}

std::span<const EngineMember<SheetsTarget>> SheetsTarget::members()
{
    using T = SheetsTarget;
    static const EngineMember<T> table[] = {
        {"Count",
         [](T &t, const CallArguments &a) -> QVariant { return int(t.book->sheets.size()); }},
        {"Item",
         [](T &t, const CallArguments &a) -> QVariant {
             // Here the index is required, whereas Sheets and Worksheets may leave it out.
             a.expect(1, 1, {QStringLiteral("Index")});
             return sheetItem(t, a.at(0, QStringLiteral("Index")), a.member());
         },
         nullptr, nullptr, MemberArguments::own()},
        {"Add", nullptr, nullptr,
         [](T &t, const CallArguments &a) -> QVariant {
             EngineWorkbook &book = *t.book;
             // Numbered after the highest name in use, not by the count: Sheet1 and Sheet3 are
             // followed by Sheet4, and the gap stays.
             auto sheet =
                 newSheet(t.book, QStringLiteral("Sheet%1").arg(highestSheetNumber(book) + 1));
             // The new sheet goes in front of the active one. With Sheet1 active among three, the
             // tabs become Sheet4, Sheet1, Sheet2, Sheet3. The position is looked up before
             // activeSheet changes, as it depends on the old one.
             const auto before =
                 std::find(book.sheets.begin(), book.sheets.end(), book.activeSheet);
             book.sheets.insert(before, sheet);
             book.activeSheet = sheet;
             t.app->activeChart.reset();
             return worksheetObject(t.app, sheet);
         }},
    };
    return table;
}

// The application object copies the m_model pointer, so m_model must be initialised first; its
// place ahead of m_application in the class ensures that.
SpreadsheetEngine::SpreadsheetEngine()
    : m_model(std::make_shared<SpreadsheetApplication>()),
      m_application(std::make_shared<EngineObject<ApplicationTarget>>(ApplicationTarget{m_model}))
{
}
