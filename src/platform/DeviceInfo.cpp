/*
 * Answers from what Qt knows of the system, except for the identifier, which is read from the
 * profile on each call and made when none is found there.
 */
#include "platform/DeviceInfo.h"

#include "engine/core/Files.h"
#include "engine/core/Log.h"

#include <QLocale>
#include <QSysInfo>
#include <QTimeZone>
#include <QUuid>

QString DesktopDeviceInfo::Model()
{
    // Gives something like "ubuntu x86_64".
    return QSysInfo::productType() + " " + QSysInfo::currentCpuArchitecture();
}

QString DesktopDeviceInfo::OperatingSystem()
{
    return QSysInfo::prettyProductName();
}

QString DesktopDeviceInfo::UniqueIdentifier()
{
    const QString path = Profile::Path(DeviceIdFile);
    // No content, or nothing but white space, leads on to a new id.
    if (const std::optional<QByteArray> stored = Files::Read(path)) {
        const QString id = QString::fromUtf8(*stored).trimmed();
        if (!id.isEmpty())
            return id;
    }
    // The system's own random source: the game's seeded generator would give every install the same id.
    const QString id = QUuid::createUuid().toString(QUuid::WithoutBraces);
    if (!Files::Write(path, id.toUtf8()))
        Log::Warning("The device id could not be stored; the next run makes another");
    return id;
}

QString DesktopDeviceInfo::Locale()
{
    return QLocale::system().name();
}

QString DesktopDeviceInfo::TimeZoneId()
{
    return QString::fromUtf8(QTimeZone::systemTimeZoneId());
}
