// The floor of a command line that loads QtCore: a program linked with
// QtCore alone that reads its arguments with QCommandLineParser, as any Qt
// command-line program does, and prints one line.
#include <QCommandLineParser>
#include <QStringList>

#include <cstdio>

int main(int argc, char *argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    QCommandLineParser parser;
    parser.addOption(QCommandLineOption(QStringLiteral("text")));
    parser.addPositionalArgument(QStringLiteral("month"), QStringLiteral("month"));
    parser.parse(arguments);
    std::printf("%s\n", qPrintable(parser.positionalArguments().join(QLatin1Char(' '))));
    return 0;
}
