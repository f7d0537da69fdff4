#pragma once

#include "engine/scene/Node.h"

#include <QColor>
#include <QPointer>

class ScoreLineData;

namespace MatchMain {

/// The points block at the end of a row: the submit button with the score a previewed word would make there, and the
/// row's score once a word is played. Its clip "PointsScored" reveals a score and calls `BlockLanded` as it lands;
/// "PointsScored_Static" shows one at once.
class PointsBlockSprite : public Node {
    Q_OBJECT
    Q_PROPERTY(QQuickItem* buttonContainer MEMBER _buttonContainer REQUIRED)
    /// The button's face, which takes `defaultSprite`, or `downSprite` while pressed.
    Q_PROPERTY(QQuickItem* buttonBackground MEMBER _buttonBackground REQUIRED)
    Q_PROPERTY(QColor defaultSprite MEMBER _defaultSprite)
    Q_PROPERTY(QColor downSprite MEMBER _downSprite)
    Q_PROPERTY(QQuickItem* buttonText MEMBER _buttonText REQUIRED)
    Q_PROPERTY(QQuickItem* scoreText MEMBER _scoreText REQUIRED)
    Q_PROPERTY(QQuickItem* goldScoreText MEMBER _goldScoreText REQUIRED)
    /// The pressed look, which the template shows while true.
    Q_PROPERTY(bool down READ IsDown NOTIFY downChanged)

public:
    void SetData(ScoreLineData* scoreLine);
    void ShowScore(bool isDailyChallenge);
    void PlayScoreAnim(bool isLocalPlayer);
    void PlayScoreAnimFast();
    /// The reveal clip's landing: the active player's total counts up.
    Q_INVOKABLE void BlockLanded();

    /// The button's press and release.
    Q_INVOKABLE void PointerDown();
    Q_INVOKABLE void PointerUp();
    /// A press that let go outside the button.
    Q_INVOKABLE void PointerCanceled() { SetDown(false); }
    /// A press on the button that travels is the card's swipe.
    Q_INVOKABLE void SwipeBegan();
    Q_INVOKABLE void SwipeMoved(double dx);
    Q_INVOKABLE void SwipeEnded();

    ScoreLineData* scoreLine() const { return _scoreLine; }
    bool IsDown() const { return _down; }
    bool IsButtonShown() const;
    QString ButtonTextShown() const;
    QString ScoreShown() const;

signals:
    void downChanged();

protected:
    void OnCreate() override;
    void OnKeyFrame(const QString& event) override;

private:
    void SetDown(bool down);

    QPointer<QQuickItem> _buttonContainer;
    QPointer<QQuickItem> _buttonBackground;
    QColor _defaultSprite;
    QColor _downSprite;
    QPointer<QQuickItem> _buttonText;
    QPointer<QQuickItem> _scoreText;
    QPointer<QQuickItem> _goldScoreText;
    ScoreLineData* _scoreLine = nullptr;
    double _buttonTextPos = 0;
    bool _down = false;
};

} // namespace MatchMain
