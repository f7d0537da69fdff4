#pragma once

#include "engine/scene/Singleton.h"
#include "social/rating/RateGameData.h"

#include <QList>
#include <QString>

#include <memory>

/// Decides whether the rate prompt may be offered: after the tutorial, a few games and with a winning streak, never
/// once the player went to the store, and with growing pauses between the offers.
class RateGameController : public Singleton<RateGameController> {
    Q_OBJECT

public:
    bool CanRateGame();

    const QString& MinimumVersionToEnable() const { return _minimumVersionToEnable; }
    const QList<float>& CooldownInHours() const { return _cooldownInHours; }
    int MinimumRating() const { return _minimumRating; }

    /// The saved record, none when there is none or it cannot be read.
    static std::shared_ptr<RateGameData> Load();
    static void Save(const RateGameData& data);
    /// Shows the prompt, whatever the conditions say.
    static void ShowPopup();
    /// Shows the prompt when the conditions allow it and none is showing or waiting; true when it was shown.
    static bool TryShowPopup();

private:
    QString _minimumVersionToEnable = "1.0";
    QList<float> _cooldownInHours{72, 168, 336};
    int _minimumRating = 3;
};
