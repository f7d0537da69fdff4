#pragma once

#include "engine/core/Event.h"
#include "foundation/core/Locale.h"
#include "foundation/ui/carousel/BaseBanner.h"
#include "shell/popups/PopUp.h"

#include <cstdint>
#include <optional>

/// Connects the game to the cross-promotion: starts it with the backend's happenings and request queue, fetches
/// the pictures of the game's two placements ahead, opens their interstitials, and tells the home carousel when to
/// look again which cross-promotion banners to show.
class CrossPromoManager : public Node {
    Q_OBJECT

public:
    static inline const QString PLACEMENT_ID_BIRTHDAY = "birthday_button";
    static inline const QString PLACEMENT_ID_ZUNO = "zuno_xpromo";

    static CrossPromoManager* GetInstance() { return _instance; }
    /// The language of the player's interface, as the campaigns name it.
    static Locale PlayerCrossPromoLanguage();

    void ShowTenYrInterstitial() { Show(PLACEMENT_ID_BIRTHDAY); }
    void ShowZUNOInterstitial() { Show(PLACEMENT_ID_ZUNO); }
    /// Whether a banner of the placement may show now.
    bool IsPlacementReady(const QString& placementId) const;

    Event<> OnCrossPromoRefresh;

protected:
    void OnCreate() override;
    void OnLateUpdate() override;
    void OnPause(bool paused) override;
    void OnDestroy() override;

private:
    void Show(const QString& placementId);

    static inline QPointer<CrossPromoManager> _instance;
    /// What had been made by the end of the last frame; none before the first.
    std::optional<std::uint64_t> _madeByLastFrame;
    bool _started = false;
};

/// The home carousel's banner of the initiative's cross-promotion: a tap opens its interstitial.
class ZUNOCrossPromoBanner : public BaseBanner {
    Q_OBJECT

public:
    Q_INVOKABLE void Tapped();
};

/// The home carousel's banner of our anniversary: a tap opens its interstitial.
class TenYrBanner : public BaseBanner {
    Q_OBJECT

public:
    Q_INVOKABLE void OnClick();
};

/// The home carousel's banner of the initiative's pledge: a tap opens the pledge popup.
class ZUNOPledgeBanner : public BaseBanner {
    Q_OBJECT

public:
    Q_INVOKABLE void Tapped();
};

/// Asks the player to sign the initiative's pledge on its web page.
class ZUNOPledgePopup : public PopUp {
    Q_OBJECT
    Q_PROPERTY(QQuickItem* descriptionText MEMBER _descriptionText REQUIRED)
    Q_PROPERTY(QQuickItem* signPledgeButton MEMBER _signPledgeButton REQUIRED)
    Q_PROPERTY(QQuickItem* maybeLaterButton MEMBER _maybeLaterButton REQUIRED)
    /// The initiative's pledge page, set by the template.
    Q_PROPERTY(QString pledgeUrl MEMBER _pledgeUrl)

public:
    Q_INVOKABLE void SignPledge();
    Q_INVOKABLE void MaybeLater();
    void EscapeClicked() override;

protected:
    void OnCreate() override;

private:
    QPointer<QQuickItem> _descriptionText;
    QPointer<QQuickItem> _signPledgeButton;
    QPointer<QQuickItem> _maybeLaterButton;
    QString _pledgeUrl;
};
