#pragma once

#include "engine/motion/Clip.h"

#include <QQmlListProperty>
#include <QQuickItem>

/// The parts of an item that animate apart, each with its show, idle and hide clip, for the activators of such
/// items. The part at index i plays the clips that it declares, named in the lists at i.
class ClipParts {
public:
    QList<QQuickItem*> parts;

    QQmlListProperty<QQuickItem> Property(QObject* owner) { return {owner, &parts}; }

    qsizetype Count() const { return parts.size(); }
    Clip Find(qsizetype part, const QStringList& names) const;
    /// Stops what the part played before.
    Clip PlayFromStart(qsizetype part, const QStringList& names, double speed = 1);
    bool IsPlaying(const QStringList& names) const;

private:
    QList<Clip> _current;
};
