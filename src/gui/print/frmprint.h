#pragma once

#include <QDialog>
#include <array>

class QGroupBox;
class QListWidget;
class QListWidgetItem;
class QPushButton;

// The print dialog: the list of sheets with a check box each ("Sheet1",
// "Sheet2", "Sheet3", and "All", which checks the three and clears itself),
// OK and Cancel. It is not modal and has no close button; it is hidden, not
// closed, after use, so its check marks stay for the next print command.
class frmPrint : public QDialog {
    Q_OBJECT

public:
    explicit frmPrint(QWidget *parent = nullptr);

    QGroupBox *fraSheet() const { return m_fraSheet; }
    QListWidget *lstSheet() const { return m_lstSheet; }
    QPushButton *cmdOK() const { return m_cmdOK; }
    QPushButton *cmdCancel() const { return m_cmdCancel; }

    // The checked sheets, by sheet number 1..3 (entry 0 unused).
    std::array<bool, 4> checkedSheets() const;

    // A change of an item's check: "All" checks the three sheets and clears
    // itself; the others do nothing more.
    void lstSheet_ItemCheck(QListWidgetItem *item);
    // Hides the dialog.
    void cmdCancel_Click();
    // Hides the dialog and asks for the checked sheets to be printed.
    void cmdOK_Click();

    // Esc does nothing: the dialog closes only by its buttons.
    void reject() override;

signals:
    void printRequested();

protected:
    // When first shown, the dialog moves to (1800, 1700) twips and one level
    // of hourglass is taken off the pointer; later it stays where the user
    // put it, and the program's other pointers stay.
    void showEvent(QShowEvent *event) override;

private:
    QGroupBox *m_fraSheet = nullptr;
    QListWidget *m_lstSheet = nullptr;
    QPushButton *m_cmdOK = nullptr;
    QPushButton *m_cmdCancel = nullptr;
    bool m_checkingAll = false;
    bool m_placed = false;
};
