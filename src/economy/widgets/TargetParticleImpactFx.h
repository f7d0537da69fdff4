#pragma once

#include "engine/scene/Node.h"

namespace Economy {

/// The small burst and click where flying icons land in a counter. Its template plays it from a counter's clip.
class TargetParticleImpactFx : public Node {
    Q_OBJECT
    /// A `Clip` holder whose clip "Burst" shows `burstEmitCount` sparks.
    Q_PROPERTY(QQuickItem* impactParticles MEMBER _impactParticles)
    Q_PROPERTY(int burstEmitCount MEMBER _burstEmitCount)
    Q_PROPERTY(QString impactAudioClip MEMBER _impactAudioClip)
    Q_PROPERTY(bool playOnTopOfPopups MEMBER _playOnTopOfPopups)

public:
    Q_INVOKABLE void PlayImpactFx();
    int BurstEmitCount() const { return _burstEmitCount; }

private:
    QPointer<QQuickItem> _impactParticles;
    int _burstEmitCount = 5;
    QString _impactAudioClip = "TileSparkle";
    bool _playOnTopOfPopups = false;
};

} // namespace Economy
