#include "dispatch.h"

#include "app.h"
#include "services.h"

#include <QCoreApplication>

namespace rt {

void reportUncaught(const RuntimeError &error) noexcept
{
    try {
        Services &s = services();
        s.messages->message(QCoreApplication::translate("rt", "Run-time error '%1':\n\n%2")
                                .arg(error.number())
                                .arg(QCoreApplication::translate("rt", error.description().toUtf8().constData())),
                            App().Title);
        s.endProgram(1);
    } catch (...) {
        std::terminate();
    }
}

} // namespace rt
