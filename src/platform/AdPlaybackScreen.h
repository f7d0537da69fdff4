#pragma once

#include "engine/scene/Node.h"

class LocalAdService;

/// What the stand-in network shows while it plays an advertisement: a full-screen card with the time left, which
/// the player may tap (a click) or close early.
class AdPlaybackScreen : public Node {
    Q_OBJECT
    Q_PROPERTY(bool rewarded READ Rewarded NOTIFY changed)
    Q_PROPERTY(int secondsLeft READ SecondsLeft NOTIFY changed)

public:
    void Init(LocalAdService* service, bool rewarded);
    bool Rewarded() const { return _rewarded; }
    int SecondsLeft() const;
    Q_INVOKABLE void Click();
    Q_INVOKABLE void Close();

signals:
    void changed();

protected:
    void OnUpdate() override { emit changed(); }
    /// The phone's advertisement keeps the back key to itself: nothing under it hears the press.
    bool WantsBackKey() const override { return true; }

private:
    LocalAdService* _service = nullptr;
    bool _rewarded = false;
};
