#include "economy/shop/ShopItemScript.h"

#include "backend/CommonMethods.h"
#include "backend/Corvane.h"
#include "playerstate/clock/ServerTimeUtil.h"
#include "playerstate/userstate/UserStateUtil.h"

namespace Economy {

float ShopItemScript::GetAdFreeTime(const QString& productID)
{
    Corvane* backend = Corvane::Existing();
    CommonMethods* common = backend ? backend->Get<CommonMethods>() : nullptr;
    if (!common)
        return 0;
    const auto setting =
        common->SettingsData().GetClientProperty<std::optional<AdFreeAfterPurchase>>("AdFreeAfterPurchase");
    return setting ? setting->ProductAdFreeLength.value(productID, 0.0f) : 0.0f;
}

AdFreeState ShopItemScript::GetAdFreeState()
{
    const auto data = UserStateUtil::Data();
    if (data->AdFreeEndTime > ServerTimeUtil::GetServerTime())
        return data->ReceivedAdFreeViaGemPack ? AdFreeState::SubsequentPurchaseBoughtAdFree
                                              : AdFreeState::FirstPurchaseBoughtAdFree;
    return AdFreeState::FirstPurchaseNoAdFree;
}

} // namespace Economy
