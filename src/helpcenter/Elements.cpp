/*
 * Implements the pieces that the centre's screens are built from, and the factory and collection
 * that create and destroy them. An element is painted from the theme when it is created and again
 * when it starts, after OnElementStart has subscribed its click handlers. Texts that depend on the
 * language or the settings are set in OnEnable, so they are refreshed whenever the element is
 * enabled. The child items come from the QML template and may be absent, which is why they are
 * tested before use. Taps travel from the template's press area through Click to the subscribers
 * of OnClick.
 */
#include "helpcenter/Elements.h"

#include "engine/core/Format.h"
#include "engine/core/Services.h"
#include "engine/scene/Items.h"
#include "engine/scene/QmlType.h"
#include "engine/scene/Stage.h"
#include "engine/scene/Templates.h"
#include "helpcenter/BrennCenter.h"
#include "helpcenter/Localisation.h"
#include "helpcenter/StringExtension.h"
#include "helpcenter/Views.h"
#include "platform/Desktop.h"

#include <QFont>
#include <QUrl>

QML_TYPE(BrennCenterTool::TextElement, "TextElement")
QML_TYPE(BrennCenterTool::TitleElement, "TitleElement")
QML_TYPE(BrennCenterTool::ButtonElement, "ButtonElement")
QML_TYPE(BrennCenterTool::GenericButton, "GenericButton")
QML_TYPE(BrennCenterTool::UserIdElement, "UserIdElement")
QML_TYPE(BrennCenterTool::LinkElement, "LinkElement")
QML_TYPE(BrennCenterTool::NavBarElement, "NavBarElement")
QML_TYPE(BrennCentralTool::ToggleElement, "ToggleElement")
QML_TYPE(BrennCenterTool::InputTextElement, "InputTextElement")
QML_TYPE(BrennCenterTool::SpaceElement, "SpaceElement")
QML_TYPE(BrennCenterTool::LogoElement, "LogoElement")
QML_TYPE(BrennCenterTool::SocialBarElement, "SocialBarElement")
QML_TYPE(BrennCenterTool::FooterBarElement, "FooterBarElement")
QML_TYPE(BrennCenterTool::LogoSelector, "LogoSelector")

namespace BrennCenterTool {

namespace {

/// Opens a page of ours in the centre, else a web address, or says where to find it when nothing here opens it.
void OpenUrl(QQuickItem* from, const QString& address)
{
    // The centre gets the first chance, so its own pages do not open in a browser. The footer's
    // message is the last resort, when there is no desktop service or it refuses the address.
    if (BrennCenter::ShowPage(address))
        return;
    Desktop* desktop = Services::Find<Desktop>();
    if (!desktop || !desktop->OpenUrl(QUrl(address)))
        FooterBarElement::SayNothingOpened(from, Format(Localisation::GetString("page_not_opened"), address));
}

} // namespace

double BaseElement::Scaled(int size)
{
    // Dividing by 1080.0 keeps the fraction: on a stage 720 wide, 46 gives 30.67.
    return size * Stage::Width / 1080.0;
}

void BaseElement::Init()
{
    if (_autoApplyTheme)
        ApplyTheme();
}

void BaseElement::OnStart()
{
    // Subclasses finish their setup first, so the painting that follows also covers what they
    // changed.
    OnElementStart();
    Init();
}

void BaseElement::SetBackgroundColor(const QColor& color)
{
    if (_background)
        _background->setProperty("color", color);
}

void BaseElement::PaintText(QQuickItem* text, const QString& font, int size, const QColor& color)
{
    if (!text)
        return;
    // The font is read, altered and written back whole, so the template's other font properties,
    // such as weight, survive.
    QFont face = text->property("font").value<QFont>();
    if (!font.isEmpty())
        face.setFamily(font);
    // The fraction is cut off, not rounded: 30.67 becomes 30.
    face.setPixelSize(int(Scaled(size)));
    text->setProperty("font", face);
    text->setProperty("color", color);
}

QString TextElement::Text() const
{
    return _textField ? _textField->property("text").toString() : QString();
}

void TextElement::SetText(const QString& text)
{
    if (_textField)
        _textField->setProperty("text", text);
}

QColor TextElement::TextColor() const
{
    return _textField ? _textField->property("color").value<QColor>() : QColor();
}

void TextElement::SetTextColor(const QColor& color)
{
    if (_textField)
        _textField->setProperty("color", color);
}

void TextElement::ApplyTheme()
{
    PaintText(_textField, Theme().BodyFont(), Theme().BodyFontSize(), Theme().TextForegroundColor());
    // PaintText has already coloured the item itself; this call goes through the virtual setter,
    // so a subclass that overrides it receives the colour as well.
    SetTextColor(Theme().TextForegroundColor());
    SetBackgroundColor(Theme().TextBackgroundColor());
}

void TitleElement::ApplyTheme()
{
    PaintText(_textField, Theme().TitleFont(), Theme().TitleFontSize(), Theme().TitleForegroundColor());
    SetBackgroundColor(Theme().TitleBackgroundColor());
}

void ButtonElement::Click()
{
    _onClick.Raise();
}

void ButtonElement::ApplyTheme()
{
    PaintText(_textField, Theme().TitleFont(), Theme().ButtonFontSize(), Theme().GenericButtonForegroundColor());
    for (QQuickItem* icon : {_buttonIcon.data(), _actionIcon.data()})
        if (icon)
            icon->setProperty("color", Theme().GenericButtonForegroundColor());
    SetBackgroundColor(Theme().GenericButtonBackgroundColor());
}

void GenericButton::ApplyTheme()
{
    // Differs from ButtonElement in using the title size and the generic element foreground. Icons
    // are left alone here; the navigation bar colours those of its own buttons.
    PaintText(_textField, Theme().TitleFont(), Theme().TitleFontSize(), Theme().GenericElementForegroundColor());
    SetBackgroundColor(Theme().GenericButtonBackgroundColor());
}

void UserIdElement::OnEnable()
{
    // Each enabling returns to the copy icon, so the mark of an earlier copy does not linger.
    if (_clipboardCopyIcon)
        _clipboardCopyIcon->setVisible(true);
    if (_clipboardCopiedIcon)
        _clipboardCopiedIcon->setVisible(false);
    SetText("Id:  " + QString::number(BrennCenterSettings::UserId));
}

void UserIdElement::OnElementStart()
{
    OnClick().Subscribe(this, [this] {
        // The id is read at the tap and copied as bare digits, without the "Id:  " label.
        if (Desktop* desktop = Services::Find<Desktop>())
            desktop->CopyToClipboard(QString::number(BrennCenterSettings::UserId));
        if (_clipboardCopyIcon)
            _clipboardCopyIcon->setVisible(false);
        if (_clipboardCopiedIcon)
            _clipboardCopiedIcon->setVisible(true);
    });
}

void NavBarElement::OnEnable()
{
    SetText(Localisation::GetString("brenn_help_center"));
}

void NavBarElement::OnElementStart()
{
    if (_doneButton)
        _doneButton->OnClick().Subscribe(this, [this] {
            // The navigation bar belongs to the help centre's screen.
            if (auto* wrapper = FindAbove<AbstractViewWrapper>(this))
                wrapper->Close();
        });
    if (_backButton)
        _backButton->OnClick().Subscribe(this, [this] {
            // The controller is looked up at each tap, so the handler follows the bar if it is
            // moved to another parent. Without a controller above, the tap does nothing.
            if (auto* navigation = FindAbove<NavigationController>(this))
                navigation->Pop();
        });
}

void NavBarElement::HideBackButton()
{
    if (!_backButton)
        return;
    // Only the icon is hidden. The disabled button takes no taps but stays visible as an item, so
    // a layout still reserves its place and the title does not shift.
    _backButton->setEnabled(false);
    if (_backButton->ButtonIcon())
        _backButton->ButtonIcon()->setVisible(false);
}

void NavBarElement::ShowBackButton()
{
    if (!_backButton)
        return;
    _backButton->setEnabled(true);
    if (_backButton->ButtonIcon())
        _backButton->ButtonIcon()->setVisible(true);
}

void NavBarElement::ApplyTheme()
{
    PaintText(_textField, Theme().TitleFont(), Theme().TitleFontSize(), Theme().NavbarForegroundColor());
    for (GenericButton* button : {_backButton.data(), _doneButton.data()}) {
        if (!button)
            continue;
        // Both icons are optional, and each is tested before it is coloured.
        for (QQuickItem* icon : {button->ButtonIcon(), button->ActionIcon()})
            if (icon)
                icon->setProperty("color", Theme().NavbarForegroundColor());
        button->SetBackgroundColor(Theme().NavbarBackgroundColor());
    }
    SetBackgroundColor(Theme().NavbarBackgroundColor());
}

QString InputTextElement::Text() const
{
    return _inputField ? _inputField->property("text").toString() : QString();
}

void InputTextElement::SetText(const QString& text)
{
    if (_inputField)
        _inputField->setProperty("text", text);
}

void InputTextElement::SetAlignment(Qt::Alignment alignment)
{
    // The mask drops the vertical flags, because the property takes a horizontal value alone:
    // AlignRight | AlignVCenter is passed on as AlignRight.
    if (_inputField)
        _inputField->setProperty("horizontalAlignment", int(alignment & Qt::AlignHorizontal_Mask));
}

void InputTextElement::ApplyTheme()
{
    if (_inputField) {
        // A field that wraps its real text input exposes it as "input", and the font has to go
        // there. A field without that property is painted itself.
        QQuickItem* input = _inputField->property("input").value<QQuickItem*>();
        PaintText(input ? input : _inputField.data(), Theme().BodyFont(), Theme().BodyFontSize(),
                  Theme().TextForegroundColor());
        QColor placeholder = Theme().TextForegroundColor();
        placeholder.setAlphaF(0.5f);
        _inputField->setProperty("placeholderColor", placeholder);
    }
    SetBackgroundColor(Theme().TextBackgroundColor());
}

void SpaceElement::ApplyTheme()
{
    SetBackgroundColor(Theme().GenericElementBackgroundColor());
}

QColor LogoElement::Color() const
{
    return _logoImage ? _logoImage->property("color").value<QColor>() : QColor();
}

void LogoElement::SetColor(const QColor& color)
{
    if (_logoImage)
        _logoImage->setProperty("color", color);
}

void LogoElement::ApplyTheme()
{
    SetColor(Theme().LogoForegroundColor());
    SetBackgroundColor(Theme().LogoBackgroundColor());
}

void LinkElement::OnCreate()
{
    // The base call does the initial Init, so it has to stay in this override.
    ButtonElement::OnCreate();
    OnClick().Subscribe(this, [this] {
        // The address is read at the tap, so a later change to it takes effect without subscribing
        // again.
        if (!_address.isEmpty())
            OpenUrl(this, _address);
    });
}

void LinkElement::OnEnable()
{
    ButtonElement::OnEnable();
    // A link without a string name keeps the text that its template gave it.
    if (!_stringName.isEmpty())
        SetText(Localisation::GetString(_stringName));
}

void SocialBarElement::OnEnable()
{
    _settings = BrennCenterSettings::SocialSettings();
}

void SocialBarElement::OnElementStart()
{
    // The handler keeps a pointer to the accessor instead of the address. It therefore reads
    // _settings at the tap and sees the copy made by the latest OnEnable.
    const auto wire = [this](ButtonElement* button, const QString& element,
                             QString (BrennCenterSocialSettings::*address)() const) {
        if (!button)
            return;
        button->OnClick().Subscribe(this, [this, element, address] {
            // The event is raised before the address is opened, so it reports the tap whether or
            // not anything opens.
            BrennCenter::TriggerEvent(BrennCenterEventArgs(element, BrennCenterEventType::Interaction));
            OpenUrl(this, (_settings.*address)());
        });
    };
    wire(_twitterButton, "Twitter", &BrennCenterSocialSettings::TwitterProfileAddress);
    wire(_facebookButton, "Facebook", &BrennCenterSocialSettings::FacebookProfileAddress);
    wire(_websiteButton, "Website", &BrennCenterSocialSettings::WebsiteAddress);
}

void SocialBarElement::ApplyTheme()
{
    SetBackgroundColor(Theme().GenericElementBackgroundColor());
}

void FooterBarElement::SayNothingOpened(QQuickItem* from, const QString& text)
{
    // The search starts at the item itself and climbs through its parents. The nearest footer
    // shows the text; if there is none, the message is dropped.
    for (QQuickItem* item = from; item; item = item->parentItem())
        if (auto* footer = qobject_cast<FooterBarElement*>(item)) {
            footer->SetBodyText(text);
            return;
        }
}

void FooterBarElement::OnEnable()
{
    // This also replaces a message left by SayNothingOpened.
    SetTitleText(Localisation::GetString("contact_us"));
    SetBodyText(Localisation::GetString("contact_us_description"));
}

QString FooterBarElement::TitleText() const
{
    return _titleText ? _titleText->Text() : QString();
}

void FooterBarElement::SetTitleText(const QString& text)
{
    if (_titleText)
        _titleText->SetText(StringExtension::ConvertHtmlTags(text));
}

QString FooterBarElement::BodyText() const
{
    return _bodyText ? _bodyText->Text() : QString();
}

void FooterBarElement::SetBodyText(const QString& text)
{
    if (_bodyText)
        _bodyText->SetText(StringExtension::ConvertHtmlTags(text));
}

void FooterBarElement::Show(bool alwaysVisible)
{
    // The flag is shared by all footer bars. After Show(true) on one of them, Hide on any other
    // does nothing until some bar is shown with false.
    _alwaysVisible = alwaysVisible;
    SetActive(true);
}

void FooterBarElement::Hide()
{
    if (!_alwaysVisible)
        SetActive(false);
}

void FooterBarElement::ApplyTheme()
{
    SetBackgroundColor(Theme().GenericElementBackgroundColor());
}

void LogoSelector::OnCreate()
{
    // The choice is made once, at creation; a later SetCompany does not change a logo that already
    // exists.
    if (_logoImage)
        _logoImage->setProperty("name", BrennCenterSettings::Company() == Company::Partner ? _partnerLogo : _makerLogo);
}

BaseElement* ElementFactory::Add(QQmlComponent* source, QQuickItem* container, int siblingIndex)
{
    // This test has to come before Require: after Dispose the template is null as well, and that
    // case should quietly return null instead of being reported as a missing template.
    if (!_source)
        return nullptr;
    Require(source, "Give the element source a template for every element type that a view adds");
    auto* element = Templates::Create<BaseElement>(source, container);
    // Clears any placement of the template's own, so that the container decides where the element
    // goes.
    element->setPosition({0, 0});
    element->setScale(1);
    element->setRotation(0);
    const QList<QQuickItem*> siblings = container->childItems();
    // The list already includes the new element, normally as its last item. With three older
    // children and index 1, the size is 4 and the element goes before the old second child. Index
    // 3 or more, or a negative one, leaves it last.
    if (siblingIndex >= 0 && siblingIndex < siblings.size() - 1 && siblings[siblingIndex] != element)
        element->stackBefore(siblings[siblingIndex]);
    return element;
}

ElementCollection& ElementCollection::Add(BaseElement* element)
{
    // The list holds QPointers, which become null when an element is deleted elsewhere, so being
    // listed does not keep an element alive.
    _list.append(element);
    return *this;
}

ElementCollection& ElementCollection::Remove(BaseElement* element)
{
    // Takes the element off the list without destroying it, and does nothing if it is not listed.
    _list.removeOne(element);
    return *this;
}

void ElementCollection::Clear()
{
    // Skips elements that are gone or already marked as destroyed, so Destroy is not called on
    // them a second time.
    for (const QPointer<BaseElement>& element : _list)
        if (element && !IsDestroyed(element))
            Destroy(element);
    _list.clear();
}

} // namespace BrennCenterTool

namespace BrennCentralTool {

bool ToggleElement::IsOn() const
{
    return _toggle && _toggle->property("checked").toBool();
}

void ToggleElement::SetIsOn(bool on)
{
    // Setting the current state again raises no event. Without a toggle item IsOn() is false, and
    // the call is ignored.
    if (!_toggle || IsOn() == on)
        return;
    _toggle->setProperty("checked", on);
    _valueChanged.Raise(on);
}

void ToggleElement::ApplyTheme()
{
    PaintText(_textField, Theme().BodyFont(), Theme().BodyFontSize(), Theme().TextForegroundColor());
    // The checkmark takes the text colour, so it matches its label.
    if (_checkmark)
        _checkmark->setProperty("color", Theme().TextForegroundColor());
    SetBackgroundColor(Theme().TextBackgroundColor());
}

} // namespace BrennCentralTool
