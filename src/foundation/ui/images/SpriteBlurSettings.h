#pragma once

#include "foundation/ui/images/BlurSettings.h"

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
    Q_PROPERTY(int downsample READ Downsample WRITE SetDownsample)
    Q_PROPERTY(double blurSize READ BlurSize WRITE SetBlurSize)
    Q_PROPERTY(int blurIterations READ BlurIterations WRITE SetBlurIterations)

public:
    using QObject::QObject;

    /// The defaults when `useDefaults` is set, else its own.
    BlurSettings Settings() const;

    int Downsample() const { return blurSettings.downsample; }
    void SetDownsample(int downsample) { blurSettings.downsample = downsample; }
    double BlurSize() const { return blurSettings.blurSize; }
    void SetBlurSize(double size) { blurSettings.blurSize = float(size); }
    int BlurIterations() const { return blurSettings.blurIterations; }
    void SetBlurIterations(int iterations) { blurSettings.blurIterations = iterations; }

    QString key;
    QString sprite;
    QSize spriteSize = {750, 1334};
    bool useDefaults = false;
    BlurSettings blurSettings;
};
