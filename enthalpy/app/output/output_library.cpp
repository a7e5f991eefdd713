// libenthalpy_output.so: enthalpy's printing and PDF files, over the windows of
// libenthalpy_gui.so.

#include <QtGlobal>

#include "common/ui/real_printer.h"

extern "C" Q_DECL_EXPORT void SuiteOutputLibraryInstall() { common::ui::InstallOutputParts(); }
