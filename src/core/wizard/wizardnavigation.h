#pragma once

#include <cstdint>

// The pages of the chart wizard and how Next and Back move between them.
// Page 1 is the chart type chooser; 2 the title page, 3 the data page, 4 the
// style page of the chart's kind, 5 the finish page. Pages move one step at
// a time; the button bar sits below the page shown.

enum class WizardFrame {
    None,    // every page frame hidden
    Chooser, // the chooser shown, the wizard hidden
    Title,   // fraTitle
    Data,    // fraData
    Color,   // fraColor, the style page of bar charts
    Line,    // fraLine, the style page of every other kind
    Finish,  // fraFinish
};

namespace WizardBarTop {
inline constexpr int TitlePage = 3480; // twips
inline constexpr int Pages = 3840;
inline constexpr int FinishPage = 8040;
} // namespace WizardBarTop

inline constexpr std::int16_t FirstWizardPage = 1;
inline constexpr std::int16_t LastWizardPage = 5;

// What one press of Next or Back leads to.
struct WizardStep {
    std::int16_t page = 0;                 // WizardPage afterwards
    int barTop = WizardBarTop::TitlePage;  // fraBar top afterwards, twips
    bool framesHidden = false;             // all page frames were hidden first
    WizardFrame frame = WizardFrame::None; // the frame shown afterwards
    bool finishShown = false;              // cmdFinish is shown in place of Next
    bool finishHidden = false;             // cmdFinish is hidden, Next shown

    bool operator==(const WizardStep &other) const = default;
};

// Next from the page shown. Below page 5 it goes one page on; on page 5 it
// stays there and the preview is drawn again. Entering page 4 prepares the
// style page, entering page 5 draws the preview.
WizardStep nextStep(std::int16_t page, int barTop, bool barChart);

// Back from the page shown, one page down; from page 2 to the chooser.
// Entering page 3 draws the legend preview and picks the first series.
WizardStep backStep(std::int16_t page, int barTop, bool barChart);
