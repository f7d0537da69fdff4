#pragma once

#include <QEasingCurve>
#include <QObject>

namespace MatchMain {

/// How a word's tiles fly to one score-card row: the easing of the sideways and the upward movement and of the
/// scale, the seconds of one tile's flight and the seconds between the starts of two tiles. Set in the template,
/// one per row and player; read-only while playing.
class AnimParams : public QObject {
    Q_OBJECT
    Q_PROPERTY(QEasingCurve::Type animXPosCurve MEMBER animXPosCurve)
    Q_PROPERTY(QEasingCurve::Type animYPosCurve MEMBER animYPosCurve)
    Q_PROPERTY(QEasingCurve::Type animScaleCurve MEMBER animScaleCurve)
    Q_PROPERTY(float animToScoreCardTime MEMBER animToScoreCardTime)
    Q_PROPERTY(float animToScoreCardStagger MEMBER animToScoreCardStagger)

public:
    using QObject::QObject;

    QEasingCurve::Type animXPosCurve = QEasingCurve::InOutSine;
    QEasingCurve::Type animYPosCurve = QEasingCurve::OutCubic;
    QEasingCurve::Type animScaleCurve = QEasingCurve::InOutQuad;
    float animToScoreCardTime = 0.4f;
    float animToScoreCardStagger = 0.07f;
};

} // namespace MatchMain
