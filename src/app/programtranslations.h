#pragma once

class QLocale;

// Installs the translations of the user's language on the running
// application: Qt's own (its dialogs and standard buttons, from the system's
// Qt catalogues) and the program's (built into the program). A language
// without a catalogue, and the C locale, keep the program's English texts.
// Call once the application object exists and before any window is made.
void installProgramTranslations(const QLocale &locale);
