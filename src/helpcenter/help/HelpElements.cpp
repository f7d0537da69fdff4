/*
 * Gives the help centre's elements their behaviour: category buttons, article rows with body and
 * rating, the search field and the support button. Click handlers are hooked up in OnCreate, and
 * ApplyTheme repaints from the current theme. An article row makes its body and rating on demand
 * as siblings right below itself, switches them together and scrolls the list to them. A search
 * pushes a results view onto the navigation and counts the attempt. The support button collects
 * game, player and device details into one text, which serves both the mail and the report lines.
 */
#include "helpcenter/help/HelpElements.h"

#include "engine/core/Application.h"
#include "engine/core/Format.h"
#include "engine/core/Services.h"
#include "engine/scene/Items.h"
#include "engine/scene/QmlType.h"
#include "engine/scene/QtTypes.h"
#include "helpcenter/BrennCenter.h"
#include "helpcenter/BrennLogger.h"
#include "helpcenter/PageWrapper.h"
#include "helpcenter/StringExtension.h"
#include "helpcenter/Views.h"
#include "helpcenter/help/HelpCenterWrapper.h"
#include "platform/Desktop.h"
#include "platform/DeviceInfo.h"

#include <QLocale>
#include <QUrl>

QML_TYPE(BrennCenterTool::CategoryButtonElement, "CategoryButtonElement")
QML_TYPE(BrennCenterTool::LikeButton, "LikeButton")
QML_TYPE(BrennCenterTool::RatingElement, "RatingElement")
QML_TYPE(BrennCenterTool::ArticleToggleElement, "ArticleToggleElement")
QML_TYPE(BrennCenterTool::SearchElement, "SearchElement")
QML_TYPE(BrennCenterTool::ContactButtonElement, "ContactButtonElement")

namespace BrennCenterTool {

namespace {

/// Used when the settings give no valid support address: the support page that ships with the game, which says how
/// to get help here. The settings' default is the same.
const QString BuiltInSupportAddress = "page:support";

/// The device line of a report: model, operating system and the system's language.
QString DeviceLine()
{
    // Without the DeviceInfo service, model and system stay empty and only the language is filled
    // in, so a report can still be written.
    DeviceInfo* info = Services::Find<DeviceInfo>();
    return Format("{0} - {1} [{2}]", info ? info->Model() : QString(), info ? info->OperatingSystem() : QString(),
                  QLocale::languageToString(QLocale::system().language()));
}

QString SupportBody(const QString& freeText)
{
    return ContactButtonElement::SupportMailBody(BrennCenterSettings::GetGameStringId(BrennCenterSettings::GameId()),
                                                 BrennCenterSettings::UserId, Application::Version(),
                                                 Localisation::GetCurrentCultureName(), DeviceLine(),
                                                 BrennCenterSettings::Username, freeText);
}

void PaintIcon(QQuickItem* icon, const QColor& color)
{
    // Icons are optional in the templates, so null is accepted. Only a color property is set,
    // which is why SearchElement paints its background items through this as well.
    if (icon)
        icon->setProperty("color", color);
}

} // namespace

void CategoryButtonElement::ApplyTheme()
{
    PaintText(_textField, Theme().TitleFont(), Theme().ButtonFontSize(), Theme().CategoryForegroundColor());
    PaintIcon(_actionIcon, Theme().CategoryForegroundColor());
    PaintIcon(_buttonIcon, Theme().CategoryForegroundColor());
    SetBackgroundColor(Theme().CategoryBackgroundColor());
}

void RatingElement::OnCreate()
{
    BaseElement::OnCreate();
    _textElement->SetText(Localisation::GetString("article_rating_question"));
    _likeButton->OnClick().Subscribe(this, &RatingElement::Like);
    _dislikeButton->OnClick().Subscribe(this, &RatingElement::Dislike);
}

void RatingElement::Rate(bool wasUseful)
{
    // The event goes out under the article's title, with the verdict as the text True or False.
    BrennCenter::TrackCustomEvent(
        "HelpCenterRating", {KeyValue("Article", ArticleTitleText), KeyValue("Liked", wasUseful ? "True" : "False")});
    // Hiding both buttons is what keeps an article from being rated twice through them.
    _likeButton->Hide();
    _dislikeButton->Hide();
    const QString thanks = Localisation::GetString("article_rating_thanks");
    // A text equal to its own key means there is no translation, so the line is emptied instead of
    // showing the raw key to the player.
    _textElement->SetText(thanks == "article_rating_thanks" ? QString() : thanks);
}

void RatingElement::ApplyTheme()
{
    _textElement->ApplyTheme();
    _likeButton->ApplyTheme();
    _dislikeButton->ApplyTheme();
    SetBackgroundColor(Theme().TextBackgroundColor());
}

void ArticleToggleElement::OnCreate()
{
    ButtonElement::OnCreate();
    UpdateIcon();
    OnClick().Subscribe(this, [this] { ToggleBody(); });
}

void ArticleToggleElement::OnDestroy()
{
    // The body and the rating are siblings of the row and not its children, so they do not go away
    // with it. The factory that made them is disposed here instead.
    if (_factory)
        _factory->Dispose();
}

ElementFactory& ArticleToggleElement::Factory()
{
    // Made on first use, because the wrapper is found by walking up the parents and the row has to
    // be in the scene for that. Without a wrapper above it the factory gets a null source.
    if (!_factory) {
        auto* wrapper = FindAbove<HelpCenterWrapper>(this);
        _factory = std::make_unique<ElementFactory>(wrapper ? &wrapper->ElementSource() : nullptr);
    }
    return *_factory;
}

int ArticleToggleElement::Index() const
{
    // Place among the parent's children, or -1 without a parent. The cast only satisfies indexOf,
    // which takes a non-const pointer; nothing is changed.
    return parentItem() ? int(parentItem()->childItems().indexOf(const_cast<ArticleToggleElement*>(this))) : -1;
}

TextElement* ArticleToggleElement::GetArticleBodyTextElement()
{
    if (!_articleBodyText && parentItem()) {
        // One past the row puts the body directly under its title, since the view stacks children
        // in child order. A row at 3 gets its body at 4.
        _articleBodyText = Factory().AddElement<TextElement>(parentItem(), Index() + 1);
        if (_articleBodyText) {
            _articleBodyText->setWidth(width());
            _articleBodyText->setObjectName("ArticleBody");
            _articleBodyText->SetActive(false);
        }
    }
    return _articleBodyText;
}

RatingElement* ArticleToggleElement::GetArticleBodyRatingElement()
{
    if (!_articleBodyRating && parentItem()) {
        // Two past the row counts on the body already standing at one past it, so the body has to
        // be made first: row at 3, body at 4, rating at 5.
        _articleBodyRating = Factory().AddElement<RatingElement>(parentItem(), Index() + 2);
        if (_articleBodyRating) {
            _articleBodyRating->setWidth(width());
            // Copied once at creation; a title set on the row later would not reach the rating.
            _articleBodyRating->ArticleTitleText = Text();
            _articleBodyRating->SetActive(false);
        }
    }
    return _articleBodyRating;
}

void ArticleToggleElement::SetBodyText(const QString& text)
{
    if (TextElement* body = GetArticleBodyTextElement())
        body->SetText(text);
}

void ArticleToggleElement::ToggleBody(bool forceActive)
{
    // With forceActive the article opens, or stays open if it already was; without it the state
    // flips. IsActive is settled first because the event, both elements and the icon follow it.
    IsActive = forceActive || !IsActive;
    BrennCenter::TriggerEvent(BrennCenterEventArgs(
        Format("Article_{0}", Text()), IsActive ? BrennCenterEventType::ToggleOn : BrennCenterEventType::ToggleOff));
    if (TextElement* body = GetArticleBodyTextElement())
        body->SetActive(IsActive);
    if (RatingElement* rating = GetArticleBodyRatingElement())
        rating->SetActive(IsActive);
    UpdateIcon();
    if (IsActive)
        StartRoutine(BringBodyIntoView());
}

Routine ArticleToggleElement::BringBodyIntoView()
{
    // The view stacks the body and the rating under the title over its next updates, and the body's text may wrap
    // anew once the theme's sizes reach it: the list follows them for a few frames.
    co_await NextFrame();
    for (int frame = 0; frame < 12; ++frame) {
        co_await NextFrame();
        // Looked up anew on each frame, since the items may have been deleted in between. Without
        // a rating the body is the lowest item.
        QQuickItem* last =
            _articleBodyRating ? static_cast<QQuickItem*>(_articleBodyRating.data()) : _articleBodyText.data();
        QQuickItem* list = parentItem();
        // The scrolling list is the nearest Flickable above the row, however many items lie
        // between them.
        while (list && !QtTypes::Is(list, QtTypes::Type::Flickable))
            list = list->parentItem();
        if (!last || !list)
            co_return;
        QQuickItem* content = list->property("contentItem").value<QQuickItem*>();
        const double margin = 24;
        // Measured in the content's coordinates, which do not change with scrolling and so compare
        // directly with contentY.
        const double bottom = last->mapToItem(content, QPointF(0, last->height())).y() + margin;
        // The title stays in view where the whole article fits; else the body's first line does.
        double top = mapToItem(content, QPointF(0, 0)).y() - margin;
        if (bottom - top > list->height() && _articleBodyText)
            top = _articleBodyText->mapToItem(content, QPointF(0, 0)).y() - margin;
        const double most = std::max(0.0, list->property("contentHeight").toDouble() - list->height());
        double y = list->property("contentY").toDouble();
        // First scrolls down far enough to show the foot, then back up if that would push top out
        // of view, so top wins. With a list 400 high at contentY 0, a title at 300 and a foot at
        // 500, top is 276 and bottom 524; y becomes 124 and stays there, being less than 276.
        y = std::max(y, bottom - list->height());
        y = std::min(y, top);
        // Kept between 0 and the furthest scroll position, which is 0 when the content is shorter
        // than the list.
        list->setProperty("contentY", std::clamp(y, 0.0, most));
    }
}

void ArticleToggleElement::HideBody()
{
    // Closes without an event or scrolling, unlike ToggleBody, and does not create a body or
    // rating that was never made.
    IsActive = false;
    if (_articleBodyText)
        _articleBodyText->SetActive(false);
    if (_articleBodyRating)
        _articleBodyRating->SetActive(false);
    UpdateIcon();
}

void ArticleToggleElement::UpdateIcon()
{
    if (_actionIcon)
        _actionIcon->setProperty("text", IsActive ? _activeIconSprite : _inactiveIconSprite);
}

void ArticleToggleElement::ApplyTheme()
{
    PaintText(_textField, Theme().TitleFont(), Theme().ButtonFontSize(), Theme().ArticleForegroundColor());
    PaintIcon(_actionIcon, Theme().ArticleForegroundColor());
    PaintIcon(_buttonIcon, Theme().ArticleForegroundColor());
    SetBackgroundColor(Theme().ArticleBackgroundColor());
}

bool SearchElement::HasEnoughSearchAttempts()
{
    // With a minimum of 2 this turns true on the second counted search. The count is static, so
    // all search fields share it.
    return UsedSearchAttempts >= BrennCenterSettings::MinSearchAttemptsToShowFooter();
}

bool SearchElement::IsAccepted(QChar character)
{
    // Works on single UTF-16 units. An emoji outside the basic plane is two surrogates and both
    // are dropped, so one typed between a and b leaves ab. A combining accent goes while a
    // precomposed accented letter stays.
    switch (character.category()) {
    case QChar::Mark_NonSpacing:
    case QChar::Other_Surrogate:
    case QChar::Symbol_Modifier:
    case QChar::Symbol_Other:
        return false;
    default:
        return true;
    }
}

void SearchElement::OnCreate()
{
    InputTextElement::OnCreate();
    if (_searchButton)
        _searchButton->OnClick().Subscribe(this, &SearchElement::DoSearch);
}

void SearchElement::ResetInputField()
{
    SetText(QString());
    if (_placeHolderText)
        _placeHolderText->setProperty("text", Localisation::GetString("search_placeholder"));
}

void SearchElement::TextEdited()
{
    const QString typed = Text();
    QString kept;
    for (QChar character : typed)
        if (IsAccepted(character))
            kept.append(character);
    // Writes back only when something was dropped. Should SetText report another edit, the second
    // pass finds nothing to remove and ends there.
    if (kept != typed)
        SetText(kept);
}

void SearchElement::DoSearch()
{
    const QString text = Text();
    // An empty field or the same words as last time start no search and do not count as an
    // attempt.
    if (text.isEmpty() || text == _previousSearchTerm)
        return;
    _previousSearchTerm = text;
    ++UsedSearchAttempts;
    const QString title = Localisation::GetString("search_results_title");
    // A search has no id from the help desk, so a hash of title and words stands in for one. The
    // same words under the same title give the same id, which the view's cache check compares.
    const qint64 id = qint64(qHash(title + text));
    auto* navigation = FindAbove<NavigationController>(this);
    if (!navigation)
        return;
    auto* view = navigation->Push<HelpCenterSearchArticlesViewController>(
        std::make_shared<HelpCenterSearchResultViewModel>(text, id, title));
    // The previous view is let go before the new one is subscribed. If both are the same object,
    // the field is still reset only once per hide.
    if (_subscribedView)
        static_cast<ViewController*>(_subscribedView.data())->OnWillHide.Unsubscribe(this);
    view->OnWillHide.Subscribe(this, &SearchElement::ResetInputField);
    _subscribedView = view;
    BrennCenter::TriggerEvent(BrennCenterEventArgs(text, BrennCenterEventType::Search));
}

void SearchElement::ApplyTheme()
{
    SetBackgroundColor(Theme().SearchBackgroundColor());
    if (_inputField) {
        // The theme goes to the inner text item if the template exposes one as input, and to the
        // field itself otherwise.
        QQuickItem* input = _inputField->property("input").value<QQuickItem*>();
        PaintText(input ? input : _inputField.data(), Theme().TitleFont(), Theme().BodyFontSize(),
                  Theme().SearchInputForegroundColor());
    }
    QColor placeholder = Theme().SearchInputForegroundColor();
    // The placeholder uses the input's own colour at half opacity, so it differs from typed text
    // under any theme.
    placeholder.setAlphaF(0.5f);
    PaintText(_placeHolderText, Theme().TitleFont(), Theme().BodyFontSize(), placeholder);
    PaintIcon(_inputBackground, Theme().SearchInputBackgroundColor());
    PaintIcon(_searchButtonIcon, Theme().SearchButtonForegroundColor());
    PaintIcon(_searchButtonBackground, Theme().SearchButtonBackgroundColor());
}

QString ContactButtonElement::SupportMailBody(const QString& game, qint64 userId, const QString& version,
                                              const QString& culture, const QString& device, const QString& username,
                                              const QString& freeText)
{
    const QString lf = "\n";
    // The user name block brings its own line breaks. For Ann, the device line is followed by
    // Username: Ann and a blank line; without a name only the blank line remains before the free
    // text.
    const QString name = username.isEmpty() ? lf : "Username: " + username + lf + lf;
    return Format("G:{0}{7} U:{1}{7} V:{2}{7} L:{3}{7} D:{4}{7}{5}{6}{7}{7}", game, userId, version, culture, device,
                  name, freeText, lf);
}

QString ContactButtonElement::MailLink(const QString& address, const QString& subject, const QString& body)
{
    // Subject and body are escaped because an ampersand or a line break in them would otherwise
    // cut the link's fields apart. The address goes in as it is.
    return Format("mailto:{0}?subject={1}&body={2}", address, StringExtension::Escape(subject),
                  StringExtension::Escape(body));
}

void ContactButtonElement::OnCreate()
{
    ButtonElement::OnCreate();
    OnClick().Subscribe(this, &ContactButtonElement::OpenEmail);
}

void ContactButtonElement::OnEnable()
{
    // Read again each time the button is enabled, so the label follows the language in use by
    // then.
    SetText(Localisation::GetString("send_email"));
}

QString ContactButtonElement::SupportDetails()
{
    QStringList lines;
    // Uses the mail's own body with no free text. The spaces that lead most of its lines and the
    // blank lines between its parts are removed here.
    for (const QString& line : SupportBody(QString()).split('\n'))
        if (!line.trimmed().isEmpty())
            lines.append(line.trimmed());
    return lines.join('\n');
}

void ContactButtonElement::OpenEmail()
{
    QString address = BrennCenterSettings::SupportEmailAddress();
    // The setting may name a page of the game or a mail address; anything else is logged and
    // replaced by the built-in page.
    if (!PageWrapper::IsPage(address) && !StringExtension::IsValidEmail(address)) {
        BrennLogger::LogError(Format("The localisation file for {0} has an invalid support email address",
                                     Localisation::GetCurrentCultureName()),
                              this);
        address = BuiltInSupportAddress;
    }
    const QString body = SupportBody(Localisation::GetString("support_email_body"));
    BrennCenter::TriggerEvent(BrennCenterEventArgs("Contact", BrennCenterEventType::Interaction));
    // Help that ships with the game opens in it, with this device's details on the page.
    if (BrennCenter::ShowPage(address))
        return;
    Desktop* desktop = Services::Find<Desktop>();
    // With no desktop service, or when the link could not be opened, the player is told the
    // address and can write to it by other means.
    if (!desktop || !desktop->OpenUrl(QUrl(MailLink(address, Localisation::GetString("support_email_subject"), body))))
        FooterBarElement::SayNothingOpened(this, Format(Localisation::GetString("mail_not_opened"), address));
}

void ContactButtonElement::ApplyTheme()
{
    PaintText(_textField, Theme().TitleFont(), Theme().ButtonFontSize(), Theme().GenericButtonForegroundColor());
    SetBackgroundColor(Theme().GenericButtonBackgroundColor());
}

} // namespace BrennCenterTool
