#pragma once

#include "core/common/errorsink.h"

class QWidget;

// The windows' error sink: each failure is shown in a warning message box
// over parent, which must outlive the sink.
ErrorSink errorBox(QWidget *parent);
