#include "match/screens/card/PvPChestMeter.h"

#include "engine/scene/QmlType.h"

QML_TYPE(PvPChestMeter)

PvPChestMeter::PvPChestMeter() = default;
PvPChestMeter* PvPChestMeter::getInstance()
{
    return _instance;
}
void PvPChestMeter::OnStart()
{
    _instance = this;
}
void PvPChestMeter::TestShowPvPChest() {}
void PvPChestMeter::UpdatePvPChest() {}
void PvPChestMeter::WinPvPChest() {}
void PvPChestMeter::ResetPvPChest() {}
void PvPChestMeter::IndicatorTapped() {}
void PvPChestMeter::PlaySpawnAnim() {}
void PvPChestMeter::PlayPointsAddedAnim() {}
void PvPChestMeter::PlayWinAnim() {}
void PvPChestMeter::UpdateFill(float /*amount*/, bool /*startFromZero*/, bool /*showAnim*/) {}
bool PvPChestMeter::IsShown() const
{
    return _pvpChest && _pvpChest->isVisible();
}
bool PvPChestMeter::HasOpenTier() const
{
    return false;
}

void PvPChestMeter::setFill(double amount)
{
    _fillAmount = amount;
    emit fillChanged();
}
