/*
 * Flies pooled icons from a reward to a counter. Starting a flight moves icons from the inactive
 * to the active list and appends a tween that feeds them the elapsed time; an icon that ends its
 * life comes back through EndParticleLifetime. When the tween completes, the remaining icons are
 * cleaned up, then the caller's callback and the event run. An icon must stand in one of the two
 * lists at a time, or two flights could share it.
 */
#include "economy/widgets/TargetParticlesManager.h"

#include "engine/scene/Stage.h"
#include "engine/scene/Templates.h"
#include "shell/popups/PopupManager.h"

namespace Economy {

void TargetParticlesManager::OnCreate()
{
    // Set first, as the pool's icons are created under it.
    _poolRoot = Stage::At(Layer::Effects);
    GenerateParticleObjects(InitialPoolSize);
}

void TargetParticlesManager::GenerateParticleObjects(int amount)
{
    for (int i = 0; i < amount; ++i) {
        auto* particle = Templates::Create<TargetParticle>(_targetParticlePrefab, _poolRoot);
        particle->SetActive(false);
        _inactiveParticles.append(particle);
    }
}

ParticleList TargetParticlesManager::GetParticlesForFlying(int amount)
{
    // The pool grows by what is lacking: with 20 idle icons and 26 wanted, 6 are created.
    if (_inactiveParticles.size() < amount)
        GenerateParticleObjects(amount - int(_inactiveParticles.size()));
    // Copies the front of the pool without taking the icons out of it; the caller moves them to
    // the active list.
    return std::make_shared<QList<QPointer<TargetParticle>>>(_inactiveParticles.mid(0, amount));
}

void TargetParticlesManager::CreateFlyTargetParticles(int amount, const QStringList& particleSprites,
                                                      QPointF fromWorldPos, QPointF toWorldPos,
                                                      const TargetParticleFlySettings* settings, int currencyId,
                                                      std::function<void()> firstImpactCallback,
                                                      std::function<void()> completedSequenceCallback,
                                                      std::function<void()> impactFxCallback, const QQuickItem* counter)
{
    const TargetParticleFlySettings flight = settings ? *settings : _defaultFlySettings;
    // A negative amount counts as 0. An empty sequence still runs its full length and reports its
    // completion, but has no first impact.
    const ParticleList sequence = GetParticlesForFlying(std::max(0, amount));
    for (const auto& particle : *sequence) {
        particle->Init(
            &_random, particleSprites, flight, fromWorldPos, toWorldPos, sequence,
            [this](TargetParticle* icon, const ParticleList& list) { EndParticleLifetime(icon, list); },
            impactFxCallback);
        _inactiveParticles.removeOne(particle);
        _activeParticles.append(particle);
    }
    // On the heap, since the tween's callback sets it long after this function has returned.
    auto firstImpact = std::make_shared<bool>(false);
    const double length = flight.TotalPossibleTime();
    _sequences.removeIf([](const Flight& flight) { return !flight.sequence.IsPlaying(); });
    bool popupsOwn = false;
    // Looks for a popup among the counter and its parents. Without a counter the flight belongs to
    // no popup, so it lands as soon as one is up.
    for (const QQuickItem* item = counter; item && !popupsOwn; item = item->parentItem())
        popupsOwn = qobject_cast<const PopUp*>(item) != nullptr;
    // Running from 0 to the length in that same length, with a linear ease, makes the value the
    // time elapsed: halfway through 2.24 it is 1.12.
    _sequences.append({Tween::Value(this, 0, length, length,
                                    [sequence, firstImpact, firstImpactCallback](double t) {
                                        // A copy, because EndParticleLifetime takes icons out of
                                        // the shared list during the loop.
                                        const auto snapshot = *sequence;
                                        for (const auto& particle : snapshot) {
                                            if (!particle)
                                                continue;
                                            particle->UpdateTime(t);
                                            // Looked at before the cleanup below, which may end
                                            // the icon's life.
                                            if (particle->CurrentFlyTimeProgress() >= 1 && !*firstImpact) {
                                                *firstImpact = true;
                                                if (firstImpactCallback)
                                                    firstImpactCallback();
                                            }
                                            particle->CheckCleanup(false);
                                        }
                                    })
                           .Ease(QEasingCurve::Linear)
                           .OnComplete([this, sequence, completedSequenceCallback, currencyId] {
                               const auto snapshot = *sequence;
                               for (const auto& particle : snapshot)
                                   if (particle)
                                       particle->CheckCleanup(true);
                               if (completedSequenceCallback)
                                   completedSequenceCallback();
                               OnParticleSequenceComplete.Raise(currencyId);
                           }),
                       sequence, popupsOwn});
}

void TargetParticlesManager::OnLateUpdate()
{
    const PopupManager* popups = PopupManager::Existing();
    // Runs each frame, so a flight started while a popup is already up lands as well.
    if (!_sequences.isEmpty() && popups && popups->HasPopup())
        LandAllFlyingParticles();
}

void TargetParticlesManager::EndParticleLifetime(TargetParticle* particle, const ParticleList& list)
{
    // An icon already returned is ignored; a second append would put it in the pool twice.
    if (!_activeParticles.contains(particle))
        return;
    list->removeOne(particle);
    _inactiveParticles.append(particle);
    _activeParticles.removeOne(particle);
}

void TargetParticlesManager::ClearAllFlyingParticles()
{
    // The lists are read when this runs, not when it is asked for, so flights started in between
    // are cleared too.
    After(0, [this] {
        for (Flight& flight : _sequences)
            flight.sequence.Kill();
        _sequences.clear();
        for (const auto& particle : _activeParticles)
            if (particle)
                particle->SetActive(false);
        _inactiveParticles.append(_activeParticles);
        _activeParticles.clear();
    });
}

void TargetParticlesManager::LandAllFlyingParticles()
{
    // Arriving may start another flight (a counter that flies on); that one lands too.
    for (int round = 0; round < 4; ++round) {
        // Flights are moved here before any completes, since their callbacks may append to
        // _sequences. What a fourth round still starts is left for the next call.
        QList<Flight> landing;
        _sequences.removeIf([&](const Flight& flight) {
            if (!flight.sequence.IsPlaying())
                return true;
            if (flight.popupsOwn)
                return false;
            landing.append(flight);
            return true;
        });
        if (landing.isEmpty())
            return;
        for (Flight& flight : landing) {
            flight.sequence.Complete();
            // Picks up the icons that completing left active; the test on removeOne keeps those
            // already returned from entering the pool twice.
            for (const auto& particle : QList<QPointer<TargetParticle>>(*flight.icons))
                if (particle && _activeParticles.removeOne(particle)) {
                    particle->SetActive(false);
                    _inactiveParticles.append(particle);
                }
            flight.icons->clear();
        }
    }
}

QString TargetParticlesManager::GetRewardLocationTag(RewardLocation location)
{
    switch (location) {
    case RewardLocation::LeaderboardGame:
    case RewardLocation::JourneysComplete:
    case RewardLocation::JourneysGame:
    case RewardLocation::PvpGame:
    case RewardLocation::PvpChest:
        return "areaHomeStartButton";
    case RewardLocation::LeaderboardComplete:
        return "areaHomeLeaderboardComplete";
    case RewardLocation::JourneysRound:
        return "areaJourneysSlideGems";
    default:
        return "areaFullScreen";
    }
}

RewardLocation TargetParticlesManager::GetRewardLocationTag(EventGameType gameType)
{
    switch (gameType) {
    case EventGameType::Journey:
        return RewardLocation::JourneysGame;
    case EventGameType::Standard:
    case EventGameType::Leaderboard:
    case EventGameType::Ladder:
    case EventGameType::Solo:
    case EventGameType::DailyChallenge:
    case EventGameType::None:
        return RewardLocation::PvpGame;
    }
    // Reached by a value outside the cases above; the other overload turns it into the full-screen
    // tag.
    return RewardLocation::None;
}

} // namespace Economy
