#include "helpcenter/PageWrapper.h"

#include "engine/core/Files.h"
#include "engine/scene/QmlType.h"
#include "helpcenter/BrennCenter.h"
#include "helpcenter/BrennCenterSettings.h"
#include "helpcenter/Localisation.h"
#include "helpcenter/help/HelpElements.h"

#include <QDir>
#include <QRegularExpression>

QML_TYPE(BrennCenterTool::PageWrapper, "PageWrapper")

namespace BrennCenterTool {

namespace {

const QString Scheme = "page:";

QString PagePath(const QString& name)
{
    return "content/centre/pages/" + name + ".html";
}

/// Plain text as rich text, its lines kept.
QString Styled(const QString& plain)
{
    return plain.trimmed().toHtmlEscaped().replace('\n', "<br>");
}

} // namespace

QString PageWrapper::PageName(const QString& address)
{
    if (!address.startsWith(Scheme))
        return {};
    const QString name = address.mid(Scheme.size());
    static const QRegularExpression plainName("^[a-z]+$");
    return plainName.match(name).hasMatch() && Resources::Exists(PagePath(name)) ? name : QString();
}

std::optional<PageWrapper::Page> PageWrapper::Load(const QString& name)
{
    if (!IsPage(Scheme + name))
        return std::nullopt;
    const QString text = QString::fromUtf8(Resources::Read(PagePath(name)));
    // The first line is the title, the rest the body.
    const qsizetype end = text.indexOf('\n');
    Page page{text.left(end).trimmed(), end < 0 ? QString() : text.mid(end + 1).trimmed()};
    // The file's line breaks between blocks are for its reader: shown, they would be blank lines of their own.
    static const QRegularExpression betweenBlocks(">\\s+<");
    page.body.replace(betweenBlocks, "><");
    page.body.replace("{details}", Styled(ContactButtonElement::SupportDetails()));
    page.body.replace("{profile}", Styled(QDir::toNativeSeparators(Profile::Folder())));
    return page;
}

void PageWrapper::OnCreate()
{
    _backButton->OnClick().Subscribe(this, &PageWrapper::Back);
}

bool PageWrapper::Show(const QString& address)
{
    return Show(address, BrennCenterSettings::UserId, BrennCenterSettings::Language, BrennCenterSettings::Username);
}

bool PageWrapper::Show(const QString& address, qint64 userId, BrennCenterTool::Language language,
                       const QString& username)
{
    const QString name = PageName(address);
    if (name.isEmpty())
        return false;
    BrennCenter::TriggerEvent(BrennCenterEventArgs("page_" + name, BrennCenterEventType::Interaction));
    if (Current() != name)
        _history.append(name);
    // Opened first, so that the page's details are of the player that it is opened for.
    if (!IsActive())
        Open(userId, language, username);
    ShowCurrent();
    return true;
}

void PageWrapper::Follow(const QString& link)
{
    Show(link);
}

void PageWrapper::Back()
{
    if (!_history.isEmpty())
        _history.removeLast();
    if (_history.isEmpty()) {
        if (IsActive())
            Close();
        return;
    }
    ShowCurrent();
}

void PageWrapper::ShowCurrent()
{
    const std::optional<Page> page = Load(Current());
    if (!page)
        return;
    _title->SetText(page->title);
    _body->SetText(page->body);
    _backButton->SetText(Localisation::GetString(_history.size() > 1 ? "back" : "close"));
    // A new page starts at its top.
    if (QObject* scroll = findChild<QObject*>("PageScroll"))
        scroll->setProperty("contentY", 0);
}

} // namespace BrennCenterTool
