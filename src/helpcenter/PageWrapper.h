#pragma once

#include "helpcenter/Views.h"

#include <QStringList>

#include <optional>

namespace BrennCenterTool {

/// Reads one of the texts that ship with the game (the terms of service, the privacy notice, the support page) in
/// the centre, over its other screens. A page's address is "page:" and its name; a link in its text leads to
/// another page, and back returns to the one before.
class PageWrapper : public AbstractViewWrapper {
    Q_OBJECT
    Q_PROPERTY(BrennCenterTool::TitleElement* title MEMBER _title REQUIRED)
    Q_PROPERTY(BrennCenterTool::TextElement* body MEMBER _body REQUIRED)
    Q_PROPERTY(BrennCenterTool::ButtonElement* backButton MEMBER _backButton REQUIRED)

public:
    struct Page {
        QString title;
        /// Rich text: paragraphs, headings, lists and links to other pages.
        QString body;
    };

    /// The page's name when the address is one that ships with the game, else nothing.
    static QString PageName(const QString& address);
    static bool IsPage(const QString& address) { return !PageName(address).isEmpty(); }
    /// The page as the reader shows it, with this device's details in their places; nothing for an unknown name.
    static std::optional<Page> Load(const QString& name);

    /// Shows the page on top of the centre's screens; false when the address is not one of ours. Opened from
    /// within the centre, it is for the player that the centre was last opened for.
    bool Show(const QString& address);
    /// From the game: for this player, in this language.
    bool Show(const QString& address, qint64 userId, BrennCenterTool::Language language, const QString& username);
    /// A link in the text: another page of ours opens on top of this one.
    Q_INVOKABLE void Follow(const QString& link);
    /// To the page before, or closed after the first.
    void Back();
    /// The name of the page shown; empty while closed.
    QString Current() const { return _history.isEmpty() ? QString() : _history.last(); }

protected:
    void OnCreate() override;
    bool WantsBackKey() const override { return IsActive(); }
    void OnBackKey() override { Back(); }

private:
    void ShowCurrent();

    QPointer<TitleElement> _title;
    QPointer<TextElement> _body;
    QPointer<ButtonElement> _backButton;
    QStringList _history;
};

} // namespace BrennCenterTool
