#pragma once

#include "engine/input/PointerArea.h"
#include "engine/scene/Node.h"

#include <QQmlListProperty>

/// A button that tints the pictures and labels it lists with the colour of its state, multiplied into the colour
/// each had when the button was made. It tints nothing unless it lists at least one picture. Its state follows its
/// pointer area: pressed while held, disabled while the button is disabled.
class ButtonEx : public Node {
    Q_OBJECT
    Q_PROPERTY(PointerArea* area MEMBER _area REQUIRED)
    Q_PROPERTY(QQmlListProperty<QQuickItem> subGraphics READ SubGraphics)
    Q_PROPERTY(QQmlListProperty<QQuickItem> subTexts READ SubTexts)
    Q_PROPERTY(QQmlListProperty<QQuickItem> subTMPros READ SubTMPros)
    Q_PROPERTY(QColor normalColor MEMBER normalColor)
    Q_PROPERTY(QColor highlightedColor MEMBER highlightedColor)
    Q_PROPERTY(QColor pressedColor MEMBER pressedColor)
    Q_PROPERTY(QColor selectedColor MEMBER selectedColor)
    Q_PROPERTY(QColor disabledColor MEMBER disabledColor)

public:
    enum class SelectionState { Normal, Highlighted, Pressed, Selected, Disabled };
    Q_ENUM(SelectionState)

    /// Tints the listed graphics for the state; a value outside the states tints magenta.
    void DoStateTransition(SelectionState state);
    SelectionState CurrentState() const;

    QQmlListProperty<QQuickItem> SubGraphics() { return {this, &subGraphics}; }
    QQmlListProperty<QQuickItem> SubTexts() { return {this, &subTexts}; }
    QQmlListProperty<QQuickItem> SubTMPros() { return {this, &subTMPros}; }

    QList<QQuickItem*> subGraphics;
    QList<QQuickItem*> subTexts;
    QList<QQuickItem*> subTMPros;
    QColor normalColor = Qt::white;
    QColor highlightedColor = QColor::fromRgbF(0.96f, 0.96f, 0.96f);
    QColor pressedColor = QColor::fromRgbF(0.78f, 0.78f, 0.78f);
    QColor selectedColor = QColor::fromRgbF(0.96f, 0.96f, 0.96f);
    QColor disabledColor = QColor::fromRgbF(0.78f, 0.78f, 0.78f, 0.5f);

    /// Each listed graphic with its colour when the button was made.
    QList<std::pair<QPointer<QQuickItem>, QColor>> defaultColors;

protected:
    void OnCreate() override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;

private:
    QPointer<PointerArea> _area;
};
