#pragma once

#include "drive/Driver.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

/// Every text on the screen, as the player reads it, in the order that `look` lists them.
inline QStringList TextsShown(const Driver& driver)
{
    QStringList texts;
    for (const QJsonValue& each : QJsonDocument::fromJson(driver.Look()).object().value("texts").toArray())
        texts.append(each.toObject().value("text").toString());
    return texts;
}
