/*
 * Decides whether the release notes are within their dates, and fills the popup that shows them.
 * The filling happens when the popup is first enabled, and the notes' ID is then written to the
 * player's record on disk.
 */
#include "shell/popups/generic/WhatsNewPopup.h"

#include "engine/core/Clock.h"
#include "engine/core/Files.h"
#include "engine/core/Texts.h"
#include "engine/scene/QmlType.h"
#include "playerstate/userstate/UserStateUtil.h"
#include "shell/popups/PopupManager.h"

QML_TYPE(WhatsNewPopup)

bool WhatsNewSettings::IsInWindow() const
{
    // The dates are compared as they are stored, with no time zone.
    const DateTime now = Clock::Now().WithKind(DateTimeKind::Unspecified);
    const auto start = StartDate.Date();
    const auto end = EndDate.Date();
    if (UseStartDate && start && now < *start)
        return false;
    // Both ends belong to the window: an end of 18:00 still admits 18:00 itself. A date that gives
    // no value leaves its side open.
    return !(UseEndDate && end && now > *end);
}

WhatsNewSettings WhatsNewPopup::Settings()
{
    return Resources::Table<WhatsNewSettings>("shell/WhatsNewSettings");
}

void WhatsNewPopup::OnEnable()
{
    PopUp::OnEnable();
    // A popup can be hidden and enabled again; the texts and the disk write are for the first time
    // only.
    if (std::exchange(_shown, true))
        return;
    _settings = Settings();
    const QString title = WithoutMarkup(Texts::Get(_settings.TitleKey));
    if (_titleText)
        _titleText->setProperty("text", title);
    if (_multiTextTitle)
        _multiTextTitle->SetText(title);
    _bannerImage->setProperty("name", _settings.BannerSprite);
    _descText->setProperty("text", WithoutMarkup(Texts::Get(_settings.DescKey)));
    const auto data = UserStateUtil::Data();
    data->LastUpdateNotesSeen = _settings.UpdateNotesID;
    UserStateUtil::WriteDataToDisk(data);
}

void WhatsNewPopup::DismissPopup()
{
    PopupManager::Instance()->DismissPopup();
}
