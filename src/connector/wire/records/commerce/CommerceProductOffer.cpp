#include "connector/wire/records/commerce/CommerceProductOffer.h"

#include "connector/wire/records/commerce/CommerceProduct.h"
#include "engine/core/Format.h"

DateTime CommerceProductOffer::GetEndDate() const
{
    return DateTime::FromUnixMilliseconds(offerEnds).ToLocalTime();
}

bool CommerceProductOffer::HasOfferForProduct(const CommerceProduct& product) const
{
    return productNames.contains(product.name);
}

QString CommerceProductOffer::CampaignName() const
{
    return campaignKey.isEmpty() ? QString() : GetCampaignKeyNoVersion();
}

QString CommerceProductOffer::GetCampaignKeyNoVersion() const
{
    const qsizetype colon = campaignKey.indexOf(QLatin1Char(':'));
    return colon < 0 ? campaignKey : campaignKey.left(colon);
}

QString CommerceProductOffer::ToString() const
{
    return Format("[CommerceProductOffer: campaignKey={0}, productNames={1}, availableItems={2}, offerEnds={3}, "
                  "limitedSupply={4}]",
                  campaignKey, productNames.join(QLatin1Char(',')), availableItems, offerEnds, limitedSupply);
}
