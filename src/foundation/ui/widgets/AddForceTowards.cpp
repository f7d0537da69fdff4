/*
 * Moves the item by hand each frame: the pull changes the velocity, the velocity moves the centre,
 * and the remaining time runs down until the body freezes.
 */
#include "foundation/ui/widgets/AddForceTowards.h"

#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/scene/Items.h"
#include "engine/scene/QmlType.h"

#include <QLineF>

QML_TYPE(AddForceTowards)

void AddForceTowards::OnCreate()
{
    // A generator of its own, so that nothing that must repeat from a seed draws one number fewer or more.
    static Random random(Random::NewSeed());
    _velocity = random.Range(275.0f, 325.0f);
}

void AddForceTowards::OnUpdate()
{
    if (_timeToUpdate > 0 && !_rBody.frozen)
        Step(Clock::DeltaTime());
}

void AddForceTowards::Step(double seconds)
{
    if (_pointTowards && parentItem()) {
        const QPointF here = Centre(this);
        // The target may sit under another parent, so its centre goes through screen coordinates
        // into those of this item's parent.
        const QPointF there = FromScreen(parentItem(), ScreenCentre(_pointTowards));
        const QLineF towards(here, there);
        if (towards.length() > _distanceThreshold) {
            const QPointF direction = (there - here) / towards.length();
            // With a pull of 300 and mass 1, a frame of 0.02 s adds 6 to the speed.
            _rBody.velocity += direction * (_velocity / _rBody.mass * seconds);
            if (QLineF({}, _rBody.velocity).length() > _velocity)
                _rBody.velocity = {};
        }
        // Within the threshold the pull ends, but the item coasts on.
        SetCentre(this, here + _rBody.velocity * seconds);
    }
    _timeToUpdate -= seconds;
    if (_timeToUpdate <= 0) {
        _rBody.velocity = {};
        _rBody.frozen = true;
    }
}
