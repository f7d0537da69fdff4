/*
 * Moves values over time through a list of shared states, which UpdateAll advances once per call.
 * A Tween is a weak handle to its state, so setters act on the shared state and do nothing once it
 * is over or gone. The first step calls begin, which reads the starting value and returns the
 * function that this and later steps call with eased progress. Finishing marks the state over,
 * shows the final value and then runs the completion action; UpdateAll erases it afterwards.
 */
#include "engine/motion/Tween.h"

#include "engine/core/Clock.h"

#include <QLineF>
#include <QPolygonF>
#include <QQuickItem>

struct Tween::State {
    Owner target;
    double duration;
    std::function<Apply()> begin;
    Apply apply;
    std::function<double(double)> ease = [](double t) { return t * (2 - t); };
    std::function<void()> onComplete;
    double elapsed = 0; ///< negative during the delay
    int loops = 1;
    bool yoyo = false;
    bool inRealTime = false;
    bool over = false;

    bool IsPlaying() const { return !over && target.IsAlive(); }

    void Show(int run, double t)
    {
        // Left until the first step, so a delayed tween starts from the value found when the delay
        // ends, not when it was made.
        if (!apply)
            apply = begin();
        // Odd runs of a yoyo go backwards, and the easing comes after the turn: 0.25 into run 1
        // gives ease(0.75).
        apply(ease(yoyo && run % 2 == 1 ? 1 - t : t));
    }

    void Advance()
    {
        elapsed += inRealTime ? Clock::RealDeltaTime() : Clock::DeltaTime();
        if (elapsed < 0)
            return;
        // The small margin lets summed frame times that fall just short still finish. A duration
        // of 0 must finish here, as the other branch divides by it. With a duration of 0.5 and 3
        // loops, 1.3 seconds is run 2 at 0.6.
        if (duration <= 0 || (loops >= 0 && elapsed >= duration * loops - 1e-6))
            Finish();
        else
            Show(int(elapsed / duration), std::fmod(elapsed, duration) / duration);
    }

    void Finish()
    {
        // Set first, so that a Complete or Kill from the callbacks below finds the tween no longer
        // playing and doesn't finish it twice.
        over = true;
        // The last run decides where it ends: a yoyo of 2 loops finishes on run 1, which is
        // reversed, and so back at its start.
        Show(loops - 1, 1);
        if (onComplete && target.IsAlive())
            onComplete();
    }
};

namespace {

using States = std::vector<std::shared_ptr<Tween::State>>;
States states;

void ForEachOf(const Owner& target, const std::function<void(Tween::State&)>& action)
{
    // Works on a copy, because a completion action may add tweens to the list while this loop
    // runs.
    for (const auto& state : States(states))
        if (state->IsPlaying() && state->target == target)
            action(*state);
}

QVariant Between(const QVariant& from, const QVariant& to, double t)
{
    if (from.typeId() == QMetaType::QPointF)
        return from.toPointF() + (to.toPointF() - from.toPointF()) * t;
    if (from.typeId() != QMetaType::QColor)
        return std::lerp(from.toDouble(), to.toDouble(), t);
    const auto a = from.value<QColor>(), b = to.value<QColor>();
    const auto mix = [&](float (QColor::*channel)() const) {
        // An easing may go outside 0 to 1, and a colour channel may not.
        return std::clamp(std::lerp((a.*channel)(), (b.*channel)(), float(t)), 0.f, 1.f);
    };
    return QColor::fromRgbF(mix(&QColor::redF), mix(&QColor::greenF), mix(&QColor::blueF), mix(&QColor::alphaF));
}

/// A Catmull-Rom curve, cut into short lines so that it can be walked by distance.
class Route {
public:
    explicit Route(const QList<QPointF>& through) : _points{through.first()}, _distances{0}
    {
        constexpr int Cuts = 16;
        const auto at = [&](qsizetype index) { return through[std::clamp<qsizetype>(index, 0, through.size() - 1)]; };
        for (qsizetype leg = 0; leg + 1 < through.size(); ++leg) {
            const QPointF a = at(leg - 1), b = at(leg), c = at(leg + 1), d = at(leg + 2);
            for (int cut = 1; cut <= Cuts; ++cut) {
                const double t = double(cut) / Cuts;
                // Gives b at t = 0 and c at t = 1, so the curve passes through the positions
                // themselves.
                const QPointF point = b + (c - a + (2 * a - 5 * b + 4 * c - d + (3 * (b - c) + d - a) * t) * t) * t / 2;
                _distances.append(_distances.last() + QLineF(_points.last(), point).length());
                _points.append(point);
            }
        }
    }

    QPointF At(double progress) const
    {
        const double distance = std::max(progress, 0.0) * _distances.last();
        // The first distance strictly greater, so the divisor below is never zero, even where
        // points coincide. With distances 0, 10 and 30, progress 0.5 is 15: next is 2, and the
        // point lies 5/20 = 0.25 along that line. Progress of 1 or more finds none and gives the
        // last point.
        const auto next = std::ranges::upper_bound(_distances, distance) - _distances.begin();
        if (next == _points.size())
            return _points.last();
        const double along = (distance - _distances[next - 1]) / (_distances[next] - _distances[next - 1]);
        return QLineF(_points[next - 1], _points[next]).pointAt(along);
    }

private:
    QList<QPointF> _points;
    QList<double> _distances;
};

} // namespace

Tween::Tween(Owner target, double seconds, std::function<Apply()> begin)
    : _state(states.emplace_back(std::make_shared<State>(State{target, seconds, std::move(begin)})))
{
}

Tween Tween::Value(Owner target, double from, double to, double seconds, std::function<void(double)> set)
{
    return Tween(target, seconds, [=] { return [=](double t) { set(std::lerp(from, to, t)); }; });
}

Tween Tween::Property(QObject* target, const char* name, const QVariant& to, double seconds)
{
    // Only the pointer `name` is copied, so the string has to outlive the tween, as a literal
    // does.
    return Tween(target, seconds, [=] {
        return [=, from = target->property(name)](double t) { target->setProperty(name, Between(from, to, t)); };
    });
}

Tween Tween::Move(QQuickItem* item, QPointF position, double seconds)
{
    return Tween(item, seconds, [=] {
        return [=, from = item->position()](double t) { item->setPosition(from + (position - from) * t); };
    });
}

Tween Tween::MoveX(QQuickItem* item, double x, double seconds)
{
    return Property(item, "x", x, seconds);
}

Tween Tween::MoveY(QQuickItem* item, double y, double seconds)
{
    return Property(item, "y", y, seconds);
}

Tween Tween::Scale(QQuickItem* item, double scale, double seconds)
{
    return Property(item, "scale", scale, seconds);
}

Tween Tween::Rotate(QQuickItem* item, double degrees, double seconds)
{
    return Property(item, "rotation", degrees, seconds);
}

Tween Tween::Fade(QQuickItem* item, double opacity, double seconds)
{
    return Property(item, "opacity", opacity, seconds);
}

Tween Tween::Path(QQuickItem* item, QList<QPointF> positions, double seconds)
{
    return Tween(item, seconds, [=] {
        return [item, route = Route(QList{item->position()} + positions)](double t) { item->setPosition(route.At(t)); };
    });
}

Tween Tween::Change(const std::function<void(State&)>& change)
{
    if (const auto state = _state.lock(); state && state->IsPlaying())
        change(*state);
    return *this;
}

Tween Tween::Ease(QEasingCurve easing)
{
    return Change([&](State& state) { state.ease = [easing](double t) { return easing.valueForProgress(t); }; });
}

Tween Tween::Ease(Curve curve)
{
    return Change([&](State& state) { state.ease = [curve](double t) { return curve.Evaluate(float(t)); }; });
}

Tween Tween::Delay(double seconds)
{
    // Sets the clock itself, so the delay comes before the first loop only, and a call in mid-run
    // starts the time over.
    return Change([&](State& state) { state.elapsed = -seconds; });
}

Tween Tween::Loops(int count, bool yoyo)
{
    return Change([&](State& state) {
        state.loops = count;
        state.yoyo = yoyo;
    });
}

Tween Tween::InRealTime()
{
    return Change([](State& state) { state.inRealTime = true; });
}

Tween Tween::OnComplete(std::function<void()> action)
{
    return Change([&](State& state) { state.onComplete = std::move(action); });
}

bool Tween::IsPlaying() const
{
    const auto state = _state.lock();
    return state && state->IsPlaying();
}

void Tween::Complete()
{
    Change(&State::Finish);
}

void Tween::Kill()
{
    // The value stays where it is and the completion action doesn't run.
    Change([](State& state) { state.over = true; });
}

Wait Tween::operator co_await() const
{
    return While([tween = *this] { return tween.IsPlaying(); });
}

bool Tween::IsTweening(Owner target)
{
    return std::ranges::any_of(states,
                               [&](const auto& state) { return state->IsPlaying() && state->target == target; });
}

void Tween::CompleteAll(Owner target)
{
    ForEachOf(target, &State::Finish);
}

void Tween::KillAll(Owner target)
{
    ForEachOf(target, [](State& state) { state.over = true; });
}

bool Tween::AnyPlaying()
{
    return std::ranges::any_of(states, [](const auto& state) { return state->IsPlaying(); });
}

void Tween::UpdateAll()
{
    // Tweens started by a callback join the list but not this copy, so they first move in the next
    // update. One whose step fails is marked over and isn't tried again.
    for (const auto& state : States(states))
        if (state->IsPlaying() && !Guard([&] { state->Advance(); }))
            state->over = true;
    std::erase_if(states, [](const auto& state) { return !state->IsPlaying(); });
}

void Tween::KillEverything()
{
    // Shows no final values and runs no completion actions.
    states.clear();
}
