#pragma once

#include <QString>

/// Plays the sound of a widget by its tag, on the primary channel at the default volume and pitch. The game's audio
/// manager provides it through Services, and mutes it when the player asks; until then the sound plays directly.
class UiSound {
public:
    virtual ~UiSound() = default;
    virtual void PlaySound(const QString& tag) = 0;

    static void Play(const QString& tag);
};
