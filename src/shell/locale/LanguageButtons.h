#pragma once

#include "engine/scene/Node.h"
#include "playerstate/records/LocaleUtil.h"

/// Steps through the supported languages on the settings screen. With one language or none it hides itself. When
/// the screen closes on another language than it opened with, the suggestions hear of it.
class LanguageSelectorButton : public Node {
    Q_OBJECT

public:
    Q_INVOKABLE void Previous() { Move(-1); }
    Q_INVOKABLE void Next() { Move(1); }
    int Position() const { return _currentTogglePos; }

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    void Move(int step);

    int _currentTogglePos = 0;
    LocaleUtil::LOCALE _initialLocale = LocaleUtil::LOCALE::none;
};

/// A flag that moves on to the next supported language at each click.
class LanguageToggleButton : public Node {
    Q_OBJECT
    /// The picture of its child "Flag".
    Q_PROPERTY(QString flag READ Flag NOTIFY flagChanged)

public:
    Q_INVOKABLE void Click();
    QString Flag() const { return _flag; }

signals:
    void flagChanged();

protected:
    void OnStart() override;

private:
    void ShowFlag(LocaleUtil::LOCALE locale);

    QString _flag = "ui/flag_uk";
    int _currentTogglePos = 0;
};

/// The first-language scene: the language panel, and Done.
class FirstLanguageSelectController : public Node {
    Q_OBJECT
    Q_PROPERTY(QQuickItem* languageSelectPanel MEMBER _languageSelectPanel REQUIRED)

public:
    Q_INVOKABLE void DoneClick();

protected:
    void OnCreate() override;

private:
    QPointer<QQuickItem> _languageSelectPanel;
};
