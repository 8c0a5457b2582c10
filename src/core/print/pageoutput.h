#pragma once

#include <QString>
#include <memory>

struct Worksheet;

// Where the engine's printed pages go: the machine's printer or a PDF. The
// engine prints on whatever output is current when PrintOut is called, as a
// spreadsheet program prints on the active printer.
class PageOutput {
public:
    virtual ~PageOutput() = default;
    // Prints page 1 of the sheet; throws AutomationError when the page
    // cannot be printed.
    virtual void printPageOne(const Worksheet &sheet) = 0;
};

// The current output; null until one is set, and PrintOut then fails.
std::shared_ptr<PageOutput> currentPageOutput();
void setCurrentPageOutput(std::shared_ptr<PageOutput> output);
