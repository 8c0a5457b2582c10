/*
 * Works out what a press of Next or Back leads to, without touching a window. Both functions copy
 * the current page and bar place into a WizardStep, move the page if they can, then choose the
 * frame for the page reached. The caller gets the whole outcome as one value to apply.
 */
#include "wizardnavigation.h"

namespace {

// The frame and the bar place of pages 2 to 4, the same whichever way they
// are entered.
void placeMiddlePage(WizardStep &step, bool barChart)
{
    switch (step.page) {
    case 2:
        step.frame = WizardFrame::Title;
        break;
    case 3:
        step.barTop = WizardBarTop::Pages;
        step.frame = WizardFrame::Data;
        break;
    case 4:
        step.barTop = WizardBarTop::Pages;
        step.frame = barChart ? WizardFrame::Color : WizardFrame::Line;
        break;
    default:
        break;
    }
}

} // namespace

WizardStep nextStep(std::int16_t page, int barTop, bool barChart)
{
    WizardStep step;
    step.page = page;
    step.barTop = barTop;
    if (page < LastWizardPage) {
        ++step.page;
        step.framesHidden = true;
        // Page 2 keeps this place; placeMiddlePage or the finish branch replaces it for later
        // pages.
        step.barTop = WizardBarTop::TitlePage;
    }
    if (step.page == LastWizardPage) {
        step.barTop = WizardBarTop::FinishPage;
        step.finishShown = true;
        step.frame = WizardFrame::Finish;
    } else {
        placeMiddlePage(step, barChart);
    }
    return step;
}

WizardStep backStep(std::int16_t page, int barTop, bool barChart)
{
    WizardStep step;
    step.page = page;
    step.barTop = barTop;
    // On page 1 the bar place passed in is returned unchanged.
    if (page > FirstWizardPage) {
        --step.page;
        step.framesHidden = true;
        step.finishHidden = true;
        step.barTop = WizardBarTop::TitlePage;
    }
    if (step.page == FirstWizardPage)
        step.frame = WizardFrame::Chooser;
    else
        placeMiddlePage(step, barChart);
    return step;
}
