#pragma once

#include "engine/scene/Node.h"

/// Pulls its item towards a point, as a body under a steady force, for a while, and then holds it still: used for
/// things that fly to a counter. Its speed never passes its pull; when it would, the body stops and picks up again.
class AddForceTowards : public Node {
    Q_OBJECT
    Q_PROPERTY(double distanceThreshold MEMBER _distanceThreshold)
    Q_PROPERTY(QQuickItem* pointTowards MEMBER _pointTowards REQUIRED)
    Q_PROPERTY(double timeToUpdate MEMBER _timeToUpdate)

public:
    /// The body's state, in stage units and seconds.
    struct Body {
        QPointF velocity;
        double mass = 1;
        bool frozen = false;
    };

    const Body& RBody() const { return _rBody; }
    double Velocity() const { return _velocity; }

    double _distanceThreshold = 0;
    QPointer<QQuickItem> _pointTowards;
    double _timeToUpdate = 0;

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    void Step(double seconds);

    Body _rBody;
    double _velocity = 100;
};
