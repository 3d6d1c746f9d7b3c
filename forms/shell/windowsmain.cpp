// The windows module's entries: what the program did in main() before the
// windows moved out of the front, and the PDF files it draws without them.
#include "language.h"
#include "resourcenames.h"
#include "runtime.h"
#include "shell/pdffile.h"
#include "shell/windowsloader.h"

#include <cstdio>

extern "C" Q_DECL_EXPORT int temporiaRunWindows(int *argc, char **argv, const StartOptions *options, std::size_t size)
{
    if (size != sizeof(StartOptions)) {
        std::fputs("temporia: the windows module does not belong to this program\n", stderr);
        return 1;
    }
    const StartOptions start = *options;
    return rt::runProgram(*argc, argv, resourcenames::programIcon, [start] {
        rt::chooseLanguage(start.language);
        startWindows(start);
    });
}

extern "C" Q_DECL_EXPORT int temporiaWritePdf(int *argc, char **argv, const PdfRequest *request, std::size_t size)
{
    if (size != sizeof(PdfRequest)) {
        std::fputs("temporia: the windows module does not belong to this program\n", stderr);
        return 1;
    }
    return writePdf(*argc, argv, *request);
}
