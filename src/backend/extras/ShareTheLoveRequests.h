/*
 * Declares the calls through which ShareTheLoveMethods reaches the server for links, counts and
 * attribution.
 */
#pragma once

#include "backend/CorvaneRequests.h"
#include "connector/wire/records/privacy/InstallCountResponse.h"
#include "connector/wire/records/privacy/ShareTheLoveLinkReferenceResponse.h"
#include "connector/wire/records/privacy/ShareTheLoveResponse.h"

namespace CorvaneApi {

/// The referral requests; on the default queue, needing a login.
class ShareTheLoveRequests : public CorvaneRequests {
public:
    using CorvaneRequests::CorvaneRequests;

    Promise<std::shared_ptr<ShareTheLoveResponse>> CreateShareLink() const;
    // The count comes from the server as a total and replaces the stored one; it is not added to
    // it.
    Promise<std::shared_ptr<InstallCountResponse>> InstallCount() const;
    // Yields only a reference, which the caller must still build into a link.
    Promise<std::shared_ptr<ShareTheLoveLinkReferenceResponse>> CreateShareLinkReference() const;
    Promise<std::shared_ptr<Response>> AttributeInstallation(const QString& linkReference, bool beFriends) const;
};

} // namespace CorvaneApi
