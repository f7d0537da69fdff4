/*
 * Finds a named animation among an owner's QObject children and drives it by property and method
 * names through Qt's meta-object system. The clip holds it by QPointer, so after the animation is
 * deleted the calls do nothing or give an empty value. Length and speed are worked out by walking
 * nested groups down to the parts that have a duration.
 */
#include "engine/motion/Clip.h"

#include "engine/scene/Node.h"
#include "engine/scene/QtTypes.h"

#include <QMetaObject>
#include <QQmlListReference>

namespace {

bool IsAnimation(const QObject* object)
{
    return QtTypes::Is(object, QtTypes::Type::Animation);
}

QObject* FindIn(const QObject* parent, const QString& name)
{
    for (QObject* child : parent->children()) {
        if (IsAnimation(child) && child->property("name").toString() == name)
            return child;
        // The search goes through plain children depth first, but not into other animations, so a
        // named part of a clip isn't found by itself.
        if (qobject_cast<Node*>(child) == nullptr && !IsAnimation(child))
            if (QObject* found = FindIn(child, name))
                return found;
    }
    return nullptr;
}

double Milliseconds(const QObject* animation)
{
    double length = 0;
    if (QtTypes::Is(animation, QtTypes::Type::AnimationGroup)) {
        const QQmlListReference parts(const_cast<QObject*>(animation), "animations");
        const bool isSequence = QtTypes::Is(animation, QtTypes::Type::SequentialAnimation);
        for (qsizetype index = 0; index < parts.count(); ++index) {
            const double part = Milliseconds(parts.at(index));
            // Parts of 200 and 300 ms make 500 in a sequence, and 300 side by side.
            length = isSequence ? length + part : std::max(length, part);
        }
    } else if (const QVariant duration = animation->property("duration"); duration.isValid()) {
        length = duration.toDouble();
    }
    const int loops = animation->property("loops").toInt();
    // An endless animation has a negative count, so it gives the length of one run.
    return loops > 1 ? length * loops : length;
}

/// Every timed part takes its made duration over the speed; the made one is kept beside it.
void Rescale(QObject* animation, double speed)
{
    if (QtTypes::Is(animation, QtTypes::Type::AnimationGroup)) {
        const QQmlListReference parts(animation, "animations");
        for (qsizetype index = 0; index < parts.count(); ++index)
            Rescale(parts.at(index), speed);
    } else if (const QVariant duration = animation->property("duration"); duration.isValid()) {
        // Scaling from the made duration keeps speeds from piling up: 300 ms at speed 2 becomes
        // 150, and at speed 1 it is 300 again.
        QVariant made = animation->property("_madeDuration");
        if (!made.isValid()) {
            made = duration;
            animation->setProperty("_madeDuration", made);
        }
        animation->setProperty("duration", int(std::lround(made.toDouble() / speed)));
    }
}

} // namespace

Clip Clip::Find(const QObject* owner, const QString& name)
{
    return Clip(owner ? FindIn(owner, name) : nullptr);
}

QString Clip::Name() const
{
    return _animation ? _animation->property("name").toString() : QString();
}

double Clip::Length() const
{
    return _animation ? Milliseconds(_animation) / 1000 : 0;
}

bool Clip::IsPlaying() const
{
    return _animation && _animation->property("running").toBool();
}

void Clip::Play()
{
    if (_animation)
        QMetaObject::invokeMethod(_animation, "restart");
}

void Clip::JumpToEnd()
{
    if (_animation && IsPlaying())
        QMetaObject::invokeMethod(_animation, "complete");
}

void Clip::Stop()
{
    if (_animation)
        QMetaObject::invokeMethod(_animation, "stop");
}

void Clip::Pause(bool paused)
{
    if (_animation)
        _animation->setProperty("paused", paused);
}

void Clip::SetSpeed(double speed)
{
    if (_animation && speed > 0)
        Rescale(_animation, speed);
}

Wait Clip::operator co_await() const
{
    // The copied QPointer ends the wait if the animation is deleted while playing. A paused clip
    // still counts as running, so the wait goes on.
    return Until([animation = _animation] { return !animation || !animation->property("running").toBool(); });
}
