#pragma once

#include "connector/wire/ClientConfig.h"
#include "engine/core/Clock.h"
#include "engine/core/Files.h"

#include <QDir>
#include <QThread>
#include <QUrl>

#include <chrono>

// For tests of a game server in a process of its own, `lettaro-server`.

/// Such a server keeps the system's time, and refuses requests stamped far from it: moves the virtual clock there.
inline void ClockOnTheSystemsTime()
{
    const qint64 system =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
            .count();
    Clock::Shift(TimeSpan::FromMilliseconds(double(system - Clock::UnixMilliseconds())));
}

/// The port of a server started on `folder`, once it has written its client file; 0 when it did not in time.
inline int PortOnceServing(const QString& folder)
{
    const QString path = QDir(folder).filePath("client.json");
    for (int tries = 0; tries < 500; ++tries) {
        if (const auto text = Files::Read(path))
            if (const auto config = TryFromJson<ClientConfig>(*text))
                return QUrl(config->url).port();
        QThread::msleep(10);
    }
    return 0;
}
