// The front's way to the windows: it loads the windows module (the forms,
// the forms runtime, Qt Widgets and Gui) only when the command line asks for
// windows, so that printing a month loads none of it.
#pragma once

#include "shell/pdffile.h"
#include "shell/startup.h"

#include <cstddef>

// The module's entry, named kWindowsEntry: runs the windows as `options`
// say until the last one closes, and returns the program's exit status.
// `size` is sizeof(StartOptions) as the front was built, checked by the
// module against its own.
extern "C" {
using WindowsEntry = int (*)(int *argc, char **argv, const StartOptions *options, std::size_t size);
}
inline constexpr const char *kWindowsEntry = "temporiaRunWindows";
// The entry that writes a PDF file, named kPdfEntry: returns the program's
// exit status; `size` is sizeof(PdfRequest) as the front was built.
extern "C" {
using PdfEntry = int (*)(int *argc, char **argv, const PdfRequest *request, std::size_t size);
}
inline constexpr const char *kPdfEntry = "temporiaWritePdf";

// Loads the module from beside the program, or from where it is installed,
// and runs the windows. A module that cannot be loaded gives one line on
// stderr naming what was tried, and exit status 1.
int runWindows(int &argc, char **argv, const StartOptions &options);
// The same for the PDF file `request` asks for: the module draws it with no display.
int runPdf(int &argc, char **argv, const PdfRequest &request);
