// libmassel_output.so: massel's printing and PDF files, over the windows of
// libmassel_gui.so.

#include <QtGlobal>

#include "common/ui/real_printer.h"

extern "C" Q_DECL_EXPORT void SuiteOutputLibraryInstall() { common::ui::InstallOutputParts(); }
