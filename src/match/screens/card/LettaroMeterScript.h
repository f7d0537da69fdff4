#pragma once

#include "engine/motion/Tween.h"
#include "engine/scene/Node.h"
#include "match/screens/card/ScoreLineGlow.h"

#include <QEasingCurve>
#include <QList>
#include <QPointer>
#include <QQmlComponent>
#include <QVector3D>

class ScoreLineData;

/// The bar of the Lettaro meter: five sections, 0.2 each. Clips "lettaroMeter_Show", "lettaroMeter_Hide" (its end
/// calls `DeactivateAnimFinished`) and "lettaroMeterFill_01" to "lettaroMeterFill_05".
class Meter : public Node {
    Q_OBJECT
    /// The fill of the bar; it takes the amount in its own `fillAmount`.
    Q_PROPERTY(QQuickItem* meterFill MEMBER _meterFill REQUIRED)
    Q_PROPERTY(double fillAmount READ fillAmount WRITE setFillAmount NOTIFY fillAmountChanged)

public:
    void SetActivationAnimAndPlay(bool isComingIn);
    void SetSectionFillAnimAndPlay(int sectionNum, bool skipAnim);
    Q_INVOKABLE void DeactivateAnimFinished();

    double fillAmount() const { return _fillAmount; }
    void setFillAmount(double amount);

signals:
    void fillAmountChanged();

private:
    QPointer<QQuickItem> _meterFill;
    double _fillAmount = 0;
    bool _hasStarted = false;
};

/// The meter beside the score card that follows the way to the all-rows bonus: each row filled to its full length
/// glows, a trail flies from it to the meter and the next section fills; a shorter word or a skipped round makes the
/// meter go.
class LettaroMeterScript : public Node {
    Q_OBJECT
    Q_PROPERTY(Meter* meter MEMBER _meter REQUIRED)
    Q_PROPERTY(MatchMain::Darkener* darkener MEMBER _darkener REQUIRED)
    Q_PROPERTY(QQuickItem* trail MEMBER _trail REQUIRED)
    Q_PROPERTY(QQuickItem* scalerTransform MEMBER _scalerTransform REQUIRED)
    Q_PROPERTY(QList<QPointF> animWayPointModifiers MEMBER _animWayPointModifiers)
    Q_PROPERTY(float animSpeed MEMBER _animSpeed)
    Q_PROPERTY(float animMaxDuration MEMBER _animMaxDuration)
    Q_PROPERTY(float animMinDuration MEMBER _animMinDuration)
    Q_PROPERTY(QEasingCurve::Type animEase MEMBER _animEase)
    /// Where the meter stands beside the local card, and where it goes while the opponent's is in view.
    Q_PROPERTY(double homeX MEMBER _homeX)
    Q_PROPERTY(double awayX MEMBER _awayX)
    /// One child per round: the trail's end points.
    Q_PROPERTY(QQuickItem* trailLocators MEMBER _trailLocatorsRoot REQUIRED)
    /// One child per score-card row: where the glows go.
    Q_PROPERTY(QQuickItem* glowLocators MEMBER _glowLocatorsRoot REQUIRED)
    Q_PROPERTY(QQmlComponent* glow3Source MEMBER _glow3Source REQUIRED)
    Q_PROPERTY(QQmlComponent* glow4Source MEMBER _glow4Source REQUIRED)
    Q_PROPERTY(QQmlComponent* glow5Source MEMBER _glow5Source REQUIRED)
    Q_PROPERTY(QQmlComponent* glow6Source MEMBER _glow6Source REQUIRED)
    Q_PROPERTY(QQmlComponent* glow7Source MEMBER _glow7Source REQUIRED)
    /// The all-rows bonus is out of reach this match, so the meter has gone; the bonus's chip says so.
    Q_PROPERTY(bool bonusMissed READ BonusMissed NOTIFY bonusMissedChanged)
    /// The note that took the bonus away said so itself (a skipped round's), so the chip's own note keeps quiet.
    Q_PROPERTY(bool bonusMissedSaid READ BonusMissedSaid NOTIFY bonusMissedChanged)

public:
    LettaroMeterScript();
    static LettaroMeterScript* getInstance();

    void ShowLettaroMeter();
    void FillMeter(int sectionNum, bool skipAnimations);
    void LettaroMeterUpdate(const ScoreLineData& scoreLine, int row);
    /// `said` when a note on the screen has already told the player that the bonus is gone.
    void AbandonLettaroMeter(bool said = false);
    void HideMeter();
    void ShowDarkener();
    void HideDarkener();
    void StartGlowAnim(const ScoreLineData& scoreLine, int row);
    void StartTrailAnim();
    void TogglePosition(bool isLeft, float duration, QEasingCurve::Type ease);
    void AbortAnimations();
    void GlowAnimCallback();
    void MeterDeactivateAnimCallback();
    void DarkenFadeOutAnimCallback();

    bool IsMeterActive() const;
    bool BonusMissed() const { return _bonusMissed; }
    bool BonusMissedSaid() const { return _bonusMissedSaid; }
    float TrailDuration(QPointF start, QPointF target) const;
    Meter* meter() const { return _meter; }
    MatchMain::ScoreLineGlow* currentGlow() const { return _currentGlow; }

signals:
    void bonusMissedChanged();

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    void SetBonusMissed(bool missed);

    QPointer<Meter> _meter;
    QPointer<MatchMain::Darkener> _darkener;
    QPointer<QQuickItem> _trail;
    QPointer<QQuickItem> _scalerTransform;
    QList<QPointF> _animWayPointModifiers;
    float _animSpeed = 900;
    float _animMaxDuration = 0.9f;
    float _animMinDuration = 0.35f;
    QEasingCurve::Type _animEase = QEasingCurve::InOutSine;
    double _homeX = 0;
    double _awayX = -750;
    QPointer<QQuickItem> _trailLocatorsRoot;
    QPointer<QQuickItem> _glowLocatorsRoot;
    QPointer<QQmlComponent> _glow3Source;
    QPointer<QQmlComponent> _glow4Source;
    QPointer<QQmlComponent> _glow5Source;
    QPointer<QQmlComponent> _glow6Source;
    QPointer<QQmlComponent> _glow7Source;
    QList<QPointF> _glowPoints;
    QList<QPointF> _trailEndPoints;
    QPointer<MatchMain::ScoreLineGlow> _currentGlow;
    Tween _trailTween;
    Tween _slideTween;
    bool _bonusMissed = false;
    bool _bonusMissedSaid = false;
};
