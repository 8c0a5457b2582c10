#pragma once

#include <QString>

// A caption as assistive technology should read it: without the mnemonic's
// "&", the blanks and dots that pad it on screen ("&Open......." + blanks is
// "Open"), the arrows drawn beside it ("Next-->" is "Next") and a label's
// closing colon ("Fill Style:" is "Fill Style").
QString accessibleCaption(const QString &caption);
