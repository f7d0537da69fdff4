/*
 * Creates referral links and credits this installation to the player whose link opened it. Answers
 * to the link, reference and count requests are written to the shared persisted record before the
 * caller sees them. A short link takes two steps: the server hands out a reference, then the link
 * service shortens an address that carries it. In the other direction, Start subscribes to
 * received links, and one that matches strongly and carries a reference leads to an attribution
 * request. A flag held in memory stops later links from being attributed again once a request has
 * succeeded.
 */
#include "backend/extras/ShareTheLoveMethods.h"

#include "backend/UriExtensions.h"
#include "backend/Utils.h"
#include "engine/core/Services.h"
#include "foundation/core/GameId.h"
#include "platform/wrappers/DynamicLinkServiceWrapper.h"

#include <QUrlQuery>

namespace CorvaneApi {

namespace {

// Text for the log only. A value outside the four named ones falls through the switch and is shown
// as its number, so 7 gives "7".
QString StrengthName(LinkMatchStrength strength)
{
    switch (strength) {
    case LinkMatchStrength::None:
        return "None";
    case LinkMatchStrength::Weak:
        return "Weak";
    case LinkMatchStrength::Strong:
        return "Strong";
    case LinkMatchStrength::Perfect:
        return "Perfect";
    }
    return QString::number(int(strength));
}

/// Resolves `to` with the stored record once `from` has been stored.
template <class T>
Promise<ShareTheLoveData> Stored(const Promise<std::shared_ptr<T>>& from, ShareTheLovePersistedData& data,
                                 const QObject* owner)
{
    // The type of the answer picks the Set overload, and so the one field that changes. The record
    // is captured by reference and must still exist when the answer arrives. The caller receives a
    // copy taken after the update, which later answers do not alter.
    return from.Then(owner, [&data](const std::shared_ptr<T>& answer) {
        data.Set(*answer);
        return *data.GetOrCreateNew();
    });
}

} // namespace

// These are starting values only: both fields are public and can be replaced by the configuration.
// The App Store id gets no value here and stays empty until it is set.
ShareTheLoveMethods::ShareTheLoveMethods()
    : _androidAppId(GameId::Lettaro().GetAppIdOrScheme()), _iosAppId(GameId::Lettaro().GetAppIdOrScheme())
{
}

ShareTheLoveMethods::~ShareTheLoveMethods()
{
    // The event does not belong to this object and the subscribed lambda holds this, so leaving it
    // subscribed would let a later link call into a destroyed object.
    ServiceWrappers::DynamicLinkServiceWrapper::OnDynamicLinkReceived().Unsubscribe(this);
}

void ShareTheLoveMethods::Start()
{
    // Subscribing with this as the key is what lets the destructor remove the handler again.
    ServiceWrappers::DynamicLinkServiceWrapper::OnDynamicLinkReceived().Subscribe(
        this, [this](const ReceivedDynamicLinkEventArgs& received) { OnDynamicLinkReceived(received); });
}

void ShareTheLoveMethods::OnLogin(const LoginResult&)
{
    // The request needs a login, so this is the earliest point to refresh the count. The promise
    // is dropped because the answer reaches the record through Stored.
    RequestInstallCount();
}

void ShareTheLoveMethods::OnLogout(bool clearPersistence)
{
    // Without clearPersistence the link, reference and count stay in memory and on file after the
    // logout.
    if (clearPersistence)
        _shareTheLoveData->ClearMemoryAndFile();
}

Promise<ShareTheLoveData> ShareTheLoveMethods::RequestCreateServerShareLink()
{
    return Stored(Requests->CreateShareLink(), *_shareTheLoveData, this);
}

Promise<ShareTheLoveData> ShareTheLoveMethods::RequestInstallCount()
{
    return Stored(Requests->InstallCount(), *_shareTheLoveData, this);
}

// Chains the reference request to GetDynamicShortLink and settles one promise at the end. A
// failure in either step skips the remaining handlers and ends in the single Catch, which logs it
// and rejects.
Promise<ShortDynamicLink> ShareTheLoveMethods::RequestCreateDynamicShareLink()
{
    const Promise<ShortDynamicLink> result;
    Requests->CreateShareLinkReference()
        .Then(this,
              [this](const std::shared_ptr<ShareTheLoveLinkReferenceResponse>& answer) {
                  // Stored before the short link is made, so the reference is kept even if the
                  // link service then fails.
                  _shareTheLoveData->Set(*answer);
                  QUrl link(_dynamicLinkUrl);
                  QUrlQuery query; // replaces the query of the configured address
                  // Encoded first so that reserved characters cannot split the query: the
                  // reference "a&b" becomes invitedby=a%26b, where a raw & would start a second
                  // parameter.
                  query.addQueryItem(InvitedBy, QString::fromUtf8(QUrl::toPercentEncoding(answer->linkReference)));
                  link.setQuery(query);
                  DynamicLinkComponents components;
                  components.link = link;
                  components.domainUriPrefix = _shortUrlPrefix;
                  components.androidPackageName = _androidAppId;
                  components.iosBundleId = _iosAppId;
                  components.iosAppStoreId = _iosAppStoreId;
                  // Returning the promise makes the next handler wait for the short link itself.
                  return GetDynamicShortLink(components);
              })
        .Then(this, [result](const ShortDynamicLink& shortLink) { result.Resolve(shortLink); })
        .Catch(this, [result](const std::exception& failure) {
            Utils::LogError(Tag, "Creating the share link failed: " + QString::fromUtf8(failure.what()));
            result.Reject(std::current_exception());
        });
    return result;
}

Promise<ShortDynamicLink> ShareTheLoveMethods::GetDynamicShortLink(const DynamicLinkComponents& components)
{
    // A missing link service is reported as a rejected promise, not thrown, so callers handle it
    // in the same place as other failures.
    DynamicLinkService* service = Services::Find<DynamicLinkService>();
    if (!service)
        return Promise<ShortDynamicLink>::Rejected(Exception("There is no link service to make the short link"));
    const Promise<ShortDynamicLink> result;
    service->GetShortLinkAsync(components, DynamicLinkPathLength::Short)
        .Then(this,
              [result, components](const ShortDynamicLink& shortLink) {
                  Utils::Log(Tag, "Generated short link: " + shortLink.url.toString());
                  for (const QString& warning : shortLink.warnings)
                      Utils::LogWarning(Tag, warning);
                  Utils::Log(Tag, "Created link: " + components.link.toString());
                  result.Resolve(shortLink);
              })
        .Catch(this, [result](const std::exception& failure) {
            // Cancellation keeps its own exception type so that callers can tell it from a real
            // failure. The cast on a pointer yields null for other exceptions, which go on to the
            // general branch below.
            if (dynamic_cast<const DynamicLinkCancelled*>(&failure)) {
                Utils::LogError(Tag, "Creating the short link was cancelled");
                result.Reject(DynamicLinkCancelled("Creating the short link was cancelled"));
                // Leaves here so that the promise is not rejected a second time below.
                return;
            }
            Utils::LogError(Tag, "Creating the short link failed: " + QString::fromUtf8(failure.what()));
            result.Reject(std::current_exception());
        });
    return result;
}

// Sends the request whatever the flag says; the check for an earlier attribution is made in
// OnDynamicLinkReceived. The server's answer is passed through to the caller.
Promise<std::shared_ptr<Response>> ShareTheLoveMethods::RequestInstallationAttribute(const QString& linkReference)
{
    return Requests->AttributeInstallation(linkReference, _becomeFriends)
        .Then(this, [this, linkReference](const std::shared_ptr<Response>& answer) {
            // Set only on success, so after a failed request a later link can try again. The flag
            // is not stored and starts as false in a new object. It is set before the event is
            // raised, so listeners run with the attribution already noted.
            _installationInviteAttributed = true;
            OnInvitedBy.Raise(linkReference, _becomeFriends);
            return answer;
        });
}

void ShareTheLoveMethods::OnDynamicLinkReceived(const ReceivedDynamicLinkEventArgs& received)
{
    const DynamicLink& link = received.receivedDynamicLink;
    Utils::Log(Tag, Format("Received dynamic link: {0}", StrengthName(link.matchStrength)));
    // Links below Strong are ignored, because a doubtful match could credit the wrong player. The
    // comparison relies on the order of the enumerators in LinkMatchStrength.
    if (link.matchStrength < LinkMatchStrength::Strong)
        return;
    const auto parameters = UriExtensions::GetQueryParameters(link.url);
    // A link without the parameter is no invitation and ends here, before the flag is looked at.
    const QString* reference = parameters.find(InvitedBy);
    if (!reference)
        return;
    if (_installationInviteAttributed) {
        Utils::Log(Tag, "Install already attributed. Doing nothing...");
        return;
    }
    Utils::Log(Tag, "Attributing the install");
    RequestInstallationAttribute(*reference);
}

} // namespace CorvaneApi
