#pragma once

#include "engine/motion/Tween.h"
#include "engine/scene/Node.h"

/// The first game's explanation: three sample words spelled on tiles, a score that runs up as each is scored, and
/// the all-rows bonus at the end. Its clip's key frames call the additions.
class LettaroFtueAnim : public Node {
    Q_OBJECT
    Q_PROPERTY(QStringList wordThreeText READ WordThree NOTIFY changed)
    Q_PROPERTY(QStringList wordFiveText READ WordFive NOTIFY changed)
    Q_PROPERTY(QStringList wordSixText READ WordSix NOTIFY changed)
    Q_PROPERTY(QString scoreText READ ScoreText NOTIFY scoreChanged)

public:
    explicit LettaroFtueAnim(QQuickItem* parent = nullptr) : Node(parent) {}

    Q_INVOKABLE void Initialize();
    Q_INVOKABLE void AddWordScoreThree();
    Q_INVOKABLE void AddWordScoreFive();
    Q_INVOKABLE void AddWordScoreSix();
    Q_INVOKABLE void AddWordScoreLettaro();
    void TweenScore(float from, float to, float time);
    Q_INVOKABLE void PlayLettersBloop(int amount);

    float CurrentAmount() const { return _currentAmount; }
    QStringList WordThree() const { return _wordThree; }
    QStringList WordFive() const { return _wordFive; }
    QStringList WordSix() const { return _wordSix; }
    QString ScoreText() const;

signals:
    void changed();
    void scoreChanged();

protected:
    void OnKeyFrame(const QString& event) override;

private:
    Routine PlayLettersBloopSequence(int amount);
    static QStringList Letters(const QString& key, int count);

    QStringList _wordThree;
    QStringList _wordFive;
    QStringList _wordSix;
    QPointer<QQuickItem> _scoreText;
    Tween _tweener;
    float _currentAmount = 0;
};
