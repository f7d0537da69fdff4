/*
 * Spins a reel of name parts and reports the one that stops nearest the middle. The rows are a
 * fixed set: when the reel runs out at one end, a wrap copies the three rows around the middle to
 * the other end, lays all rows out again and gives the rest new words, so it seems endless. A
 * reroll runs RollSpinnerSequence, a drag goes through OnPointerDown, OnDrag and OnPointerUp, and
 * both finish in ChooseAndCentre. _animSpinning keeps drags out during an animation, and
 * _manualSpinning keeps rerolls out during a drag.
 */
#include "social/profile/NameGenerator.h"

#include "engine/core/Clock.h"
#include "engine/scene/QmlType.h"
#include "playerstate/profile/UsernameUtil.h"
#include "playerstate/records/MvPrivateUserStateData.h"
#include "playerstate/userstate/UserStateUtil.h"
#include "shell/sound/AudioManager.h"

#include <algorithm>
#include <cmath>

QML_TYPE(NameGeneratorItem)
QML_TYPE(NameGeneratorSection)

namespace {

void Play(const QString& tag, AudioSourceChannel channel = AudioSourceChannel::Primary)
{
    if (AudioManager* audio = AudioManager::Instance())
        audio->PlaySound(tag, channel);
}

void Stop(AudioSourceChannel channel)
{
    if (AudioManager* audio = AudioManager::Instance())
        audio->StopSound(channel);
}

LocaleUtil::LOCALE PlayerLocale()
{
    const auto data = UserStateUtil::Data();
    return data && data->Preferences ? data->Preferences->PlayerLocale : LocaleUtil::LOCALE::none;
}

} // namespace

void NameGeneratorItem::SetText(const QString& text)
{
    _text = text;
    if (_nameText)
        _nameText->setProperty("text", text);
}

void NameGeneratorItem::SetColor(const QColor& colour)
{
    if (_nameText)
        _nameText->setProperty("color", colour);
}

// In a reel 100 high, a row 20 high at y 0 gets the screen position 50 - 0 - 10 = 40, which puts
// its middle on the reel's. _y is kept even without a parent to place it in.
void NameGeneratorItem::SetY(double y)
{
    _y = y;
    // The reel measures upwards from its middle; the screen downwards from its top.
    if (QQuickItem* reel = parentItem())
        setY(reel->height() / 2 - y - height() / 2);
}

void NameGeneratorSection::OnCreate()
{
    _spinSpeedCurve = Curve::Linear(0, float(_spinSpeedStart), 1, float(_spinSpeedEnd));
    for (QQuickItem* child : _itemsRoot->childItems())
        if (auto* row = qobject_cast<NameGeneratorItem*>(child))
            _nameItems.append(row);
    LayOut(NAME_ITEM_HEIGHT);
}

// With eight rows and firstY at one row height, the rows stand at 1, 0, -1 and so on down to -6
// heights, the second one in the middle.
void NameGeneratorSection::LayOut(double firstY)
{
    for (int j = 0; j < _nameItems.size(); ++j)
        _nameItems[j]->SetY(firstY - NAME_ITEM_HEIGHT * j);
}

void NameGeneratorSection::Initialize(bool isMale, bool isRightSide)
{
    // A second Initialize (the picker's, when the player's picture changes the gender) only changes the words.
    if (!_bound) {
        _bound = true;
        connect(_rerollButton, SIGNAL(clicked()), this, SLOT(Button_RespinClicked()));
    }
    _isMale = isMale;
    _isRightSide = isRightSide;
    SetRandomNameTerms(0, int(_nameItems.size()) - 1);
}

void NameGeneratorSection::SetRandomNameTerms(int startIndex, int endIndex)
{
    // Row k takes word k of its side, not word k - startIndex, so the list has to reach past
    // endIndex: for rows 3 to 7 it asks for 2 * 4 = 8, and index 7 just fits. A row without a word
    // keeps its text.
    const QList<QStringList> names =
        UsernameUtil::GenerateManyNames(_isMale, PlayerLocale(), 2 * std::abs(endIndex - startIndex));
    const int side = _isRightSide ? 1 : 0;
    for (int k = startIndex; k <= endIndex && k < _nameItems.size(); ++k)
        if (side < names.size() && k < names[side].size())
            _nameItems[k]->SetText(names[side][k]);
}

// Runs once the last row has risen above -1 height, when the last three rows stand near 1, 0 and
// -1. The first three take their words and LayOut puts them in those places, so the middle looks
// unchanged. Needs at least three rows.
void NameGeneratorSection::WrapFromTop()
{
    const int count = int(_nameItems.size());
    for (int i = 0; i < 3; ++i)
        _nameItems[i]->SetText(_nameItems[count - 3 + i]->Text());
    LayOut(NAME_ITEM_HEIGHT);
    SetRandomNameTerms(3, count - 1);
}

void NameGeneratorSection::WrapFromBottom()
{
    const int count = int(_nameItems.size());
    for (int i = 0; i < 3; ++i)
        _nameItems[count - 3 + i]->SetText(_nameItems[i]->Text());
    // Puts the last row at -1 height: with eight rows the first goes to 6, and rows 5 to 7 stand
    // at 1, 0 and -1.
    LayOut(-NAME_ITEM_HEIGHT + NAME_ITEM_HEIGHT * (count - 1));
    SetRandomNameTerms(0, count - 4);
}

NameGeneratorItem* NameGeneratorSection::GetClosestToCenterItem() const
{
    NameGeneratorItem* best = nullptr;
    for (NameGeneratorItem* row : _nameItems)
        if (!best || std::abs(row->CurrentY()) < std::abs(best->CurrentY()))
            best = row;
    return best;
}

void NameGeneratorSection::RollSpinner(bool playAudio, int audioSourceChannel)
{
    if (_manualSpinning)
        return;
    StartRoutine(RollSpinnerSequence(playAudio, audioSourceChannel));
}

void NameGeneratorSection::Button_RespinClicked()
{
    if (_manualSpinning)
        return;
    RerollPressed.Raise();
    RollSpinner(true, _loopingAudioChannel);
}

void NameGeneratorSection::SetAnimating(bool animating)
{
    _animSpinning = animating;
    _inputBlocker->setVisible(animating);
    _rerollButton->setVisible(!animating);
}

Routine NameGeneratorSection::RollSpinnerSequence(bool playAudio, int channel)
{
    SetAnimating(true);
    const auto loop = AudioSourceChannel(channel);
    if (playAudio) {
        Play("Onb_Profile_NameSpinnerStart");
        Play("Onb_Profile_NameSpinnerSpin", loop);
    }
    const double tickDistance = NAME_ITEM_HEIGHT / double(_nameItems.size());
    double toNextTick = tickDistance;
    bool looping = true;
    for (double t = 0; t < _timeToSpin; t += Clock::DeltaTime()) {
        const double step = _spinSpeedCurve.Evaluate(float(t / _timeToSpin));
        for (NameGeneratorItem* row : _nameItems) {
            row->MoveY(step);
            if (LastElement()->CurrentY() > -NAME_ITEM_HEIGHT)
                WrapFromTop();
        }
        co_await NextFrame();
        toNextTick -= step;
        if (toNextTick <= 0) {
            // From 60% of the spin on, the looping sound gives way to single ones, played when the
            // reel has moved another tickDistance.
            if (t >= 0.6 * _timeToSpin) {
                if (looping) {
                    Stop(loop);
                    looping = false;
                }
                if (playAudio)
                    Play("Onb_Profile_NameSpinnerSpinDown");
            }
            toNextTick = tickDistance;
        }
    }
    co_await ChooseAndCentre();
    if (playAudio)
        Play("Onb_Profile_NameSpinnerDecide");
    SetAnimating(false);
}

Routine NameGeneratorSection::ChooseAndCentre()
{
    NameGeneratorItem* chosen = GetClosestToCenterItem();
    if (!chosen)
        co_return;
    _termRolled = chosen->Text();
    TermGenerated.Raise(_termRolled);
    // At least one step, so a setting of 0 doesn't divide by zero. A row 6 above the middle with 4
    // steps moves by -1.5 a frame and ends at 0.
    const int steps = std::max(1, _totalCorrectionSteps);
    const double step = -chosen->CurrentY() / steps;
    for (int frame = 0; frame < steps; ++frame) {
        for (NameGeneratorItem* row : _nameItems)
            row->MoveY(step);
        co_await NextFrame();
    }
}

Routine NameGeneratorSection::CorrectionSequence()
{
    SetAnimating(true);
    co_await ChooseAndCentre();
    Play("Onb_Profile_NameSpinnerDecide");
    _inputBlocker->setVisible(false);
    _rerollButton->setVisible(true);
    _animSpinning = false;
}

void NameGeneratorSection::OnPointerDown()
{
    if (_animSpinning)
        return;
    TermStartDragManual.Raise();
    _manualSpinning = true;
}

// Moving the pointer up by 20 shifts the rows by 0.05 * 20 = 1; from 45 on the shift stays at
// 2.25.
void NameGeneratorSection::OnDrag(QPointF movement)
{
    if (_animSpinning)
        return;
    // The screen's y grows downwards; the reel's upwards.
    const double d = std::clamp(0.05 * -movement.y(), -2.25, 2.25);
    for (NameGeneratorItem* row : _nameItems) {
        row->MoveY(d);
        if (LastElement()->CurrentY() > -NAME_ITEM_HEIGHT) {
            WrapFromTop();
            return;
        }
        if (FirstElement()->CurrentY() < NAME_ITEM_HEIGHT) {
            // The wrap has just placed all the rows afresh, so the loop must end with it. Going on
            // would shift the remaining rows by d against those already passed and leave uneven
            // gaps.
            WrapFromBottom();
            return;
        }
    }
}

void NameGeneratorSection::OnPointerUp()
{
    if (_animSpinning)
        return;
    StartRoutine(CorrectionSequence());
    _manualSpinning = false;
}
