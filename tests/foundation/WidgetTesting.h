#pragma once

#include "engine/scene/Stage.h"
#include "engine/scene/Templates.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QQmlComponent>
#include <QQuickWindow>

// Templates from inline QML, and real presses on the stage's window.

template <class T = QQuickItem>
T* Make(const QByteArray& qml, Layer layer = Layer::Scene)
{
    QQmlComponent component(&Templates::Engine());
    component.setData("import QtQuick\nimport Lettaro\nimport Templates\n" + qml, QUrl("inline.qml"));
    return Templates::Create<T>(&component, Stage::At(layer));
}

inline void Mouse(QEvent::Type type, QPointF stagePoint)
{
    const QPointF at = Stage::Root()->mapToScene(stagePoint);
    QMouseEvent event(type, at, at, at, Qt::LeftButton,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
    QGuiApplication::sendEvent(Stage::Window(), &event);
}

/// A press, moves in `steps` even steps with a frame between each, and the release.
void DragOnStage(QPointF from, QPointF to, int steps = 8);
void TapOnStage(QPointF at);
