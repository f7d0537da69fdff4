#pragma once

#include "engine/scene/Node.h"

/// Spins an object about its upright axis: by itself at a steady speed, or by the player's finger, after which it
/// keeps the flick's speed and settles back. The target's `yRotation` property is the angle, for a Rotation
/// transform about the y axis.
class TransformRotator : public Node {
    Q_OBJECT
    Q_PROPERTY(QQuickItem* target MEMBER _target)

public:
    /// One frame's settling of the speed towards the target speed, in steps of 10.
    static double SettleVelocity(double velocity, double target, double minimum, double maximum);

    /// A finger came down on the spin area (the object tagged "areaRotationInteractionTarget").
    Q_INVOKABLE void TouchBegan(double x);
    /// The finger moved by `deltaX` stage units since the last frame.
    Q_INVOKABLE void TouchMoved(double x, double deltaX);
    Q_INVOKABLE void TouchEnded(double x, double deltaX);

    double Velocity() const { return _xVelocityAuto; }
    bool CanAutoRotate() const { return _canAutoRotate; }

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    void Rotate(double degrees);

    QPointer<QQuickItem> _target;
    bool _canAutoRotate = true;
    double _xVelocityAuto = 35;
    double _xVelocityTarget = 35;
    double _xVelocityDragTouch = 15;
    double _xVelocityMin = -850;
    double _xVelocityMax = 850;
    double _posResetTimer = 0.2;
    /// The reference touch position; only its x counts.
    double _lastPos = 0;
};
