/*
 * Describes a burst of flying icons and the single icon that takes part in it. The settings give
 * time ranges and curves; an icon receives them in Init together with its start, its target and
 * the list of icons it flies with. TargetParticlesManager then drives it, passing the sequence's
 * time to UpdateTime and calling CheckCleanup after each update. The progress getters tell the
 * manager how far each phase has come.
 */
#pragma once

#include "engine/core/Curve.h"
#include "engine/core/Random.h"
#include "engine/scene/Node.h"

#include <QPointF>

namespace Economy {

/// The timing and shape of one burst of flying icons: a pop-out around the start, a hold, then the flight.
struct TargetParticleFlySettings {
    float SpawnVariationX = 70;
    float SpawnVariationY = 70;
    float SpawnFlyTimeMin = 0.18f;
    float SpawnFlyTimeMax = 0.32f;
    Curve SpawnFlySpeedOverTimeCurve = Curve::Linear(0, 0, 1, 1);
    Curve SpawnFlyScaleOverTimeCurve = Curve::Linear(0, 0.3f, 1, 1.1f);
    float DelayAfterSpawnFlyTime = 0.12f;
    float FlyTimeMin = 0.35f;
    float FlyTimeMax = 1.8f;
    Curve FlySpeedOverTimeCurve = Curve{{{0, 0, 0, 0}, {1, 1, 2.2f, 0}}};
    Curve FlyScaleOverTimeCurve = Curve::Linear(0, 1.1f, 1, 0.7f);

    // The longest that one icon can take, with both random times at their maximum: 0.32 + 0.12 +
    // 1.8 = 2.24 by default. The manager runs its sequence for this long.
    float TotalPossibleTime() const { return SpawnFlyTimeMax + DelayAfterSpawnFlyTime + FlyTimeMax; }
    static float GetRandTimeWithinRange(Random& random, float min, float max)
    {
        return min + (max - min) * float(random.NextDouble());
    }
};

class TargetParticle;
using ParticleList = std::shared_ptr<QList<QPointer<TargetParticle>>>;

/// One pooled flying icon. Its times are counted from the start of its sequence.
class TargetParticle : public Node {
    Q_OBJECT
    Q_PROPERTY(QQuickItem* particleImage MEMBER _particleImage REQUIRED)

public:
    using LifetimeEnd = std::function<void(TargetParticle*, const ParticleList&)>;

    void Init(Random* random, const QStringList& particleSprites, const TargetParticleFlySettings& settings,
              QPointF initialPos, QPointF targetPos, ParticleList belongingList, LifetimeEnd lifetimeEndCallback,
              std::function<void()> impactFxCallback);
    void UpdateTime(double currentTime);
    void CheckCleanup(bool forceCleanup);

    double CurrentSpawnFlyTimeProgress() const;
    double CurrentDelayTimeProgress() const;
    double CurrentFlyTimeProgress() const;
    double TargetFlyTime() const { return _targetFlyTime; }
    double TargetSpawnFlyTime() const { return _targetSpawnFlyTime; }
    double DelayAfterSpawnFlyTime() const { return _delayAfterSpawnFlyTime; }
    QPointF FinalSpawnPos() const { return _finalSpawnPos; }

private:
    void Place(QPointF point, double scale);

    TargetParticleFlySettings _settings;
    QPointer<QQuickItem> _particleImage;
    double _currentTime = 0;
    double _targetFlyTime = 0;
    double _targetSpawnFlyTime = 0;
    double _delayAfterSpawnFlyTime = 0;
    QPointF _initialPos;
    QPointF _finalSpawnPos;
    QPointF _targetPos;
    // Shared by the icons of one sequence; it holds QPointers, so it keeps no icon alive.
    ParticleList _belongingList;
    LifetimeEnd _particleLifetimeEndCallback;
    // Not owned: the manager passes its own generator, which must outlive the icon's use of it.
    Random* _rand = nullptr;
    std::function<void()> _impactFxCallback;
};

} // namespace Economy
