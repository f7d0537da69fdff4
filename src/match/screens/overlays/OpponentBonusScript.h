/*
 * Exposes two texts that QML rereads on one shared signal. The clip's key frame reports the end to
 * the controller, and the base class destroys the overlay once the clip has stopped.
 */
#pragma once

#include "match/screens/overlays/SelfDestroyingOverlay.h"

/// The opponent's all-rows bonus banner.
class OpponentBonusScript : public SelfDestroyingOverlay {
    Q_OBJECT
    Q_PROPERTY(QString messageText READ MessageText NOTIFY changed)
    Q_PROPERTY(QString pointsText READ PointsText NOTIFY changed)

public:
    explicit OpponentBonusScript(QQuickItem* parent = nullptr) : SelfDestroyingOverlay(parent) {}

    void ShowMessageAndPlay(int points);
    void PlayAnim();
    // Reached through the key frame of the same name, and open to QML as well.
    Q_INVOKABLE void BonusAnimFinished();

    QString MessageText() const { return _messageText; }
    QString PointsText() const { return _pointsText; }

signals:
    void changed();

protected:
    void OnKeyFrame(const QString& event) override;

private:
    QString _messageText;
    QString _pointsText;
};
