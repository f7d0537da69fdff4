/*
 * Opens the group page from a carousel banner and starts an invite from the friends tab's button,
 * the latter only with a connection.
 */
#include "social/friends/SocialGroupBanner.h"

#include "engine/core/Services.h"
#include "engine/scene/QmlType.h"
#include "platform/Desktop.h"
#include "shell/connection/ConnectionManager.h"
#include "social/invites/Invites.h"

#include <QUrl>

QML_TYPE(SocialGroupBanner)
QML_TYPE(ExternalLinkItem)

void SocialGroupBanner::OnClick()
{
    if (Desktop* desktop = Services::Find<Desktop>(); desktop && !_groupPageUrl.isEmpty())
        desktop->OpenUrl(QUrl(_groupPageUrl));
    // The click is reported even when there was no address to open.
    SendClickAnalytics();
}

void ExternalLinkItem::OnCreate()
{
    connect(_externalLinkButton, SIGNAL(clicked()), this, SLOT(OpenLink()));
}

void ExternalLinkItem::OpenLink()
{
    if (Global::ConnectionManager::HasConnectionElsePopup())
        DynamicLinkCreator::Instance()->CreateFriendLink(_fromLocation);
}
