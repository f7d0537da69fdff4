/*
 * Turns the target by a speed times the frame time. _canAutoRotate says who drives: a touch clears
 * it and moves the target by hand, and the release sets it again with the flick's speed, which
 * OnUpdate then settles.
 */
#include "shell/home/header/TransformRotator.h"

#include "engine/core/Clock.h"
#include "engine/scene/QmlType.h"

QML_TYPE(TransformRotator)

double TransformRotator::SettleVelocity(double velocity, double target, double minimum, double maximum)
{
    // With target 35, 500 gives 490 and -100 gives -90, while 30 goes up to 40 and back to 30, so
    // the speed may rest just below the target.
    const double v = std::clamp(velocity, minimum, maximum);
    const double c = v < target ? v + 10 : v;
    const double d = c > target ? c - 10 : c;
    return v < target || c > target ? d : v;
}

void TransformRotator::OnCreate()
{
    if (!_target)
        _target = this;
}

void TransformRotator::Rotate(double degrees)
{
    if (_target)
        _target->setProperty("yRotation", _target->property("yRotation").toDouble() + degrees);
}

void TransformRotator::TouchBegan(double)
{
    if (!_canAutoRotate)
        return;
    _canAutoRotate = false;
    _posResetTimer = 0;
}

void TransformRotator::TouchMoved(double x, double deltaX)
{
    if (_canAutoRotate)
        return;
    // The reference is renewed during the drag, so the release compares with a recent position,
    // not with the first touch.
    if (_posResetTimer <= 0) {
        _lastPos = x;
        _posResetTimer = 0.2;
    } else {
        _posResetTimer -= Clock::DeltaTime();
    }
    Rotate(-(Clock::DeltaTime() * deltaX * _xVelocityDragTouch));
}

void TransformRotator::TouchEnded(double x, double deltaX)
{
    if (_canAutoRotate)
        return;
    const double speed = std::abs(_xVelocityDragTouch * deltaX);
    _xVelocityAuto = x > _lastPos ? -speed : speed;
    _canAutoRotate = true;
}

void TransformRotator::OnUpdate()
{
    if (!_canAutoRotate)
        return;
    _xVelocityAuto = SettleVelocity(_xVelocityAuto, _xVelocityTarget, _xVelocityMin, _xVelocityMax);
    Rotate(_xVelocityAuto * Clock::DeltaTime());
}
