#pragma once

#include "economy/rewards/RewardManager.h"
#include "economy/widgets/TargetParticle.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Singleton.h"
#include "game/modes/records/EventTypes.h"

#include <QPointer>

namespace Economy {

/// The pooled icons that fly from where a reward was won into its counter. One for the whole game; the icons live
/// on the effects layer, above popups, and while a popup is up only those bound for a counter on it fly.
class TargetParticlesManager : public Singleton<TargetParticlesManager> {
    Q_OBJECT

public:
    static constexpr int InitialPoolSize = 20;

    /// Raised with the wallet currency id of a sequence when it ends.
    Event<int> OnParticleSequenceComplete;

    /// Starts one sequence of `amount` icons from `fromWorldPos` to `toWorldPos` (stage units). Settings default
    /// to the manager's own; every callback may be empty. `counter` is what the icons fly to: one that stands on a
    /// popup keeps its icons flying while popups are up.
    void CreateFlyTargetParticles(int amount, const QStringList& particleSprites, QPointF fromWorldPos,
                                  QPointF toWorldPos, const TargetParticleFlySettings* settings, int currencyId,
                                  std::function<void()> firstImpactCallback,
                                  std::function<void()> completedSequenceCallback,
                                  std::function<void()> impactFxCallback = {}, const QQuickItem* counter = nullptr);
    /// After one frame: stops every sequence without its callbacks and returns every icon to the pool.
    void ClearAllFlyingParticles();
    /// Ends every flight to a counter behind the popups at once, as if its icons had arrived: what waits for their
    /// arrival runs now. While a popup is up this is done every frame, so that nothing flies across it.
    void LandAllFlyingParticles();

    static QString GetRewardLocationTag(RewardLocation location);
    /// The origin of a finished match's rewards.
    static RewardLocation GetRewardLocationTag(EventGameType gameType);

    ParticleList GetParticlesForFlying(int amount);
    void GenerateParticleObjects(int amount);
    void EndParticleLifetime(TargetParticle* particle, const ParticleList& list);

    const QList<QPointer<TargetParticle>>& ActiveParticles() const { return _activeParticles; }
    const QList<QPointer<TargetParticle>>& InactiveParticles() const { return _inactiveParticles; }
    TargetParticleFlySettings& DefaultFlySettings() { return _defaultFlySettings; }

protected:
    void OnCreate() override;
    void OnLateUpdate() override;

private:
    struct Flight {
        Tween sequence;
        ParticleList icons;
        /// To a counter on a popup.
        bool popupsOwn = false;
    };

    QPointer<QQuickItem> _poolRoot;
    QString _targetParticlePrefab = "FlyingIcon";
    QList<QPointer<TargetParticle>> _inactiveParticles;
    QList<QPointer<TargetParticle>> _activeParticles;
    TargetParticleFlySettings _defaultFlySettings;
    Random _random{Random::NewSeed()};
    QList<Flight> _sequences;
};

} // namespace Economy
