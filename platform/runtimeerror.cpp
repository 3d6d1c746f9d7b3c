#include "runtimeerror.h"

#include <QCoreApplication>

#include <limits>

namespace rt {

RuntimeError::RuntimeError(int number, QString description)
    : m_number(number)
    , m_description(description.isEmpty() ? standardDescription(number) : std::move(description))
    , m_what(QStringLiteral("Run-time error %1: %2").arg(number).arg(m_description).toUtf8())
{
}

QString standardDescription(int number)
{
    switch (number) {
    case err::InvalidProcedureCall:
        return QString::fromLatin1(QT_TRANSLATE_NOOP("rt", "Invalid procedure call or argument"));
    case err::Overflow:
        return QString::fromLatin1(QT_TRANSLATE_NOOP("rt", "Overflow"));
    case err::SubscriptOutOfRange:
        return QString::fromLatin1(QT_TRANSLATE_NOOP("rt", "Subscript out of range"));
    case err::FileNotFound:
        return QString::fromLatin1(QT_TRANSLATE_NOOP("rt", "File not found"));
    case err::ObjectRequired:
        return QString::fromLatin1(QT_TRANSLATE_NOOP("rt", "Object required"));
    case err::MethodFailed:
        return QString::fromLatin1(QT_TRANSLATE_NOOP("rt", "Method failed"));
    default:
        return QString::fromLatin1(QT_TRANSLATE_NOOP("rt", "Application-defined or object-defined error"));
    }
}

void raise(int number)
{
    throw RuntimeError(number);
}

std::int16_t add16(std::int16_t a, std::int16_t b)
{
    const int sum = int{a} + int{b};
    if (sum > std::numeric_limits<std::int16_t>::max() || sum < std::numeric_limits<std::int16_t>::min())
        raise(err::Overflow);
    return static_cast<std::int16_t>(sum);
}

} // namespace rt
