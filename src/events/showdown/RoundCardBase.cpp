/*
 * Plays the clip that belongs to a round card's state and sorts a difficulty value into a
 * labelled, coloured band. PlayStateAnimation chooses clip and sound, then hands the callback to
 * PlayAnimation, which runs it after the clip, so that cards can be chained.
 */
#include "events/showdown/RoundCardBase.h"

#include "engine/core/Texts.h"
#include "shell/sound/AudioManager.h"

void RoundCardBase::PlayStateAnimation(std::function<void()> finishedAnimAction)
{
    switch (_currentState) {
    case ShowdownCardState::completed:
        AudioManager::Play("ChallengeStepComplete");
        StartRoutine(PlayAnimation(_completedAnimClip, std::move(finishedAnimAction)));
        break;
    case ShowdownCardState::locked:
        StartRoutine(PlayAnimation(_lockedAnimClip, std::move(finishedAnimAction)));
        break;
    case ShowdownCardState::unlocked:
        AudioManager::Play("ChallengeStepNew");
        StartRoutine(PlayAnimation(_unlockedAnimClip, std::move(finishedAnimAction)));
        break;
    case ShowdownCardState::unavailable:
        // Nothing plays and finishedAnimAction is not called, so a chain ends here.
        break;
    }
}

Routine RoundCardBase::PlayAnimation(QString clip, std::function<void()> finishedAnimAction)
{
    // The card must have its state applied before the clip animates it.
    if (!_configured)
        ConfigureState();
    co_await PlayClip(clip);
    if (finishedAnimAction)
        finishedAnimAction();
}

void RoundCardBase::ResetAnims()
{
    for (const QString& clip : {_lockedAnimClip, _unlockedAnimClip, _completedAnimClip}) {
        Clip found = FindClip(clip);
        found.Play();
        found.Stop();
    }
}

std::pair<QString, QColor> RoundCardBase::GetDifficultyText(float difficulty) const
{
    // Upper bounds are inclusive and tested from the lowest up, so they must ascend; a value above
    // the hard bound falls through to very hard.
    if (difficulty <= _veryEasyUpperBound)
        return {Translate("showdown_difficulty_v_easy"), _veryEasyColor};
    if (difficulty <= _easyUpperBound)
        return {Translate("showdown_difficulty_easy"), _easyColor};
    if (difficulty <= _mediumUpperBound)
        return {Translate("showdown_difficulty_medium"), _mediumColor};
    if (difficulty <= _hardUpperBound)
        return {Translate("showdown_difficulty_hard"), _hardColor};
    return {Translate("showdown_difficulty_v_hard"), _veryHardColor};
}
