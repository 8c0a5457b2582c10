#pragma once

#include "core/print/pageoutput.h"

#include <QPrinterInfo>

// Printed pages sent to a printer, each page its own print job.
class PrinterPageOutput final : public PageOutput {
public:
    explicit PrinterPageOutput(const QPrinterInfo &printer);

    void printPageOne(const Worksheet &sheet) override;

private:
    QPrinterInfo m_printer;
};
