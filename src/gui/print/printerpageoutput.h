#pragma once

#include "core/print/pageoutput.h"

#include <QPageSize>
#include <QPrinterInfo>

// A printer, and how it prints the pages of a command.
struct PrinterChoice {
    QPrinterInfo printer;
    int copies = 1;
    QPageSize paper; // an invalid size: the printer's own
};

// Printed pages sent to a printer, each page its own print job.
class PrinterPageOutput final : public PageOutput {
public:
    explicit PrinterPageOutput(const PrinterChoice &choice);

    void printPageOne(const Worksheet &sheet) override;

private:
    PrinterChoice m_choice;
};
