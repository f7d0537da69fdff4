#pragma once

#include "backend/CorvaneMethods.h"
#include "backend/extras/ShareTheLovePersistedData.h"
#include "backend/extras/ShareTheLoveRequests.h"
#include "platform/DynamicLinkService.h"

namespace CorvaneApi {

/// The player's referral link, the installations it brought, and the attribution of this installation to the
/// player whose link opened it.
class ShareTheLoveMethods : public CorvaneMethods<ShareTheLoveRequests> {
public:
    static inline const QString Tag = "ShareTheLoveMethods";
    /// The query parameter that carries a link reference.
    static inline const QString InvitedBy = "invitedby";

    /// The apps that open the links are this game's.
    ShareTheLoveMethods();
    ~ShareTheLoveMethods() override;

    /// A link made whole by the server.
    Promise<ShareTheLoveData> RequestCreateServerShareLink();
    Promise<ShareTheLoveData> RequestInstallCount();
    /// A short link made by the link service from a reference the server hands out.
    Promise<ShortDynamicLink> RequestCreateDynamicShareLink();
    /// Attributes this installation to the player of that reference.
    Promise<std::shared_ptr<Response>> RequestInstallationAttribute(const QString& linkReference);
    Promise<ShortDynamicLink> GetDynamicShortLink(const DynamicLinkComponents& components);

    ShareTheLovePersistedData& PersistedData() { return *_shareTheLoveData; }

    void OnLogin(const LoginResult& loginResult) override;
    void OnLogout(bool clearPersistence) override;
    void Start() override;

    /// The reference of the inviting player, and whether the two become friends.
    Event<QString, bool> OnInvitedBy;

    // Set by the game's configuration.
    std::shared_ptr<ShareTheLovePersistedData> _shareTheLoveData = std::make_shared<ShareTheLovePersistedData>();
    QString _shortUrlPrefix = "https://go.fernhollow.com/lettaro";
    QString _dynamicLinkUrl = "https://fernhollow.com/lettaro/invite";
    QString _androidAppId;
    QString _iosAppId;
    QString _iosAppStoreId;
    bool _becomeFriends = true;

private:
    void OnDynamicLinkReceived(const ReceivedDynamicLinkEventArgs& received);

    bool _installationInviteAttributed = false;
};

} // namespace CorvaneApi
