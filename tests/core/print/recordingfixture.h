#pragma once

#include "core/engine/createobject.h"
#include "core/engine/recordingdispatch.h"
#include "core/engine/spreadsheetengine.h"
#include "core/engine/spreadsheetmodel.h"
#include "core/print/pageoutput.h"
#include "core/print/printrun.h"

#include <QStringList>
#include <memory>
#include <vector>

// A built-in engine behind a recording wrapper, installed as the program's
// automation factory, with a page output that notes which sheets were
// printed, and a print run that uses them. Everything is put back when the
// fixture ends.
struct RecordingFixture {
    struct PageCounter final : PageOutput {
        QStringList printed;
        void printPageOne(const Worksheet &sheet) override { printed << sheet.name; }
    };

    std::shared_ptr<CallLog> log = std::make_shared<CallLog>();
    std::vector<std::shared_ptr<SpreadsheetEngine>> engines;
    std::shared_ptr<PageCounter> pages = std::make_shared<PageCounter>();
    int sheetsInNewWorkbook = 3;
    bool excelStarted = false;
    PrintRun run{excelStarted};

    RecordingFixture()
    {
        setAutomationFactory([this](const QString &progId) {
            auto engine = std::make_shared<SpreadsheetEngine>();
            engine->setSheetsInNewWorkbook(sheetsInNewWorkbook);
            engines.push_back(engine);
            return RecordingDispatch::createApplication(progId, engine->application(), log);
        });
        setCurrentPageOutput(pages);
    }
    ~RecordingFixture()
    {
        setAutomationFactory({});
        setCurrentPageOutput(nullptr);
    }

    // One print command: the engine started, then the checked sheets printed.
    bool print(const WorkbookContent &book, const std::array<bool, 4> &checked, QString *error)
    {
        PrintRunObserver quiet;
        return run.StartExcel(error) && run.printSheets(book, checked, quiet, error);
    }

    const EngineWorkbook &activeWorkbook() const { return *engines.back()->model().activeWorkbook; }
    QStringList sheetNames() const
    {
        QStringList names;
        for (const auto &sheet : activeWorkbook().sheets)
            names << sheet->name;
        return names;
    }
};
