#pragma once

#include "engine/scene/Node.h"

#include <QPointer>

namespace MatchMain {

/// The glow over a row that the Lettaro meter plays before its trail flies; its clip "Glow" ends with
/// `GlowAnimFinished`, and the glow goes once its clip has played.
class ScoreLineGlow : public Node {
    Q_OBJECT
    Q_PROPERTY(QQuickItem* trailStartLocator MEMBER _trailStartLocator REQUIRED)

public:
    QQuickItem* TrailStartLocator() const { return _trailStartLocator; }
    Q_INVOKABLE void GlowAnimFinished();

protected:
    void OnStart() override;
    void OnUpdate() override;

private:
    QPointer<QQuickItem> _trailStartLocator;
    Clip _anim;
    bool _hasStarted = false;
};

/// The darkening behind the meter while a row glows.
class Darkener : public Node {
    Q_OBJECT

public:
    void SetAnimAndPlay(bool isFadeIn);
    Q_INVOKABLE void FadeOutAnimFinished();
};

} // namespace MatchMain
