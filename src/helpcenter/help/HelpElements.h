#pragma once

#include "helpcenter/Elements.h"

#include <memory>

namespace BrennCenterTool {

/// A button that names a category or a section of the help desk.
class CategoryButtonElement : public ButtonElement {
    Q_OBJECT

public:
    void ApplyTheme() override;
};

/// A thumb of the rating.
class LikeButton : public ButtonElement {
    Q_OBJECT
};

/// "Did this help?" under an open article, rated once.
class RatingElement : public BaseElement {
    Q_OBJECT
    Q_PROPERTY(BrennCenterTool::TextElement* textElement MEMBER _textElement REQUIRED)
    Q_PROPERTY(BrennCenterTool::LikeButton* likeButton MEMBER _likeButton REQUIRED)
    Q_PROPERTY(BrennCenterTool::LikeButton* dislikeButton MEMBER _dislikeButton REQUIRED)

public:
    QString ArticleTitleText;

    void Like() { Rate(true); }
    void Dislike() { Rate(false); }
    /// Sends the rating to the game server and thanks the player.
    void Rate(bool wasUseful);
    TextElement* Text() const { return _textElement; }
    void ApplyTheme() override;

protected:
    void OnCreate() override;

private:
    QPointer<TextElement> _textElement;
    QPointer<LikeButton> _likeButton, _dislikeButton;
};

/// One article: its title as a row that unfolds the body and the rating below it.
class ArticleToggleElement : public ButtonElement {
    Q_OBJECT
    Q_PROPERTY(QString activeIconSprite MEMBER _activeIconSprite)
    Q_PROPERTY(QString inactiveIconSprite MEMBER _inactiveIconSprite)

public:
    bool IsActive = false;
    QString ArticleId, CategoryId;

    void SetBodyText(const QString& text);
    TextElement* GetArticleBodyTextElement();
    RatingElement* GetArticleBodyRatingElement();
    void ToggleBody() { ToggleBody(false); }
    void ToggleBody(bool forceActive);
    void HideBody();
    void ApplyTheme() override;

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    ElementFactory& Factory();
    void UpdateIcon();
    int Index() const;
    /// Scrolls the list so that the opened body and its rating stand above the list's foot, keeping the title in view.
    Routine BringBodyIntoView();

    QString _activeIconSprite = "\u2212", _inactiveIconSprite = "+";
    std::unique_ptr<ElementFactory> _factory;
    QPointer<TextElement> _articleBodyText;
    QPointer<RatingElement> _articleBodyRating;
};

/// The search field of the help centre.
class SearchElement : public InputTextElement {
    Q_OBJECT
    Q_PROPERTY(QQuickItem* placeholder MEMBER _placeHolderText)
    Q_PROPERTY(QQuickItem* inputBackground MEMBER _inputBackground)
    Q_PROPERTY(BrennCenterTool::ButtonElement* searchButton MEMBER _searchButton)
    Q_PROPERTY(QQuickItem* searchButtonBackground MEMBER _searchButtonBackground)
    Q_PROPERTY(QQuickItem* searchButtonIcon MEMBER _searchButtonIcon)

public:
    /// Searches started in this run.
    static inline int UsedSearchAttempts = 0;
    static bool HasEnoughSearchAttempts();
    /// Whether a typed character may stay in the field.
    static bool IsAccepted(QChar character);

    void ResetInputField();
    void DoSearch();
    /// The template calls these: after each edit, and when Return or Enter ended the editing.
    Q_INVOKABLE void TextEdited();
    Q_INVOKABLE void EditingEnded() { DoSearch(); }
    void ApplyTheme() override;

protected:
    void OnCreate() override;
    void OnEnable() override { ResetInputField(); }

private:
    QPointer<QQuickItem> _placeHolderText, _inputBackground, _searchButtonBackground, _searchButtonIcon;
    QPointer<ButtonElement> _searchButton;
    QString _previousSearchTerm;
    QPointer<QObject> _subscribedView;
};

/// The footer's button that writes to support.
class ContactButtonElement : public ButtonElement {
    Q_OBJECT

public:
    /// The message's body before encoding.
    static QString SupportMailBody(const QString& game, qint64 userId, const QString& version, const QString& culture,
                                   const QString& device, const QString& username, const QString& freeText);
    /// "mailto:" the address, the subject and the body, both encoded.
    static QString MailLink(const QString& address, const QString& subject, const QString& body);
    /// The diagnostic lines of the body for this device and player, one a line and unindented, for a report.
    static QString SupportDetails();
    void OpenEmail();
    void ApplyTheme() override;

protected:
    void OnCreate() override;
    void OnEnable() override;
};

} // namespace BrennCenterTool
