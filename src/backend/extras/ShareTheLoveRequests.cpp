/*
 * Builds the four referral requests and passes them to Send, whose result type follows from the
 * type of the request. Nothing is kept here: ShareTheLoveMethods stores the answers and tracks the
 * attribution.
 */
#include "backend/extras/ShareTheLoveRequests.h"

#include "connector/wire/records/requests/sharethelove/CreateInstallationAttributionRequest.h"
#include "connector/wire/records/requests/sharethelove/CreateShareLinkReferenceRequest.h"
#include "connector/wire/records/requests/sharethelove/CreateShareLinkRequest.h"
#include "connector/wire/records/requests/sharethelove/InstallCountRequest.h"

namespace CorvaneApi {

Promise<std::shared_ptr<ShareTheLoveResponse>> ShareTheLoveRequests::CreateShareLink() const
{
    return Send(CreateShareLinkRequest());
}

Promise<std::shared_ptr<InstallCountResponse>> ShareTheLoveRequests::InstallCount() const
{
    return Send(InstallCountRequest());
}

Promise<std::shared_ptr<ShareTheLoveLinkReferenceResponse>> ShareTheLoveRequests::CreateShareLinkReference() const
{
    return Send(CreateShareLinkReferenceRequest());
}

// Both values travel in one request, so the friendship is asked for together with the attribution
// and not in a second call.
Promise<std::shared_ptr<Response>> ShareTheLoveRequests::AttributeInstallation(const QString& linkReference,
                                                                               bool beFriends) const
{
    CreateInstallationAttributionRequest request;
    request.linkReference = linkReference;
    request.beFriends = beFriends;
    // The local request is not used again, so its contents are moved rather than copied.
    return Send(std::move(request));
}

} // namespace CorvaneApi
