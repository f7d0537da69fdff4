#pragma once

#include "engine/core/Curve.h"
#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "engine/scene/Node.h"

#include <QPointer>
#include <QQuickItem>

/// One row of a name reel: a word at a height measured from the reel's middle, upwards.
class NameGeneratorItem : public Node {
    Q_OBJECT
    Q_PROPERTY(QQuickItem* nameText MEMBER _nameText REQUIRED)

public:
    double CurrentY() const { return _y; }
    QQuickItem* NameText() const { return _nameText; }
    QString Text() const { return _text; }
    void SetText(const QString& text);
    void SetColor(const QColor& colour);
    void MoveY(double d) { SetY(_y + d); }
    void SetY(double y);

private:
    QPointer<QQuickItem> _nameText;
    QString _text;
    double _y = 0;
};

/// A reel of words that spins upwards without end and stops with one row in the middle, whose word it announces.
/// The player may also drag it, or press its reroll button for another spin.
class NameGeneratorSection : public Node {
    Q_OBJECT
    Q_PROPERTY(QQuickItem* itemsRoot MEMBER _itemsRoot REQUIRED)
    Q_PROPERTY(QQuickItem* rerollButton MEMBER _rerollButton REQUIRED)
    Q_PROPERTY(QQuickItem* inputBlocker MEMBER _inputBlocker REQUIRED)
    Q_PROPERTY(double timeToSpin MEMBER _timeToSpin)
    Q_PROPERTY(int totalCorrectionSteps MEMBER _totalCorrectionSteps)
    Q_PROPERTY(double spinSpeedStart MEMBER _spinSpeedStart)
    Q_PROPERTY(double spinSpeedEnd MEMBER _spinSpeedEnd)
    Q_PROPERTY(int loopingAudioChannel MEMBER _loopingAudioChannel)

public:
    static constexpr double NAME_ITEM_HEIGHT = 70;
    static constexpr int NAME_ITEMS_IN_VIEW = 3;

    Event<> RerollPressed;
    Event<QString> TermGenerated;
    Event<> TermStartDragManual;

    void Initialize(bool isMale, bool isRightSide);
    void SetRandomNameTerms(int startIndex, int endIndex);
    void RollSpinner(bool playAudio, int audioSourceChannel);
    Q_INVOKABLE void Button_RespinClicked();
    Q_INVOKABLE void OnPointerDown();
    Q_INVOKABLE void OnDrag(QPointF movement);
    Q_INVOKABLE void OnPointerUp();
    NameGeneratorItem* GetClosestToCenterItem() const;

    QString TermRolled() const { return _termRolled; }
    bool IsAnimSpinning() const { return _animSpinning; }
    const QList<NameGeneratorItem*>& Items() const { return _nameItems; }
    NameGeneratorItem* FirstElement() const { return _nameItems.first(); }
    NameGeneratorItem* LastElement() const { return _nameItems.last(); }

protected:
    void OnCreate() override;

private:
    void WrapFromTop();
    void WrapFromBottom();
    void LayOut(double firstY);
    Routine RollSpinnerSequence(bool playAudio, int channel);
    Routine CorrectionSequence();
    Routine ChooseAndCentre();
    void SetAnimating(bool animating);

    QPointer<QQuickItem> _itemsRoot;
    QPointer<QQuickItem> _rerollButton;
    QPointer<QQuickItem> _inputBlocker;
    QList<NameGeneratorItem*> _nameItems;
    double _timeToSpin = 2.2;
    int _totalCorrectionSteps = 12;
    double _spinSpeedStart = 24;
    double _spinSpeedEnd = 1.5;
    /// The distance a row moves in a frame, by the progress of the spin from 0 to 1: from the template's start speed
    /// down to its end speed.
    Curve _spinSpeedCurve;
    int _loopingAudioChannel = 4;
    bool _isMale = true;
    bool _isRightSide = false;
    bool _bound = false;
    QString _termRolled;
    bool _animSpinning = false;
    bool _manualSpinning = false;
};
