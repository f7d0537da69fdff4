#pragma once

#include "engine/motion/Tween.h"
#include "engine/scene/Node.h"

#include <QColor>
#include <QPointer>

/// The meter of the daily multiplayer-points chest beside the score card, in standard multiplayer matches: it fills
/// as the player's words earn points and plays the full chest when it is won. Clips "pvpChest_spawn",
/// "pvpChest_pointsAwarded" and "pvpChest_full".
class PvPChestMeter : public Node {
    Q_OBJECT
    Q_PROPERTY(QQuickItem* pvpChest MEMBER _pvpChest REQUIRED)
    Q_PROPERTY(QQuickItem* icon MEMBER _icon REQUIRED)
    Q_PROPERTY(QString greyedOutSprite MEMBER _greyedOutSprite)
    Q_PROPERTY(QColor greyedOutColor MEMBER _greyedOutColor)
    Q_PROPERTY(QQuickItem* infoButton MEMBER _infoButton REQUIRED)
    Q_PROPERTY(double fill READ fill WRITE setFill NOTIFY fillChanged)
    /// White while a tier is open, else the greyed-out colour.
    Q_PROPERTY(QColor tint MEMBER _tint NOTIFY tintChanged)

public:
    PvPChestMeter();
    static PvPChestMeter* getInstance();

    void TestShowPvPChest();
    void UpdatePvPChest();
    void WinPvPChest();
    void ResetPvPChest();
    Q_INVOKABLE void IndicatorTapped();
    void PlaySpawnAnim();
    void PlayPointsAddedAnim();
    void PlayWinAnim();
    void UpdateFill(float amount, bool startFromZero, bool showAnim);

    bool IsShown() const;
    double fill() const { return _fillAmount; }
    void setFill(double amount);

signals:
    void fillChanged();
    void tintChanged();

protected:
    void OnStart() override;

private:
    bool HasOpenTier() const;

    QPointer<QQuickItem> _pvpChest;
    QPointer<QQuickItem> _icon;
    QString _greyedOutSprite = "chests/grey";
    QColor _greyedOutColor = QColor("#9AA3B2");
    QPointer<QQuickItem> _infoButton;
    double _fillAmount = 0;
    QColor _tint = Qt::white;
    Tween _fillTween;
    bool _hasStarted = false;
};
