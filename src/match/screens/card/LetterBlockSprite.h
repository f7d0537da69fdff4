#pragma once

#include "engine/scene/Node.h"
#include "game/rules/TileType.h"

#include <QColor>
#include <QPointer>

class ScoreLineData;

namespace MatchMain {

class Controller;
class Model;

/// One square of a score-card row: its bonus kind, and the letter of a preview or a hint shown on it.
class LetterBlockSprite : public Node {
    Q_OBJECT
    /// The square's background, which takes the colour of its kind.
    Q_PROPERTY(QQuickItem* sectionBackground MEMBER _sectionBackground REQUIRED)
    Q_PROPERTY(QColor defaultSprite MEMBER _defaultSprite)
    Q_PROPERTY(QColor dlSprite MEMBER _dlSprite)
    Q_PROPERTY(QColor tlSprite MEMBER _tlSprite)
    Q_PROPERTY(QColor dwSprite MEMBER _dwSprite)
    Q_PROPERTY(QColor twSprite MEMBER _twSprite)
    Q_PROPERTY(QQuickItem* letterText MEMBER _letterText REQUIRED)
    Q_PROPERTY(QQuickItem* valueText MEMBER _valueText REQUIRED)
    Q_PROPERTY(QQuickItem* bonusText MEMBER _bonusText REQUIRED)
    /// Restarted by a revealed hint.
    Q_PROPERTY(QQuickItem* hintEffect MEMBER _hintEffect)
    Q_PROPERTY(QString dlText MEMBER _dlText)
    Q_PROPERTY(QString tlText MEMBER _tlText)
    Q_PROPERTY(QString dwText MEMBER _dwText)
    Q_PROPERTY(QString twText MEMBER _twText)
    Q_PROPERTY(int bonus READ bonusValue NOTIFY bonusChanged)

public:
    void SetData(const ScoreLineData& scoreLine, int pos);
    /// An empty letter shows the square's bonus label.
    void ShowLetter(const QString& letter, int pointsValue);
    void ShowHint(const QString& letter);
    void ShowHintEffect();
    void Hide();

    TileType bonus() const { return _bonus; }
    int bonusValue() const { return static_cast<int>(_bonus); }
    QString LetterShown() const;
    QString ValueShown() const;
    QString LabelShown() const;

signals:
    void bonusChanged();

private:
    QString KindName() const;
    QColor KindSprite() const;
    QString LabelKey() const;

    QPointer<QQuickItem> _sectionBackground;
    QColor _defaultSprite;
    QColor _dlSprite;
    QColor _tlSprite;
    QColor _dwSprite;
    QColor _twSprite;
    QPointer<QQuickItem> _letterText;
    QPointer<QQuickItem> _valueText;
    QPointer<QQuickItem> _bonusText;
    QPointer<QQuickItem> _hintEffect;
    QString _dlText = "DL";
    QString _tlText = "TL";
    QString _dwText = "DW";
    QString _twText = "TW";
    TileType _bonus = TileType::NB;
};

} // namespace MatchMain
