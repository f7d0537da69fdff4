#include "foundation/ui/widgets/SpinnerCanvasScript.h"

#include "engine/core/Clock.h"
#include "engine/scene/Items.h"
#include "engine/scene/QmlType.h"
#include "engine/scene/Stage.h"

QML_TYPE(SpinnerCanvasScript)

namespace {

QPointer<SpinnerCanvasScript> instance;

} // namespace

SpinnerCanvasScript* SpinnerCanvasScript::Instance()
{
    return instance;
}

void SpinnerCanvasScript::OnCreate()
{
    instance = this;
    // It lives over every layer below the overlay, and outlives the scene that brought it.
    if (parentItem() != Stage::At(Layer::Overlay))
        ReparentInPlace(this, Stage::At(Layer::Overlay));
}

void SpinnerCanvasScript::OnUpdate()
{
    // The rotation was given for y up; on our y-down stage its sign turns.
    if (spinner && spinnerGO && spinnerGO->isVisible())
        spinner->setRotation(std::fmod(spinner->rotation() - spinSpeed * Clock::DeltaTime(), 360.0));
}

void SpinnerCanvasScript::ShowSpinner()
{
    spinnerGO->setVisible(true);
    BackgroundGO->setVisible(true);
}

void SpinnerCanvasScript::HideSpinner()
{
    spinnerGO->setVisible(false);
    BackgroundGO->setVisible(false);
}

bool SpinnerCanvasScript::IsShowing() const
{
    return spinnerGO && spinnerGO->isVisible();
}

void BusySpinner::ShowSpinner()
{
    if (SpinnerCanvasScript* spinner = SpinnerCanvasScript::Instance())
        spinner->ShowSpinner();
}

void BusySpinner::HideSpinner()
{
    if (SpinnerCanvasScript* spinner = SpinnerCanvasScript::Instance())
        spinner->HideSpinner();
}
