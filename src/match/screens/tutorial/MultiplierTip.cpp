/*
 * Builds the four labels once, on creation, by putting an equals sign and spaces before each
 * translated key.
 */
#include "match/screens/tutorial/MultiplierTip.h"

#include "engine/core/Texts.h"
#include "engine/scene/QmlType.h"

QML_TYPE(MultiplierTip)

void MultiplierTip::OnCreate()
{
    const QString lead = "=     ";
    _dlText = lead + Translate(_dlLocalisation);
    _tlText = lead + Translate(_tlLocalisation);
    _dwText = lead + Translate(_dwLocalisation);
    _twText = lead + Translate(_twLocalisation);
    emit changed();
}
