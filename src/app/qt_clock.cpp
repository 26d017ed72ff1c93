#include "app/qt_clock.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QLocale>
#include <QThread>

namespace vis {

QtClock::QtClock() {
    ticks_.start();
}

ClockReading QtClock::Now() {
    const QDateTime now = QDateTime::currentDateTime();
    const QTime time = now.time();
    return {.secondsOfDay = time.hour() * 3600 + time.minute() * 60 + time.second(),
            .year = now.date().year(),
            .month = now.date().month(),
            .day = now.date().day()};
}

std::uint64_t QtClock::TickCount() {
    return static_cast<std::uint64_t>(ticks_.elapsed());
}

void QtClock::Sleep(int ms) {
    QThread::msleep(static_cast<unsigned long>(ms));
}

void QtClock::ProcessEvents() {
    QCoreApplication::processEvents();
}

std::string QtClock::TimeSeparator() {
    // The locale's short time format, e.g. "HH:mm": the first character
    // that is not a letter of the format.
    const QString format = QLocale().timeFormat(QLocale::ShortFormat);
    for (const QChar c : format)
        if (!c.isLetter() && !c.isSpace()) return QString(c).toStdString();
    return ":";
}

}  // namespace vis
