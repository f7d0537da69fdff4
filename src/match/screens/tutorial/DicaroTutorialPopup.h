#pragma once

#include "shell/popups/PopUp.h"

/// Two pages that explain the all-rows bonus, with pictures in the player's language.
class DicaroTutorialPopup : public PopUp {
    Q_OBJECT
    /// Picture names, a pair for each language: "DicaroTutorial_01_en", "DicaroTutorial_02_en", ...
    Q_PROPERTY(QStringList images MEMBER _images)
    Q_PROPERTY(QString pageOneImage READ PageOneImage NOTIFY changed)
    Q_PROPERTY(QString pageTwoImage READ PageTwoImage NOTIFY changed)
    Q_PROPERTY(bool continuedTutorial READ ContinuedTutorial NOTIFY changed)

public:
    DicaroTutorialPopup() = default;

    Q_INVOKABLE void ContinueTutorial();
    Q_INVOKABLE void DismissPopup();
    void EscapeClicked() override;

    QString PageOneImage() const { return _pageOneImage; }
    QString PageTwoImage() const { return _pageTwoImage; }
    bool ContinuedTutorial() const { return _continuedTutorial; }
    void SetPages(const QString& one, const QString& two);

signals:
    void changed();

protected:
    void OnStart() override;

private:
    QStringList _images;
    QString _pageOneImage;
    QString _pageTwoImage;
    bool _continuedTutorial = false;
};
