#pragma once

#include "engine/scene/Node.h"

/// Plays sounds at the key frames of a clip: `ScriptAction { script: audio.PlaySound("Whoosh") }`.
class AnimationAudioPlayer : public Node {
    Q_OBJECT

public:
    Q_INVOKABLE void PlaySound(const QString& soundName);
};
