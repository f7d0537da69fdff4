/*
 * Recolours a button's listed items whenever its pointer area or its enabled flag changes. Both
 * routes work out the state afresh through CurrentState and pass it to DoStateTransition, which
 * starts from the colours saved at creation.
 */
#include "foundation/ui/controls/ButtonEx.h"

#include "engine/scene/QmlType.h"

QML_TYPE(ButtonEx)

void ButtonEx::OnCreate()
{
    // Saved before the first transition, or the tint would become part of the base colour.
    for (const QList<QQuickItem*>* list : {&subGraphics, &subTexts, &subTMPros})
        for (QQuickItem* graphic : *list)
            if (graphic)
                defaultColors.append({graphic, graphic->property("color").value<QColor>()});
    if (_area)
        connect(_area, &PointerArea::pressedChanged, this, [this] { DoStateTransition(CurrentState()); });
    DoStateTransition(CurrentState());
}

void ButtonEx::itemChange(ItemChange change, const ItemChangeData& data)
{
    Node::itemChange(change, data);
    if (change == ItemEnabledHasChanged)
        DoStateTransition(CurrentState());
}

ButtonEx::SelectionState ButtonEx::CurrentState() const
{
    if (!isEnabled())
        return SelectionState::Disabled;
    // Highlighted and Selected never come from here; only a direct call to DoStateTransition uses
    // them.
    return _area && _area->IsPressed() ? SelectionState::Pressed : SelectionState::Normal;
}

void ButtonEx::DoStateTransition(SelectionState state)
{
    if (subGraphics.isEmpty())
        return;
    QColor tint;
    switch (state) {
    case SelectionState::Normal:
        tint = normalColor;
        break;
    case SelectionState::Highlighted:
        tint = highlightedColor;
        break;
    case SelectionState::Pressed:
        tint = pressedColor;
        break;
    case SelectionState::Selected:
        tint = selectedColor;
        break;
    case SelectionState::Disabled:
        tint = disabledColor;
        break;
    default:
        tint = Qt::magenta;
        break;
    }
    // Multiplying from the saved colour keeps repeated transitions from adding up: a base alpha of
    // 0.8 is 0.4 under the default disabled tint, however often it is applied.
    for (const auto& [graphic, base] : std::as_const(defaultColors))
        if (graphic)
            graphic->setProperty("color", QColor::fromRgbF(base.redF() * tint.redF(), base.greenF() * tint.greenF(),
                                                           base.blueF() * tint.blueF(), base.alphaF() * tint.alphaF()));
}
