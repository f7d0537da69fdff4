#pragma once

#include "foundation/ui/carousel/BaseBanner.h"

/// The carousel banner of our players' group page on the social network; a tap opens the page in the browser.
class SocialGroupBanner : public BaseBanner {
    Q_OBJECT
    /// The address of the group page.
    Q_PROPERTY(QString groupPageUrl MEMBER _groupPageUrl)

public:
    Q_INVOKABLE void OnClick();

private:
    QString _groupPageUrl;
};

/// The invite button of the friends tab: shares an invite link, reporting where it was shared from.
class ExternalLinkItem : public Node {
    Q_OBJECT
    Q_PROPERTY(QQuickItem* externalLinkButton MEMBER _externalLinkButton REQUIRED)
    Q_PROPERTY(QString fromLocation MEMBER _fromLocation)

public slots:
    void OpenLink();

protected:
    void OnCreate() override;

private:
    QPointer<QQuickItem> _externalLinkButton;
    QString _fromLocation = "SocialTab";
};
