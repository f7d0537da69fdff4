/*
 * Moves one icon in two legs: from its start to a random point nearby, then, after a pause, on to
 * the target. Init draws the random values and turns the phase lengths into points on one
 * timeline; UpdateTime places the icon for a given time, and CheckCleanup ends it once the second
 * leg is complete.
 */
#include "economy/widgets/TargetParticle.h"

#include "engine/scene/Items.h"
#include "engine/scene/QmlType.h"

QML_TYPE(Economy::TargetParticle, "TargetParticle")

namespace Economy {

namespace {

/// Toward zero, to a whole number.
double Whole(double value)
{
    return std::trunc(value);
}

double Clamp01(double value)
{
    // A phase of zero length divides by zero; a result that isn't finite counts as complete, so
    // such a phase can't stall the particle.
    return std::clamp(std::isfinite(value) ? value : 1.0, 0.0, 1.0);
}

} // namespace

void TargetParticle::Init(Random* random, const QStringList& particleSprites, const TargetParticleFlySettings& settings,
                          QPointF initialPos, QPointF targetPos, ParticleList belongingList,
                          LifetimeEnd lifetimeEndCallback, std::function<void()> impactFxCallback)
{
    _settings = settings;
    _rand = random;
    _particleLifetimeEndCallback = std::move(lifetimeEndCallback);
    _impactFxCallback = std::move(impactFxCallback);
    _belongingList = std::move(belongingList);
    _currentTime = 0;

    const int sprite = _rand->Range(0, int(particleSprites.size()));
    if (_particleImage)
        _particleImage->setProperty("name", particleSprites.value(sprite));
    // Each draw is a statement of its own, which fixes the order in which the random numbers are
    // used.
    const double u1 = _rand->NextDouble();
    _targetSpawnFlyTime = settings.SpawnFlyTimeMin + (settings.SpawnFlyTimeMax - settings.SpawnFlyTimeMin) * u1;
    // Times add up from zero: a spawn flight of 0.3 and a delay of 0.1 start the second leg at
    // 0.4.
    _delayAfterSpawnFlyTime = _targetSpawnFlyTime + settings.DelayAfterSpawnFlyTime;
    const double u2 = _rand->NextDouble();
    _targetFlyTime =
        _delayAfterSpawnFlyTime + settings.FlyTimeMin + (Whole(settings.FlyTimeMax) - settings.FlyTimeMin) * u2;
    _initialPos = initialPos;
    _targetPos = targetPos;
    const double x = settings.SpawnVariationX;
    const double y = settings.SpawnVariationY;
    const double u3 = _rand->NextDouble();
    const double u4 = _rand->NextDouble();
    // With a variation of 2.5 the offset runs from -2.5 towards 2, as the upper side is cut to a
    // whole number.
    _finalSpawnPos = {initialPos.x() + (x + Whole(x)) * u3 - x, initialPos.y() + (y + Whole(y)) * u4 - y};
    // Placed before it is activated, so it doesn't appear where its last use ended.
    Place(initialPos, settings.SpawnFlyScaleOverTimeCurve.Evaluate(0));
    SetActive(true);
}

double TargetParticle::CurrentSpawnFlyTimeProgress() const
{
    return Clamp01(_currentTime / _targetSpawnFlyTime);
}

double TargetParticle::CurrentDelayTimeProgress() const
{
    return Clamp01((_currentTime - _targetSpawnFlyTime) / (_delayAfterSpawnFlyTime - _targetSpawnFlyTime));
}

double TargetParticle::CurrentFlyTimeProgress() const
{
    return Clamp01((_currentTime - _delayAfterSpawnFlyTime) / (_targetFlyTime - _delayAfterSpawnFlyTime));
}

void TargetParticle::UpdateTime(double currentTime)
{
    _currentTime = currentTime;
    // During the pause neither branch runs, and the icon stays where it was last placed.
    if (currentTime >= _delayAfterSpawnFlyTime) {
        const float progress = float(CurrentFlyTimeProgress());
        Place(_finalSpawnPos + (_targetPos - _finalSpawnPos) * _settings.FlySpeedOverTimeCurve.Evaluate(progress),
              _settings.FlyScaleOverTimeCurve.Evaluate(progress));
    } else if (currentTime < _targetSpawnFlyTime) {
        const float progress = float(CurrentSpawnFlyTimeProgress());
        Place(_initialPos + (_finalSpawnPos - _initialPos) * _settings.SpawnFlySpeedOverTimeCurve.Evaluate(progress),
              _settings.SpawnFlyScaleOverTimeCurve.Evaluate(progress));
    }
}

void TargetParticle::CheckCleanup(bool forceCleanup)
{
    // Forcing ends the particle early, with the same callbacks as an arrival.
    if (CurrentFlyTimeProgress() < 1 && !forceCleanup)
        return;
    if (_particleLifetimeEndCallback)
        _particleLifetimeEndCallback(this, _belongingList);
    if (_impactFxCallback)
        _impactFxCallback();
    SetActive(false);
}

void TargetParticle::Place(QPointF point, double scale)
{
    // Positions are the stage's; the pool's parent fills the stage.
    if (parentItem())
        SetCentre(this, FromScreen(parentItem(), point));
    setScale(scale);
}

} // namespace Economy
