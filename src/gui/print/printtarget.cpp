#include "printtarget.h"

#include "core/print/pdfpageoutput.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QPrintDialog>
#include <QPrinter>

namespace {

std::optional<PrintTarget> askPrinter(QWidget *parent)
{
    const QPrinterInfo preselected = QPrinterInfo::defaultPrinter();
    QPrinter printer = preselected.isNull() ? QPrinter(QPrinter::HighResolution)
                                            : QPrinter(preselected, QPrinter::HighResolution);
    QPrintDialog dialog(&printer, parent);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
    // One page per job: there is nothing to collate.
    dialog.setOption(QAbstractPrintDialog::PrintCollateCopies, false);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    PrintTarget target;
    // The dialog's own "print to file" entry writes a PDF as a machine
    // without printers does.
    if (printer.outputFormat() == QPrinter::PdfFormat) {
        target.pdfPath = printer.outputFileName();
        return target;
    }
    target.printer = {QPrinterInfo(printer), printer.copyCount(), printer.pageLayout().pageSize()};
    return target;
}

// The PDF proposed for a document: beside it; for a workbook never saved,
// in the documents folder, or in the home folder where there is none.
QString proposedPdf(const QString &document)
{
    const QString beside = pdfPathBeside(document);
    const QFileInfo info(beside);
    return info.dir().exists() ? beside : QDir::home().filePath(info.fileName());
}

std::optional<PrintTarget> askPdf(QWidget *parent, const QString &document)
{
    QFileDialog dialog(parent, PrintTarget::pdfDialogTitle(), QString(),
                       PrintTarget::tr("PDF documents (*.pdf)"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(QStringLiteral("pdf"));
    dialog.selectFile(proposedPdf(document));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    PrintTarget target;
    target.pdfPath = dialog.selectedFiles().constFirst();
    return target;
}

} // namespace

std::optional<PrintTarget> PrintTarget::ask(QWidget *parent, const QString &document)
{
    if (!QPrinterInfo::availablePrinterNames().isEmpty())
        return askPrinter(parent);
    return askPdf(parent, document);
}

QString PrintTarget::pdfDialogTitle()
{
    return tr("No Printer Is Set Up: Save the Printed Pages as PDF");
}
