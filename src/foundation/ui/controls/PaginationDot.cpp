/*
 * Shows a dot's state by playing one of two clips, after stopping the opposite one.
 */
#include "foundation/ui/controls/PaginationDot.h"

#include "engine/scene/QmlType.h"

QML_TYPE(PaginationDot)

void PaginationDot::SwitchToActiveState()
{
    FindClip("PaginationDot_Deactivate").Stop();
    PlayClip("PaginationDot_Activate");
}

void PaginationDot::SwitchToGreyedState()
{
    FindClip("PaginationDot_Activate").Stop();
    PlayClip("PaginationDot_Deactivate");
}
