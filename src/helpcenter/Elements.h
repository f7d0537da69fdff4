#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Node.h"
#include "helpcenter/BrennCenterSettings.h"

#include <QHash>
#include <QPointer>

#include <any>
#include <typeindex>

class QQmlComponent;

namespace BrennCenterTool {

/// The base of every piece the centre's screens are made of: it paints itself from the centre's theme.
class BaseElement : public Node {
    Q_OBJECT
    Q_PROPERTY(bool autoApplyTheme MEMBER _autoApplyTheme)
    Q_PROPERTY(QQuickItem* background MEMBER _background)

public:
    static BrennCenterTheme& Theme() { return BrennCenterSettings::Theme(); }
    /// Theme sizes are for a canvas 1080 across.
    static double Scaled(int size);

    /// Applies the theme when the element applies it by itself.
    void Init();
    virtual void ApplyTheme() = 0;
    void SetBackgroundColor(const QColor& color);
    void Show() { SetActive(true); }
    void Hide() { SetActive(false); }

protected:
    /// Runs when the element starts, before the theme is applied.
    virtual void OnElementStart() {}
    /// Painted from the start, so that no frame shows the template's own colours.
    void OnCreate() override { Init(); }
    void OnStart() override;
    /// Font, size and colour of a text item.
    static void PaintText(QQuickItem* text, const QString& font, int size, const QColor& color);

    bool _autoApplyTheme = true;
    QPointer<QQuickItem> _background;
};

class TextElement : public BaseElement {
    Q_OBJECT
    Q_PROPERTY(QQuickItem* textField MEMBER _textField)

public:
    virtual QString Text() const;
    virtual void SetText(const QString& text);
    virtual QColor TextColor() const;
    virtual void SetTextColor(const QColor& color);
    void ApplyTheme() override;

protected:
    QPointer<QQuickItem> _textField;
};

class TitleElement : public TextElement {
    Q_OBJECT

public:
    void ApplyTheme() override;
};

class ButtonElement : public TitleElement {
    Q_OBJECT
    Q_PROPERTY(QQuickItem* buttonIcon MEMBER _buttonIcon)
    Q_PROPERTY(QQuickItem* actionIcon MEMBER _actionIcon)

public:
    /// The button's click event.
    virtual Event<>& OnClick() { return _onClick; }
    /// Called by the template's press area.
    Q_INVOKABLE void Click();
    QQuickItem* ButtonIcon() const { return _buttonIcon; }
    QQuickItem* ActionIcon() const { return _actionIcon; }
    void ApplyTheme() override;

protected:
    QPointer<QQuickItem> _buttonIcon, _actionIcon;
    Event<> _onClick;
};

class GenericButton : public ButtonElement {
    Q_OBJECT

public:
    void ApplyTheme() override;
};

/// A short link in running text: the centre's translation of its string name, and, when it has an address, a tap opens
/// it (a page of ours in the centre).
class LinkElement : public ButtonElement {
    Q_OBJECT
    Q_PROPERTY(QString stringName MEMBER _stringName)
    Q_PROPERTY(QString address MEMBER _address)

public:
    /// Links keep the colour of their template.
    void ApplyTheme() override {}

protected:
    void OnCreate() override;
    void OnEnable() override;

private:
    QString _stringName, _address;
};

/// "Id:  " and the player's id; a tap copies the id.
class UserIdElement : public ButtonElement {
    Q_OBJECT
    Q_PROPERTY(QQuickItem* clipboardCopyIcon MEMBER _clipboardCopyIcon)
    Q_PROPERTY(QQuickItem* clipboardCopiedIcon MEMBER _clipboardCopiedIcon)

protected:
    void OnEnable() override;
    void OnElementStart() override;

private:
    QPointer<QQuickItem> _clipboardCopyIcon, _clipboardCopiedIcon;
};

class NavBarElement : public TitleElement {
    Q_OBJECT
    Q_PROPERTY(BrennCenterTool::GenericButton* backButton MEMBER _backButton)
    Q_PROPERTY(BrennCenterTool::GenericButton* doneButton MEMBER _doneButton)

public:
    void HideBackButton();
    void ShowBackButton();
    void ApplyTheme() override;

protected:
    void OnEnable() override;
    void OnElementStart() override;

private:
    QPointer<GenericButton> _backButton, _doneButton;
};

class InputTextElement : public BaseElement {
    Q_OBJECT
    Q_PROPERTY(QQuickItem* inputField MEMBER _inputField)

public:
    virtual QString Text() const;
    virtual void SetText(const QString& text);
    QQuickItem* InputField() const { return _inputField; }
    void SetAlignment(Qt::Alignment alignment);
    void ApplyTheme() override;

protected:
    QPointer<QQuickItem> _inputField;
};

class SpaceElement : public BaseElement {
    Q_OBJECT

public:
    void ApplyTheme() override;
};

class LogoElement : public BaseElement {
    Q_OBJECT
    Q_PROPERTY(QQuickItem* logoImage MEMBER _logoImage)

public:
    QColor Color() const;
    void SetColor(const QColor& color);
    void ApplyTheme() override;

private:
    QPointer<QQuickItem> _logoImage;
};

class SocialBarElement : public BaseElement {
    Q_OBJECT
    Q_PROPERTY(BrennCenterTool::ButtonElement* twitterButton MEMBER _twitterButton)
    Q_PROPERTY(BrennCenterTool::ButtonElement* facebookButton MEMBER _facebookButton)
    Q_PROPERTY(BrennCenterTool::ButtonElement* websiteButton MEMBER _websiteButton)

public:
    void ApplyTheme() override;

protected:
    void OnEnable() override;
    void OnElementStart() override;

private:
    QPointer<ButtonElement> _twitterButton, _facebookButton, _websiteButton;
    BrennCenterSocialSettings _settings;
};

class FooterBarElement : public BaseElement {
    Q_OBJECT
    Q_PROPERTY(BrennCenterTool::TitleElement* titleText MEMBER _titleText)
    Q_PROPERTY(BrennCenterTool::TextElement* bodyText MEMBER _bodyText)
    Q_PROPERTY(BrennCenterTool::SocialBarElement* socialBar MEMBER _socialBar)
    Q_PROPERTY(BrennCenterTool::ButtonElement* contactButton MEMBER _contactButton)

public:
    QString TitleText() const;
    void SetTitleText(const QString& text);
    QString BodyText() const;
    void SetBodyText(const QString& text);
    SocialBarElement* SocialBar() const { return _socialBar; }
    ButtonElement* ContactButtonElement() const { return _contactButton; }
    /// With nothing here to open a link, the footer around `from` says so in place of its invitation, with the
    /// address to use; the invitation comes back when the footer shows again.
    static void SayNothingOpened(QQuickItem* from, const QString& text);
    /// `alwaysVisible` holds for every footer bar: Hide does nothing while it is set.
    void Show(bool alwaysVisible);
    void Hide();
    void ApplyTheme() override;

protected:
    void OnEnable() override;

private:
    static inline bool _alwaysVisible = false;
    QPointer<TitleElement> _titleText;
    QPointer<TextElement> _bodyText;
    QPointer<SocialBarElement> _socialBar;
    QPointer<ButtonElement> _contactButton;
};

/// Shows the maker's logo or the partner's, as the settings name the company.
class LogoSelector : public Node {
    Q_OBJECT
    Q_PROPERTY(QQuickItem* logoImage MEMBER _logoImage)
    Q_PROPERTY(QString makerLogo MEMBER _makerLogo)
    Q_PROPERTY(QString partnerLogo MEMBER _partnerLogo)

protected:
    void OnCreate() override;

private:
    QPointer<QQuickItem> _logoImage;
    QString _makerLogo, _partnerLogo;
};

/// One element template for each element type.
class ElementSource {
public:
    template <class T>
    void Set(QQmlComponent* source)
    {
        _templates.insert(std::type_index(typeid(T)), source);
    }
    /// The template of exactly that type, or null.
    template <class T>
    QQmlComponent* Get() const
    {
        return _templates.value(std::type_index(typeid(T)));
    }

private:
    QHash<std::type_index, QPointer<QQmlComponent>> _templates;
};

/// Makes elements from a source's templates.
class ElementFactory {
public:
    explicit ElementFactory(const ElementSource* source) : _source(source) {}

    /// The new element as the container's last child; null after Dispose.
    template <class T>
    T* AddElement(QQuickItem* container)
    {
        return static_cast<T*>(Add(_source ? _source->Get<T>() : nullptr, container, -1));
    }
    template <class T>
    T* AddElement(QQuickItem* container, int siblingIndex)
    {
        return static_cast<T*>(Add(_source ? _source->Get<T>() : nullptr, container, siblingIndex));
    }
    void Dispose() { _source = nullptr; }

private:
    BaseElement* Add(QQmlComponent* source, QQuickItem* container, int siblingIndex);

    const ElementSource* _source;
};

class ElementCollection {
public:
    const QList<QPointer<BaseElement>>& List() const { return _list; }
    int Count() const { return int(_list.size()); }
    ElementCollection& Add(BaseElement* element);
    ElementCollection& Remove(BaseElement* element);
    /// Destroys every element that still exists.
    void Clear();

private:
    QList<QPointer<BaseElement>> _list;
};

/// The centre's cache in memory: any value under a text key.
class MemoryPersistence {
public:
    virtual ~MemoryPersistence() = default;

    template <class T>
    T Get(const QString& name, T fallback = {}) const
    {
        const auto found = _memcache.constFind(name);
        if (found == _memcache.constEnd())
            return fallback;
        if (!found->has_value())
            return T{};
        return std::any_cast<T>(*found); // another type is a bad cast
    }
    virtual bool Put(const QString& name, std::any value)
    {
        _memcache.insert(name, std::move(value));
        return true;
    }
    virtual bool Contains(const QString& name) const { return _memcache.contains(name); }
    virtual bool Remove(const QString& name) { return _memcache.remove(name) > 0; }
    virtual QList<QString> Keys() const { return _memcache.keys(); }
    virtual void Clear() { _memcache.clear(); }

private:
    QHash<QString, std::any> _memcache;
};

} // namespace BrennCenterTool

// Toggles have a namespace of their own.
namespace BrennCentralTool {

class ToggleElement : public BrennCenterTool::TextElement {
    Q_OBJECT
    Q_PROPERTY(QQuickItem* toggle MEMBER _toggle)
    Q_PROPERTY(QQuickItem* checkmark MEMBER _checkmark)

public:
    bool IsOn() const;
    void SetIsOn(bool on);
    /// The toggle's value-changed event.
    virtual Event<bool>& onToggleValueChanged() { return _valueChanged; }
    /// Called by the template when the toggle changes.
    Q_INVOKABLE void ValueChanged(bool on) { _valueChanged.Raise(on); }
    void ApplyTheme() override;

private:
    QPointer<QQuickItem> _toggle, _checkmark;
    Event<bool> _valueChanged;
};

} // namespace BrennCentralTool
