#pragma once

#include "printerpageoutput.h"

#include <QCoreApplication>
#include <QString>
#include <optional>

class QWidget;

// Where the pages of a print from the window go, as the user chose it.
struct PrintTarget {
    // The PDF the pages go into; empty when they go to the printer.
    QString pdfPath;
    PrinterChoice printer;

    Q_DECLARE_TR_FUNCTIONS(PrintTarget)

public:
    // Asks where the pages of a print of `document` (empty: a workbook never
    // saved) go. Where printers are set up, the print dialog with the default
    // printer preselected lets the user pick the printer, its paper and the
    // number of copies; it offers no page range, each sheet printing its
    // page 1. Where none is, a save dialog asks where the PDF goes, proposing
    // the one beside the document; a file that is there is replaced only
    // after the dialog's own question. Empty when the user cancels.
    static std::optional<PrintTarget> ask(QWidget *parent, const QString &document);

    // The title of the save dialog for the PDF.
    static QString pdfDialogTitle();
};
