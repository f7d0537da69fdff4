/*
 * Drives the running score, the sample words and the letter sounds of a tutorial clip. Initialize
 * comes first: it reads the starting score and the words, then starts the clip, whose key frames
 * come back through OnKeyFrame.
 */
#include "match/screens/tutorial/LettaroFtueAnim.h"

#include "engine/core/Texts.h"
#include "engine/scene/Area.h"
#include "engine/scene/QmlType.h"
#include "shell/sound/AudioManager.h"

#include <cmath>

QML_TYPE(LettaroFtueAnim)

QStringList LettaroFtueAnim::Letters(const QString& key, int count)
{
    const QString word = Translate(key);
    QStringList letters;
    // A shorter word gives fewer letters and a longer one is cut: three of "house" are H, O, U.
    for (int i = 0; i < count && i < word.size(); ++i)
        letters.append(word.mid(i, 1).toUpper());
    return letters;
}

QString LettaroFtueAnim::ScoreText() const
{
    // Cut, not rounded: 47.9 still shows 47, so the full sum appears only when the tween arrives.
    return QString::number(int(std::trunc(_currentAmount)));
}

void LettaroFtueAnim::Initialize()
{
    // The score text is the scene's object tagged "tutorialScoreText"; it starts from what it shows.
    _currentAmount = 0;
    // The tag sits on an Area inside the text item, so the text is the Area's parent.
    for (auto* area : findChildren<Area*>())
        if (area->Tag() == "tutorialScoreText" && area->parentItem()) {
            _scoreText = area->parentItem();
            _currentAmount = float(_scoreText->property("text").toString().toInt());
            break;
        }
    _wordThree = Letters("generic_word_3_letters", 3);
    _wordFive = Letters("generic_word_5_letters", 5);
    _wordSix = Letters("generic_word_6_letters", 6);
    emit changed();
    emit scoreChanged();
    PlayClip("Explain");
}

void LettaroFtueAnim::AddWordScoreThree()
{
    // Starts from the amount at this moment. From 0, the four additions in turn reach 8, 48, 84
    // and 184, provided each tween has ended before the next starts.
    TweenScore(_currentAmount, _currentAmount + 8, 0.45f);
}

void LettaroFtueAnim::AddWordScoreFive()
{
    TweenScore(_currentAmount, _currentAmount + 40, 0.45f);
}

void LettaroFtueAnim::AddWordScoreSix()
{
    TweenScore(_currentAmount, _currentAmount + 36, 0.45f);
}

void LettaroFtueAnim::AddWordScoreLettaro()
{
    TweenScore(_currentAmount, _currentAmount + 100, 1.3f);
}

void LettaroFtueAnim::TweenScore(float from, float to, float time)
{
    // Two live tweens would both write _currentAmount.
    _tweener.Kill();
    if (auto* audio = AudioManager::Instance())
        audio->RepeatPlayOverTime("Onb_ScoreCounter", time, 0.06, 0, AudioSourceChannel::Teritary, 0.8, 1, 0.03);
    // The tween's callback may outlive the node, hence the guarded pointer.
    QPointer<LettaroFtueAnim> self = this;
    _tweener = Tween::Value(this, from, to, time, [self](double value) {
                   if (!self)
                       return;
                   self->_currentAmount = float(value);
                   emit self->scoreChanged();
               }).Ease(QEasingCurve::Linear);
}

void LettaroFtueAnim::PlayLettersBloop(int amount)
{
    StartRoutine(PlayLettersBloopSequence(amount));
}

Routine LettaroFtueAnim::PlayLettersBloopSequence(int amount)
{
    for (int i = 0; i < amount; ++i) {
        if (auto* audio = AudioManager::Instance())
            audio->PlaySound("TileDown", i, AudioSourceChannel::Primary);
        co_await Seconds(0.09);
    }
}

void LettaroFtueAnim::OnKeyFrame(const QString& event)
{
    // The last branch reads a count from the event's tail: "PlayLettersBloop5" plays five sounds,
    // and no number gives 0 and silence.
    if (event == "AddWordScoreThree")
        AddWordScoreThree();
    else if (event == "AddWordScoreFive")
        AddWordScoreFive();
    else if (event == "AddWordScoreSix")
        AddWordScoreSix();
    else if (event == "AddWordScoreLettaro")
        AddWordScoreLettaro();
    else if (event.startsWith("PlayLettersBloop"))
        PlayLettersBloop(event.mid(QString("PlayLettersBloop").size()).toInt());
}
