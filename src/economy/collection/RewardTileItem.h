#pragma once

#include "engine/scene/Node.h"

#include <QColor>
#include <QPointer>

namespace Economy {

class ProgressionRewardUnlockableContainer;

/// A tile design shown with its picture, the colours of its letter and value, and where they sit.
class RewardTileItem : public Node {
    Q_OBJECT
    /// An Image (or Picture) that shows the tile's picture and takes the tint.
    Q_PROPERTY(QQuickItem* meshRenderer MEMBER _meshRenderer)
    Q_PROPERTY(QQuickItem* letterText MEMBER _letterText)
    Q_PROPERTY(QQuickItem* valueText MEMBER _valueText)
    Q_PROPERTY(QQuickItem* letterTransform MEMBER _letterTransform)
    Q_PROPERTY(QQuickItem* valueTransform MEMBER _valueTransform)
    Q_PROPERTY(QString currentTile READ CurrentTile)
    /// False once the tile shows a design's picture without a letter given: a preview of the design alone, whose
    /// picture a placeholder letter would cover. Templates show the letter and value only while it is true.
    Q_PROPERTY(bool lettered READ Lettered NOTIFY letteredChanged)

public:
    using Node::Node;

    QString CurrentTile() const { return _currentTile; }
    bool Lettered() const { return _lettered; }
    /// A null `letterText` leaves the letter as it is; without `allowRepositioning` the letter and value stay put.
    void Initialize(const ProgressionRewardUnlockableContainer& reward, const QString* letterText,
                    bool allowRepositioning);
    void SetTintColour(const QColor& col);

signals:
    void letteredChanged();

private:
    QPointer<QQuickItem> _meshRenderer;
    QPointer<QQuickItem> _letterText;
    QPointer<QQuickItem> _letterTransform;
    QPointer<QQuickItem> _valueText;
    QPointer<QQuickItem> _valueTransform;
    QString _currentTile;
    bool _lettered = true;
};

} // namespace Economy
