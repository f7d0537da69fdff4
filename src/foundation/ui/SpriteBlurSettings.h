#pragma once

#include "foundation/ui/BlurSettings.h"

#include <QObject>
#include <QSize>

/// One picture for the blurrer to blur as the game starts, and the key it is kept under.
class SpriteBlurSettings : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString key MEMBER key)
    /// A picture's name, drawn at `spriteSize`.
    Q_PROPERTY(QString sprite MEMBER sprite)
    Q_PROPERTY(QSize spriteSize MEMBER spriteSize)
    Q_PROPERTY(bool useDefaults MEMBER useDefaults)
    Q_PROPERTY(int downsample MEMBER downsample)
    Q_PROPERTY(double blurSize MEMBER blurSize)
    Q_PROPERTY(int blurIterations MEMBER blurIterations)

public:
    using QObject::QObject;

    /// The defaults when `useDefaults` is set, else its own.
    BlurSettings Settings() const;

    QString key;
    QString sprite;
    QSize spriteSize = {750, 1334};
    bool useDefaults = false;
    int downsample = 0;
    double blurSize = 2.0;
    int blurIterations = 2;
};
