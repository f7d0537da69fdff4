#pragma once

#include "engine/scene/Node.h"

/// An overlay that plays one clip and destroys itself in the first frame after the clip has stopped.
class SelfDestroyingOverlay : public Node {
    Q_OBJECT

public:
    explicit SelfDestroyingOverlay(QQuickItem* parent = nullptr) : Node(parent) {}

    bool HasStarted() const { return _hasStarted; }
    /// The player's language for voices and pictures: "en", "sv", "de", ...
    static QString LanguageCode();

protected:
    /// Plays the clip and marks the overlay started.
    void PlayAndDestroy(const QString& clip);
    void OnUpdate() override;

    bool _hasStarted = false;
    Clip _playing;
};
