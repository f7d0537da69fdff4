#pragma once

#include "engine/scene/Node.h"

/// The busy spinner over everything: a dimmed screen and a turning ring. There is one, kept across scene loads.
/// Shows and hides do not nest: one hide after several shows hides it.
class SpinnerCanvasScript : public Node {
    Q_OBJECT
    Q_PROPERTY(QQuickItem* spinnerGO MEMBER spinnerGO REQUIRED)
    Q_PROPERTY(QQuickItem* backgroundGO MEMBER BackgroundGO REQUIRED)
    Q_PROPERTY(QQuickItem* spinner MEMBER spinner REQUIRED)
    Q_PROPERTY(double spinSpeed MEMBER spinSpeed)

public:
    /// Null until the spinner's template has been made.
    static SpinnerCanvasScript* Instance();

    Q_INVOKABLE void ShowSpinner();
    Q_INVOKABLE void HideSpinner();
    bool IsShowing() const;

    QPointer<QQuickItem> spinnerGO;
    QPointer<QQuickItem> BackgroundGO;
    QPointer<QQuickItem> spinner;
    /// Degrees a second; below zero turns clockwise.
    double spinSpeed = -150;

protected:
    void OnCreate() override;
    void OnUpdate() override;
};

/// The spinner's show and hide for code that may run before it is made, when they do nothing.
namespace BusySpinner {
void ShowSpinner();
void HideSpinner();
} // namespace BusySpinner
