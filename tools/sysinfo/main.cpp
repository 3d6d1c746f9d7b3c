#include "language.h"
#include "sysinfowindow.h"

#include <QApplication>
#include <QScreen>
#include <QStyle>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    // The language the system asks for, as the program that started it.
    rt::chooseLanguage();
    QApplication::setApplicationName(sysinfo::SysInfoWindow::tr("System Information"));
    sysinfo::SysInfoWindow window(sysinfo::gatherFacts());
    window.setGeometry(
        QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, window.size(), window.screen()->availableGeometry()));
    window.show();
    return QApplication::exec();
}
