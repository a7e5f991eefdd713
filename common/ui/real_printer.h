#pragma once
// The output library's part of the services: the system printer through the
// print dialog, the print preview and PDF files, for documents and pictures.

namespace common::ui {

// Installs the output library's hooks (output_library.h) that every program
// shares: the real printer. A program adds its chart openers and drawing
// commands.
void InstallOutputParts();

}  // namespace common::ui
