#pragma once

class QClipboard;
class QLineEdit;
struct Globals;

// The Edit menu's commands and the toolbar's sort buttons, acting on
// ActiveSheet: copy and cut put the selection on the clipboard as the
// program's block text followed by the row and column counts; paste places
// such a block with its upper-left cell on the current cell, and the tables
// other programs copy the same way.
class EditCommands {
public:
    EditCommands(Globals &globals, QLineEdit *txtCell, QLineEdit *txtEdit);

    // SelectionRowCount and SelectionColCount from the current selection.
    void Direction();

    void Copy(QClipboard *clipboard);
    // Copy, then Cut.
    void CutToClipboard(QClipboard *clipboard);
    // Empties the text of every cell of the selection, keeping the formats,
    // and restores the selection.
    void Cut();
    // Returns false, changing no text, when the clipboard holds no block
    // written by copy or cut or the block would reach past the sheet. A
    // clipboard without such a block is pasted as another program's table
    // (PasteForeign).
    bool Paste(const QClipboard *clipboard);
    // Places the HTML table or tab-separated text of another program with
    // its upper-left cell on the current cell, leaving it selected; a table
    // reaching past the sheet is refused with a message, changing nothing.
    bool PasteForeign(const QClipboard *clipboard);

    void SelectAll();
    // 1 ascending, 2 descending.
    void Sort(int order);

private:
    Globals &m_globals;
    QLineEdit *m_txtCell;
    QLineEdit *m_txtEdit;
};
