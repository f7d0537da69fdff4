/*
 * Shows, changes and hides a speech bubble through timed routines. Each sequence plays a clip,
 * sets the text and reveals the continue prompt after its waits, and HideChat cuts short whatever
 * is still waiting.
 */
#include "shell/guide/NpcChatItem.h"

#include "engine/scene/QmlType.h"
#include "shell/sound/AudioManager.h"

QML_TYPE(NpcChatItem)

void NpcChatItem::ShowChat(const QString& content, bool showTapContinue)
{
    StartRoutine(ShowChatSequence(content, showTapContinue));
}

void NpcChatItem::ReshowChat(const QString& content, bool showTapContinue)
{
    StartRoutine(ReshowChatSequence(content, showTapContinue));
}

Routine NpcChatItem::ShowChatSequence(QString content, bool showTapContinue)
{
    PlayClip("NpcChatItemAppear");
    _isActive = true;
    _npcText->setProperty("text", content);
    co_await Seconds(1);
    if (showTapContinue)
        _tapContinueText->setVisible(true);
}

Routine NpcChatItem::ReshowChatSequence(QString content, bool showTapContinue)
{
    _tapContinueText->setVisible(false);
    PlayClip("NpcChatItemReshow");
    if (AudioManager* audio = AudioManager::Instance())
        audio->PlaySound("LootBoxItemFallBack", AudioSourceChannel::Primary);
    co_await Seconds(0.25);
    // The text changes a quarter of a second into the clip, and the prompt comes at 0.25 + 0.75 =
    // 1 second, as in ShowChatSequence.
    _npcText->setProperty("text", content);
    co_await Seconds(0.75);
    if (showTapContinue)
        _tapContinueText->setVisible(true);
}

void NpcChatItem::HideChat(bool instant)
{
    // A sequence left waiting would turn the continue prompt on again over a hidden bubble.
    StopAllRoutines();
    if (_isActive) {
        // FindClip fetches the clip without playing it, so the instant way can start it and jump
        // straight to its end state.
        Clip disappear = instant ? FindClip("NpcChatItemDisappear") : PlayClip("NpcChatItemDisappear");
        if (instant) {
            disappear.Play();
            disappear.JumpToEnd();
        }
    }
    HideContinue();
    _isActive = false;
}

void NpcChatItem::HideContinue()
{
    _tapContinueText->setVisible(false);
}
