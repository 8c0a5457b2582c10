#pragma once

#include <QWidget>
#include <array>
#include <cstdint>

class ListPicture;
class PictureBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class Surface;
class frmCreate;
struct Globals;

// The chart type chooser, the first window of a run of the chart wizard: the
// user clicks one of four chart kinds and, for the kinds with markers,
// picks outlined or filled markers; Next opens the wizard on its title page,
// Cancel ends the run. It cannot be closed from its title bar. Created once
// and afterwards only shown and hidden, so the kind and the marker fill stay
// chosen from one run to the next. Next stays disabled until a kind has been
// clicked, so a run always has a kind.
class frmCGraph : public QWidget {
    Q_OBJECT

public:
    frmCGraph(Globals &globals, frmCreate &wizard, QWidget *parent = nullptr);

    // 0 while no kind has been clicked, else 1 bar, 2 line, 3 circle line,
    // 4 square line.
    std::int16_t SelectedKind() const { return m_selectedKind; }
    // The marker fill: cboType's index, -1 while never chosen, 0 outlined
    // ("Transparent"), 1 filled ("Solid").
    int markerFillIndex() const;

    ListPicture *picType(int kind) const; // 1..4
    QLabel *lblType() const { return m_lblType; }
    QComboBox *cboType() const { return m_cboType; }
    Surface *picSampSurface() const { return m_picSampSurface; }
    PictureBox *picSamp() const { return m_picSamp; }
    QPushButton *cmdNext() const { return m_cmdNext; }
    QPushButton *cmdCancel() const { return m_cmdCancel; }

    // Event handlers.
    void Activate();
    void picType_Click(int kind);
    void cboType_Click();
    void cmdNext_Click();
    void cmdCancel_Click();
    // Redraws the marker sample for the kind and fill chosen.
    void Types();

protected:
    bool event(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    Globals &m_globals;
    frmCreate &m_wizard;
    std::int16_t m_selectedKind = 0;
    std::array<ListPicture *, 5> m_picType{};
    QLabel *m_lblType = nullptr;
    QComboBox *m_cboType = nullptr;
    Surface *m_picSampSurface = nullptr;
    PictureBox *m_picSamp = nullptr;
    QPushButton *m_cmdNext = nullptr;
    QPushButton *m_cmdCancel = nullptr;
};
