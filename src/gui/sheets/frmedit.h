#pragma once

#include <QDialog>
#include <optional>

struct Globals;
class QLabel;
class Workbook;
class QLineEdit;
class QPushButton;

// Which size the dialog edits; the last menu command sets it, OK uses and
// clears it, Cancel clears it.
enum class SizeEditMode { None, ColumnWidth, RowHeight };

// The row height / column width dialog. The user types one number: row
// heights in units of 30 twips, column widths in units of 96 twips. OK
// applies it to the rows or columns of the selection of the active sheet and
// leaves the dialog open, so the sheet can be used and OK pressed again after
// a new menu command. The dialog is not modal; the main window creates it
// once and afterwards only shows and hides it.
class frmEdit : public QDialog {
    Q_OBJECT

public:
    // Each OK that applies a size is one step of the workbook, which must
    // outlive the dialog.
    frmEdit(Globals &globals, Workbook &workbook, QWidget *parent = nullptr);

    SizeEditMode sizeEditMode() const { return m_sizeEditMode; }

    // The dialog's controls. lblStatus, under the entry box, says why an
    // entry was refused and is empty otherwise.
    QLabel *lblW() const { return m_lblW; }
    QLineEdit *txtENum() const { return m_txtENum; }
    QPushButton *cmdOK() const { return m_cmdOK; }
    QPushButton *cmdCancel() const { return m_cmdCancel; }
    QLabel *lblStatus() const { return m_lblStatus; }

public slots:
    // The Format menu's "Column &Width" and "Row &Height": fill the entry box
    // with the size of the current column (or row) of the active sheet in
    // units, set caption and label, show the dialog and select the entry's
    // text with the focus in it.
    void mnuCWidth_Click();
    void mnuRHeight_Click();

    // Saves the active sheet's selection in SavedSelection and applies the
    // entry to its columns or rows, as the last menu command asked; then
    // forgets the command. The selection is not restored. An entry giving a
    // size outside 0..GridData::MaxSizeTwips changes nothing (the command is
    // kept, so the entry can be corrected) and lblStatus says why.
    void cmdOK_Click();

    // Forgets the menu command and hides the dialog.
    void cmdCancel_Click();

    // Apply the entry to the rows (EditHeight) or columns (EditWidth) of
    // SavedSelection, each made the current row (column) in turn; afterwards
    // the current row (column) is the last one visited. Both refuse an entry
    // out of range as OK does.
    void EditHeight();
    void EditWidth();

    // Escape and the title bar's close button act as Cancel.
    void reject() override;

signals:
    // OK has applied a size to the rows or columns of the selection.
    void sizesApplied();

protected:
    bool event(QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void openFor(SizeEditMode mode);
    // The size in twips the entry gives, read afresh; nullopt when it lies
    // outside 0..GridData::MaxSizeTwips.
    std::optional<int> enteredSize(int twipsPerUnit) const;
    // Checks the entry and shows or clears the reason for refusing it.
    bool acceptEntry(int twipsPerUnit);
    // Every activation puts the dialog at 1000, 1000 twips on the screen.
    void placeOnScreen();

    Globals &m_globals;
    Workbook &m_workbook;
    SizeEditMode m_sizeEditMode = SizeEditMode::None;
    QLabel *m_lblW = nullptr;
    QLineEdit *m_txtENum = nullptr;
    QPushButton *m_cmdOK = nullptr;
    QPushButton *m_cmdCancel = nullptr;
    QLabel *m_lblStatus = nullptr;
};
