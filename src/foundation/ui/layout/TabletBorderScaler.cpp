/*
 * Derives the scaler's match from the screen's proportions each time the node is enabled.
 */
#include "foundation/ui/layout/TabletBorderScaler.h"

#include "engine/scene/QmlType.h"
#include "foundation/ui/layout/DeviceScreen.h"

QML_TYPE(TabletBorderScaler)

namespace {

constexpr double TallPercent = 43;
constexpr double SquarePercent = 25;
constexpr double TallMatch = 0.65;

} // namespace

double TabletBorderScaler::MatchFor(QSizeF screen)
{
    // The difference is taken as a share of the height, not of the width.
    const double percent = (screen.height() - screen.width()) / screen.height() * 100;
    // The divisor is negative, so t grows as screens get squarer: 660 by 1000 is 34%, giving t 0.5
    // and a match of 0.825.
    const double t = std::clamp((percent - TallPercent) / (SquarePercent - TallPercent), 0.0, 1.0);
    return TallMatch + (1 - TallMatch) * t;
}

void TabletBorderScaler::OnEnable()
{
    if (scaler)
        scaler->SetMatchWidthOrHeight(MatchFor(DeviceScreen::Current().Size()));
}
