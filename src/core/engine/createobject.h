#pragma once

#include "automationdispatch.h"

#include <functional>

// Makes the automation object registered under a program identifier.
using AutomationFactory = std::function<DispatchPtr(const QString &progId)>;

// The object for progId from the installed factory; without one,
// "Excel.Application" gives the built-in spreadsheet engine. Throws
// AutomationError for an identifier nobody provides.
DispatchPtr CreateObject(const QString &progId);

// Replaces the factory CreateObject uses; an empty factory restores the
// built-in one. Tests install a recording factory; the command line one that
// keeps hold of the engine it made.
void setAutomationFactory(AutomationFactory factory);
