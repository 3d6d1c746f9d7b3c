// The program's front: the command line, and the text it asks for, with
// QtCore alone. Only windows bring in the rest (shell/windowsloader.h).
#include "shell/commandline.h"
#include "shell/windowsloader.h"

#include <QDate>

#include <cstdio>
#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif

int main(int argc, char *argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    Output output;
#ifdef _WIN32
    output.terminal = _isatty(_fileno(stdout)) != 0;
#else
    output.terminal = isatty(STDOUT_FILENO) != 0;
#endif
    output.noColor = !qEnvironmentVariableIsEmpty("NO_COLOR");
    const CommandLine command = readCommandLine(arguments, QDate::currentDate(), output);
    if (command.pdf)
        return runPdf(argc, argv, *command.pdf);
    if (!command.openWindows) {
        std::fputs(command.out.c_str(), stdout);
        std::fputs(command.err.c_str(), stderr);
        return command.exitCode;
    }
    return runWindows(argc, argv, command.start);
}
